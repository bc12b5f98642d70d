/*
 * Checks the data directory, builds the headless or the SDL host, and then sets whether the music
 * card and the speech device are present.
 */
#include "platform/host_factory.h"

#include <filesystem>

#include "platform/audio.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/sdl_host.h"
#include "platform/speech.h"

namespace pc {

std::unique_ptr<Host> makeHost(const HostOptions& options, std::string& error) {
  std::error_code ignored;
  // With an error code the check does not throw; a path that cannot be examined counts as no
  // directory.
  if (!options.dataDir.empty() && !std::filesystem::is_directory(options.dataDir, ignored)) {
    error = "--data: " + options.dataDir + " is not a directory";
    return nullptr;
  }
  std::unique_ptr<Host> host = options.headless ? makeHeadlessHost(options, error) : makeSdlHost(options, error);
  if (host) {
    setMusicCardPresent(!options.noMusic && host->hasAudio());
    setSpeechDevicePresent(options.speak && host->hasAudio());
  }
  return host;
}

}  // namespace pc
