// The whole road of a song: read through DOS, advanced by a timer interrupt
// at the game's rate, mixed into the headless host's --audio-out file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "audio_probe.h"
#include "kits/sound/sound_kit.h"
#include "platform/dos.h"
#include "platform/host_factory.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "shell/entry.h"
#include "song_writer.h"
#include "support/temp_folder.h"

namespace {

// Counted by the interrupt handler and polled by the test's wait loop.
int ticks = 0;

void timerHandler() {
  ++ticks;
  soundTick();
  // End of interrupt to the interrupt controller; without it no further timer tick would be
  // delivered.
  pc::outp(0x20, 0x20);
}

// 34h selects channel 0, low byte then high byte, so the order of the two writes matters: 12428 is
// 308Ch, sent as 8Ch, then 30h.
void setTimerDivisor(uint16_t divisor) {
  pc::outp(0x43, 0x34);
  pc::outp(0x40, divisor & 0xFF);
  pc::outp(0x40, divisor >> 8);
}

TEST(HeadlessMusic, TheAudioFileHasTheMelodyAtItsTimes) {
  const lqtest::TempFolder folder;
  const std::string dir = folder.path().string();
  TestSong song;
  const uint8_t keys[] = {60, 67, 64, 72};
  // Notes start every 30 ticks and last 24, leaving a gap in which onsets() can hear the quiet it
  // needs before the next.
  for (uint32_t i = 0; i < 4; ++i) song.notes.push_back({i * 30, 24, keys[i]});
  const auto image = writeSong(song);
  std::ofstream(dir + "/lq3.5", std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());

  pc::HostOptions options;
  options.headless = true;
  options.audioOut = dir + "/heard.wav";
  std::string error;
  auto host = pc::makeHost(options, error);
  ASSERT_TRUE(host) << error;
  pc::installHost(host.get());
  resetEverything();
  pc::setDosCurrentDirectory(dir);

  installSoundKit();
  ASSERT_NE(startSoundKit(), 0) << "the headless host has an FM card";
  useExternalClock();
  // Asked for in capitals though the file is lq3.5: the name goes through DOS lookup.
  void* loaded = loadSong("LQ3.5");
  ASSERT_EQ(setSong(loaded), 1);
  std::free(loaded);
  pc::setVector(pc::kTimerVector, timerHandler);
  // The PC timer's 1193182 Hz over 12428 is about 96 interrupts a second, the rate kSamplesPerTick
  // assumes.
  setTimerDivisor(12428);
  pc::enableInterrupts();
  // Counting from here, 106 ticks are about 1.1 s, enough for the last note, which starts at 0.75
  // s.
  ticks = 0;
  while (ticks < 96 + 10) pc::waitForInterrupt();
  removeSoundKit();
  // The file is read back only after the host has finished it, and the host is uninstalled before
  // its owner goes out of scope.
  host->finish();
  pc::installHost(nullptr);

  const auto heard = readWav(options.audioOut, 1);
  const auto starts = onsets(heard, 300);
  ASSERT_EQ(starts.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The song started at power-on; each note at its first tick.
    EXPECT_NEAR(double(starts[i]), 0.25 * i * 48000, double(kSamplesPerTick)) << "note " << i;
    // Measures 100 ms from 10 ms after the onset, past the attack and well inside the note; 1% is
    // far finer than a semitone's 6%.
    EXPECT_NEAR(frequency(heard, starts[i] + 480, 4800), keyFrequency(keys[i]), keyFrequency(keys[i]) * 0.01);
  }
}

}  // namespace
