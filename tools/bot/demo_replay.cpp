/*
 * Plays a recording by copying it into the game's own demo input and running the demo, then reads
 * how it ended from the game's global records. Those records hold the latest play only, so they
 * are read before anything else plays.
 */
#include "demo_replay.h"

#include <algorithm>

#include "levels/touch_frames.h"
#include "play/demo_playback.h"
#include "play/demo_run.h"
#include "records/hero_state.h"
#include "records/play_state.h"
#include "records/resident.h"

namespace bot {

std::string DemoEnd::text() const {
  const std::string how = exit ? "exit" : caught ? "caught" : "end";
  return how + " after " + std::to_string(bytes) + " bytes: " + std::to_string(matches) + " words, " +
         std::to_string(books) + " books";
}

DemoEnd replayDemo(int level, const std::vector<uint8_t>& recording) {
  uint8_t* input = demoInput();
  // Bytes beyond kDemoInputSize are left out, so a longer recording is replayed only up to there.
  const std::size_t length = std::min<std::size_t>(recording.size(), kDemoInputSize);
  std::copy_n(recording.begin(), length, input);
  markDemoEnd(input, static_cast<int>(length));
  DemoEnd end;
  playRecordedDemo(static_cast<int16_t>(level));
  end.exit = exitState == 2;
  end.caught = heroCaught != 0;
  // The byte of the frame that ended the level is the last one used.
  end.bytes = demoFrame + (end.exit || end.caught ? 1 : 0);
  end.matches = matchCount;
  end.books = booksCollected;
  return end;
}

}  // namespace bot
