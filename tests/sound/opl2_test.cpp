// The kit's own OPL2 against the sound library's Nuked OPL3 kept in its
// OPL2 mode, the emulator the kit played on before: the same register
// writes at the same samples must give the same samples, to the bit. The
// writes come from the game's own song player playing every song of both
// episodes on the FM chip, and from streams written here for what the songs
// hardly touch (the drums, every wave, vibrato and tremolo at both depths,
// the fastest envelopes, keys struck again before they have died away).
#include <gtest/gtest.h>

extern "C" {
#include <adplug/nukedopl.h>
}

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio_probe.h"
#include "kits/sound/fm_card.h"
#include "kits/sound/opl2_kernels.h"
#include "platform/audio.h"
#include "support/built_game.h"

namespace {

using sound::FmWrite;

// Nuked set up as the kit's chip is when it is made: reset, extensions off
// (a recorded reset is followed by that write too).
class Nuked {
 public:
  Nuked() {
    reset();
    write(0x105, 0);
  }
  void reset() { OPL3_Reset(chip_.get(), pc::kSampleRate); }
  void write(int reg, int value) {
    OPL3_WriteRegBuffered(chip_.get(), static_cast<Bit16u>(reg), static_cast<Bit8u>(value));
  }
  // Its left side: an OPL2's one output.
  void render(int16_t* samples, std::size_t count) {
    std::vector<Bit16s> stereo(2 * count);
    OPL3_GenerateStream(chip_.get(), stereo.data(), static_cast<Bit32u>(count));
    for (std::size_t i = 0; i < count; ++i) samples[i] = stereo[2 * i];
  }
  const opl3_chip& chip() const { return *chip_; }

