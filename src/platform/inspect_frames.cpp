/*
 * Holds a single frame watcher: setting one replaces the last, and an empty one is skipped because
 * calling it would throw.
 */
#include "platform/inspect.h"

namespace pc {
namespace {

std::function<void()>& frameWatcher() {
  static std::function<void()> watcher;
  return watcher;
}

}  // namespace

void inspectFrameDone() {
  if (frameWatcher()) frameWatcher()();
}

void watchInspectFrames(std::function<void()> watcher) { frameWatcher() = std::move(watcher); }

}  // namespace pc
