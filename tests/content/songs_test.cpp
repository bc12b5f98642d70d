// The episodes' songs: three each, a minute or two long, and every track
// running right up to the loop point, so the tune starts again without a gap
// and without a voice cut off or left hanging.
#include <gtest/gtest.h>

#include <string>

#include "song.h"
#include "text_source.h"

namespace {

TEST(Songs, EveryEpisodeHasThreeThatLoopCleanly) {
  for (const std::string episode : {"lq3", "lq2"}) {
    for (int group = 0; group < 3; ++group) {
      const std::string name = episode + "." + std::to_string(4 + group);
      const std::string path = std::string(LQ_CONTENT_DIR) + "/" + episode + "/songs/" + name + ".song";
      const tools::Song song = tools::parseSongSource(path, tools::readWholeFile(path));
      ASSERT_TRUE(song.loop) << name << " gives its loop point";
      const double seconds = double(*song.loop) / song.ticksPerSecond();
      EXPECT_GE(seconds, 60) << name;
      EXPECT_LE(seconds, 120) << name;
      ASSERT_GE(song.tracks.size(), 2u) << name;
      for (const tools::SongTrack& track : song.tracks)
        EXPECT_EQ(track.end, *song.loop) << name << " channel " << track.channel;
    }
  }
}

}  // namespace