 private:
  std::unique_ptr<opl3_chip> chip_ = std::make_unique<opl3_chip>();
};

// `total` samples of a stream of writes, on Nuked.
std::vector<int16_t> onNuked(const std::vector<FmWrite>& writes, std::size_t total) {
  Nuked nuked;
  std::vector<int16_t> samples(total);
  std::size_t made = 0;
  for (const FmWrite& w : writes) {
    nuked.render(samples.data() + made, w.sample - made);
    made = w.sample;
    if (w.reg == FmWrite::kChipReset) {
      nuked.reset();
    } else {
      nuked.write(w.reg, w.value);
    }
  }
  nuked.render(samples.data() + made, total - made);
  return samples;
}

// The same on the kit's chip (no resets).
std::vector<int16_t> onKitsChip(const std::vector<FmWrite>& writes, std::size_t total) {
  sound::FmChip chip;
  chip.allowIdle(false);
  std::vector<int16_t> samples(total);
  std::size_t made = 0;
  for (const FmWrite& w : writes) {
    chip.render(samples.data() + made, w.sample - made);
    made = w.sample;
    chip.write(w.reg, w.value);
  }
  chip.render(samples.data() + made, total - made);
  return samples;
}

// Where two renderings first part, if they do.
void expectSameSamples(const std::vector<int16_t>& reference, const std::vector<int16_t>& ours,
                       const std::string& what) {
  ASSERT_EQ(reference.size(), ours.size()) << what;
  const auto differ = std::mismatch(reference.begin(), reference.end(), ours.begin());
  if (differ.first == reference.end()) return;
  const auto at = differ.first - reference.begin();
  std::size_t count = 0;
  for (std::size_t i = 0; i < reference.size(); ++i) count += reference[i] != ours[i];
  ADD_FAILURE() << what << ": sample " << at << " (" << double(at) / pc::kSampleRate << " s) is " << *differ.second
                << ", Nuked's " << *differ.first << "; " << count << " of " << reference.size() << " differ";
}

int loudest(const std::vector<int16_t>& samples) {
  int top = 0;
  for (int16_t s : samples) top = std::max(top, std::abs(int{s}));
  return top;
}

std::vector<uint8_t> episodeSong(const std::string& name) {
  const std::string episode = name.substr(0, 3);
  std::ifstream file(lqtest::builtData(episode) / name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class EverySong : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothEpisodes, EverySong, testing::Values("lq3.4", "lq3.5", "lq3.6", "lq2.4", "lq2.5", "lq2.6"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

// The song played by the game's player, tick by tick, once through and on
// past its repeat (the longest is 96 s), stopped for a second on the way
// and resumed: what the kit's chip made, and what Nuked makes of the same
// writes.
TEST_P(EverySong, SoundsAsOnNukedToTheBit) {
  const std::vector<uint8_t> song = episodeSong(GetParam());
  ASSERT_FALSE(song.empty()) << GetParam();
  sound::FmCard card;
  card.chip().allowIdle(false);
  std::vector<FmWrite> writes;
  card.chip().recordWrites(&writes);
  card.song().setRepeat(true);
  ASSERT_TRUE(card.song().start(song.data(), song.size()));
  std::vector<int16_t> heard = playTicks(card, 30 * 96);
  card.song().stop();
  const std::vector<int16_t> stopped = playTicks(card, 96);
  card.song().resume();
  const std::vector<int16_t> after = playTicks(card, 70 * 96);
  heard.insert(heard.end(), stopped.begin(), stopped.end());
  heard.insert(heard.end(), after.begin(), after.end());

  const auto resets = std::count_if(writes.begin(), writes.end(), [](const FmWrite& w) { return w.reg < 0; });
  EXPECT_GE(resets, 2) << "the song started and began again";
  EXPECT_GT(loudest(heard), 4000);
  expectSameSamples(onNuked(writes, heard.size()), heard, GetParam());
}

// Register streams written out, a few milliseconds at a time.
class Stream {
 public:
  Stream& set(int reg, int value) {
    writes_.push_back({at_, reg, value});
    return *this;
  }
  Stream& wait(int milliseconds) {
    at_ += static_cast<uint64_t>(milliseconds) * pc::kSampleRate / 1000;
    return *this;
  }
  // Voice 0-8: both operators' registers (20h, 40h, 60h, 80h, E0h), then C0h.
  Stream& voice(int v, std::array<int, 5> modulator, std::array<int, 5> carrier, int connection) {
    const int op = v / 3 * 8 + v % 3;
    for (int i = 0; i < 5; ++i) {
      const int base = std::array{0x20, 0x40, 0x60, 0x80, 0xE0}[i];
      set(base + op, modulator[i]).set(base + op + 3, carrier[i]);
    }
    return set(0xC0 + v, connection);
  }
  Stream& key(int v, int frequency, int block, bool on) {
    return set(0xA0 + v, frequency & 0xFF).set(0xB0 + v, (on ? 0x20 : 0) | (block << 2) | (frequency >> 8));
  }
  const std::vector<FmWrite>& writes() const { return writes_; }
  std::size_t length() const { return at_; }

 private:
  std::vector<FmWrite> writes_;
  uint64_t at_ = 0;
};

// A plain bright voice: both operators loud, sustained, quick.
constexpr std::array<int, 5> kBright = {0x21, 0x10, 0xF4, 0x46, 0x00};
constexpr std::array<int, 5> kLoud = {0x21, 0x00, 0xF4, 0x46, 0x00};

Stream everyWave() {
  Stream s;
  for (int modulatorWave = 0; modulatorWave < 4; ++modulatorWave)
    for (int carrierWave = 0; carrierWave < 4; ++carrierWave)
      for (int connection : {0x0E, 0x01, 0x07}) {  // full feedback, additive, both
        auto modulator = kBright, carrier = kLoud;
        modulator[4] = modulatorWave | 0xFC;  // the unused bits of the wave register ignored
        carrier[4] = carrierWave;
        s.voice(0, modulator, carrier, connection).key(0, 0x1A0 + 16 * carrierWave, 4, true).wait(12);
        s.key(0, 0x1A0, 4, false).wait(3);
      }
  return s;
}

Stream rhythm() {
  Stream s;
  s.set(0x01, 0x20);
  s.voice(6, {0x01, 0x0C, 0xF8, 0x47, 0}, {0x01, 0x00, 0xF6, 0x67, 0}, 0x08);
  s.voice(7, {0x01, 0x00, 0xF7, 0x38, 0}, {0x01, 0x00, 0xF7, 0x57, 0}, 0x00);
  s.voice(8, {0x05, 0x00, 0xF9, 0x27, 0}, {0x01, 0x03, 0xF8, 0x28, 2}, 0x01);
  s.key(6, 0x156, 2, false).key(7, 0x1FF, 3, false).key(8, 0x2AE, 5, false);
  for (int drums = 0x01; drums < 0x20; ++drums) s.set(0xBD, 0x20 | drums).wait(9).set(0xBD, 0x20).wait(4);
  // The drums struck by their voices' own keys too, rhythm mode turned off
  // while they ring and on again.
  s.set(0xBD, 0x3F).key(7, 0x1FF, 3, true).wait(20).set(0xBD, 0x00).wait(20).set(0xBD, 0x3F).wait(20);
  s.key(7, 0x1FF, 3, false).set(0xBD, 0x35).wait(30).set(0xBD, 0xE0).wait(10);
  return s;
}

Stream vibratoAndTremolo() {
  Stream s;
  for (int depth : {0x00, 0x40, 0x80, 0xC0}) {
    s.set(0xBD, depth);
    s.voice(1, {0xE2, 0x14, 0xF2, 0x13, 0}, {0xE1, 0x00, 0xF2, 0x13, 0}, 0x06).key(1, 0x3FF, 5, true);
    s.voice(4, {0xC1, 0x20, 0xF2, 0x13, 0}, {0x61, 0x00, 0xF2, 0x13, 1}, 0x01).key(4, 0x2C8, 3, true);
    s.wait(400).key(1, 0x3FF, 5, false).key(4, 0x2C8, 3, false).wait(50);
  }
  return s;
}

// Rate 15 attacks jump straight to full level; key scaling pushes rates
// past the top, and the slowest sustain level is 93 dB down.
Stream fastEnvelopes() {
  Stream s;
  s.set(0x08, 0x40);  // the note select bit moves the key scaling
  for (int flags : {0x01, 0x11, 0x21, 0x31})
    for (int attack : {0xFF, 0xF0, 0xE8, 0x1F}) {
      s.voice(2, {flags, 0x50, attack, 0xF0 | (attack & 0x0F), 0}, {flags, 0x80, attack, 0xFF, 0}, 0x00);
      s.key(2, 0x3A5, 7, true).wait(8).key(2, 0x3A5, 7, false).wait(6);
    }
  s.set(0x08, 0x00);
  s.voice(5, {0x11, 0xC0, 0xFF, 0x0F, 0}, {0x11, 0x00, 0xFF, 0x0F, 0}, 0x01).key(5, 0x3FF, 7, true).wait(40);
  return s;
}

// Keys struck again while their note rings or fades, and every voice at
// once, loud enough for the mix to clip.
Stream keysAgain() {
  Stream s;
  s.voice(3, kBright, {0x01, 0x00, 0x83, 0x34, 0}, 0x04);
  for (int gap : {0, 1, 2, 5, 30}) {
    s.key(3, 0x244, 4, true).wait(gap).key(3, 0x244, 4, false).wait(gap).key(3, 0x244, 4, true).wait(25);
    s.key(3, 0x1C0, 4, true).wait(10).key(3, 0x1C0, 4, false).wait(8);
  }
  for (int v = 0; v < 9; ++v) s.voice(v, kLoud, kLoud, 0x01).key(v, 0x100 + 40 * v, 4, true);
  s.wait(60);
  for (int v = 0; v < 9; ++v) s.key(v, 0x100 + 40 * v, 4, false);
  s.wait(200);
  return s;
}

// A first operator bending itself hard, silenced and given back its level
// at once, again and again: the samples it made loud still bend the first
// ones it makes silent.
Stream silencedAtOnce() {
  Stream s;
  s.voice(0, {0x21, 0x00, 0xF0, 0x00, 0}, kLoud, 0x0E).key(0, 0x3F0, 7, true).wait(20);
  for (int i = 0; i < 40; ++i) s.set(0x40, 0xFF).wait(2).set(0x40, 0x00).wait(1 + i % 3);
  return s;
}

struct StreamCase {
  const char* name;
  Stream (*make)();
};

const StreamCase kStreams[] = {
    {"every wave", everyWave},         {"rhythm", rhythm},        {"vibrato and tremolo", vibratoAndTremolo},
    {"fast envelopes", fastEnvelopes}, {"keys again", keysAgain}, {"silenced at once", silencedAtOnce}};

TEST(Opl2Streams, EachSoundsAsOnNukedToTheBit) {
  for (const StreamCase& c : kStreams) {
    const Stream s = c.make();
    const std::vector<int16_t> reference = onNuked(s.writes(), s.length());
    EXPECT_GT(loudest(reference), 2000) << c.name << " sounds";
    expectSameSamples(reference, onKitsChip(s.writes(), s.length()), c.name);
  }
}

// Random writes to every register an OPL2 has, a few at a time: the
// chip's state (each operator's phase, envelope and key, the clocks) kept
// beside Nuked's all along.
TEST(Opl2Streams, RandomWritesKeepEveryOperatorAsNukedHasIt) {
  std::mt19937 random(18);
  Nuked nuked;
  sound::Opl2 ours;
  ours.write(0x105, 0);
  std::vector<int16_t> a(256), b(256);
  int audible = 0;
  for (int round = 0; round < 2000; ++round) {
    for (unsigned w = random() % 4; w > 0; --w) {
      const unsigned kind = random() % 10;
      int reg = 0;
      auto value = static_cast<int>(random() % 256);
      if (kind < 5) {
        reg = std::array{0x20, 0x40, 0x60, 0x80, 0xE0}[random() % 5] + static_cast<int>(random() % 24);
        if ((reg & 0xE0) == 0x40) value &= 0xC0 | static_cast<int>(random() % 24);  // mostly loud
      } else if (kind < 9) {
        reg = 0xA0 + static_cast<int>(random() % 0x30);
      } else {
        reg = random() % 2 ? 0xBD : static_cast<int>(random() % 0x20);
      }
      nuked.write(reg, value);
      ours.write(static_cast<uint16_t>(reg), static_cast<uint8_t>(value));
    }
    const std::size_t n = 1 + random() % 256;
    nuked.render(a.data(), n);
    ours.generate(b.data(), n);
    ASSERT_TRUE(std::equal(a.begin(), a.begin() + n, b.begin())) << "round " << round;
    audible += std::any_of(a.begin(), a.begin() + n, [](int16_t x) { return std::abs(x) > 1000; });
    const opl3_chip& chip = nuked.chip();
    for (int op = 0; op < sound::Opl2::kOperators; ++op) {
      ASSERT_EQ(ours.op(op).phase, chip.slot[op].pg_phase) << "operator " << op << ", round " << round;
      ASSERT_EQ(ours.op(op).envelope, chip.slot[op].eg_rout) << "operator " << op << ", round " << round;
      ASSERT_EQ(ours.op(op).key, chip.slot[op].key) << "operator " << op << ", round " << round;
    }
    const sound::Opl2::Clocks& clocks = ours.clocks();
    ASSERT_EQ(clocks.timer, chip.timer);
    ASSERT_EQ(clocks.noise, chip.noise);
    ASSERT_EQ(clocks.tremolo, chip.tremolo);
    ASSERT_EQ(clocks.vibratoPosition, chip.vibpos);
    ASSERT_EQ(clocks.resample, chip.samplecnt);
    ASSERT_EQ(clocks.writeTime, chip.writebuf_samplecnt);
  }
  EXPECT_GT(audible, 1000) << "the random writes mostly sound";
}

// More writes than the chip's queue holds, at once: the oldest ones take
// effect at once, as on Nuked.
TEST(Opl2Streams, AFullWriteQueueSoundsAsOnNuked) {
  Stream s;
  s.voice(0, kLoud, kLoud, 0x01).wait(1);
  for (int i = 0; i < 3000; ++i) s.set(0xA0, i & 0xFF).set(0xB0, 0x30 | (i >> 8 & 3));
  s.wait(100);
  const std::vector<int16_t> reference = onNuked(s.writes(), s.length());
  EXPECT_GT(loudest(reference), 2000);
  expectSameSamples(reference, onKitsChip(s.writes(), s.length()), "a full queue");
}

// A stream of writes on the chip itself, its span's work made a sample at
// a time or eight at a time.
std::vector<int16_t> onOpl2(const std::vector<FmWrite>& writes, std::size_t total, bool vectors) {
  sound::Opl2 chip;
  chip.useVectors(vectors);
  chip.write(0x105, 0);
  std::vector<int16_t> samples(total);
  std::size_t made = 0;
  for (const FmWrite& w : writes) {
    chip.generate(samples.data() + made, w.sample - made);
    made = w.sample;
    chip.write(static_cast<uint16_t>(w.reg), static_cast<uint8_t>(w.value));
  }
  chip.generate(samples.data() + made, total - made);
  return samples;
}

// The span's work made a sample at a time and eight at a time (where the
// machine has SSE2): on the streams above, each against Nuked, and on
// random writes the same samples and the same state all along.
TEST(Opl2Streams, PlainAndVectorWorkMakeTheSameSamples) {
  if (!sound::opl2::sse2Kernels()) GTEST_SKIP() << "no SSE2 here";
  for (const StreamCase& c : kStreams) {
    const Stream s = c.make();
    const std::vector<int16_t> reference = onNuked(s.writes(), s.length());
    for (bool vectors : {false, true})
      expectSameSamples(reference, onOpl2(s.writes(), s.length(), vectors),
                        std::string(c.name) + (vectors ? ", eight at a time" : ", a sample at a time"));
  }
  std::mt19937 random(25);
  sound::Opl2 plain, vectors;
  plain.useVectors(false);
  std::vector<int16_t> a(1024), b(1024);
  for (int round = 0; round < 3000; ++round) {
    for (unsigned w = random() % 5; w > 0; --w) {
      const auto reg = static_cast<uint16_t>(std::array{0x20, 0x40, 0x60, 0x80, 0xA0, 0xB0, 0xC0, 0xE0}[random() % 8] +
                                             random() % 24);
      auto value = static_cast<uint8_t>(random() % 256);
      if ((reg & 0xE0) == 0x40 && random() % 2) value |= 0x3F;  // often silent
      for (sound::Opl2* chip : {&plain, &vectors}) chip->write(reg, value);
    }
    if (random() % 50 == 0) {
      const auto rhythm = static_cast<uint8_t>(random() % 256);
      for (sound::Opl2* chip : {&plain, &vectors}) chip->write(0xBD, rhythm);
    }
    const std::size_t n = 1 + random() % 1024;
    plain.generate(a.data(), n);
    vectors.generate(b.data(), n);
    ASSERT_TRUE(std::equal(a.begin(), a.begin() + n, b.begin())) << "round " << round;
    for (int op = 0; op < sound::Opl2::kOperators; ++op) {
      ASSERT_EQ(plain.op(op).out, vectors.op(op).out) << "operator " << op << ", round " << round;
      ASSERT_EQ(plain.op(op).previous, vectors.op(op).previous) << "operator " << op << ", round " << round;
    }
  }
}

}  // namespace
