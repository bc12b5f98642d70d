/*
 * Turns a Song into the bytes of a Creative Music File: a fixed header, the FM instrument records,
 * then one MIDI-style event stream. The notes of all tracks are first flattened into events with
 * absolute times and sorted; the writer then stores each as a delay from the one before. The
 * header holds offsets to the two later parts, so the sizes below must agree with what is really
 * written.
 */
#include <algorithm>
#include <tuple>

#include "le_bytes.h"
#include "song.h"

namespace tools {

namespace {

// The sum of the fields written before the instruments: 4 for the mark, 5 words, 3 empty words, 16
// channel flags and 2 more words, 4 + 10 + 6 + 16 + 4 = 40.
constexpr int kHeaderSize = 40;
constexpr int kInstrumentSize = 16;

struct Event {
  std::uint32_t time;
  int order;  // at the same time: instruments, then note-offs, then note-ons
  std::vector<std::uint8_t> bytes;
};

// Nothing is masked, so each value must already fit its bits. Tremolo and sustained on with a
// multiple of 2 give 0x80 | 0x20 | 2 = 0xA2.
std::uint8_t characteristic(const FmOperator& op) {
  return static_cast<std::uint8_t>((op.tremolo << 7) | (op.vibrato << 6) | (op.sustained << 5) | (op.ksr << 4) |
                                   op.multiple);
}

void putInstrument(std::vector<std::uint8_t>& out, const FmInstrument& instrument) {
  const FmOperator& m = instrument.modulator;
  const FmOperator& c = instrument.carrier;
  // Modulator and carrier bytes alternate. Eleven bytes are given and the remaining five of the
  // record are zero.
  std::uint8_t record[kInstrumentSize] = {
      characteristic(m),
      characteristic(c),
      static_cast<std::uint8_t>(m.scaling << 6 | m.level),
      static_cast<std::uint8_t>(c.scaling << 6 | c.level),
      static_cast<std::uint8_t>(m.attack << 4 | m.decay),
      static_cast<std::uint8_t>(c.attack << 4 | c.decay),
      static_cast<std::uint8_t>(m.sustain << 4 | m.release),
      static_cast<std::uint8_t>(c.sustain << 4 | c.release),
      static_cast<std::uint8_t>(m.wave),
      static_cast<std::uint8_t>(c.wave),
      static_cast<std::uint8_t>(instrument.feedback << 1 | instrument.additive),
  };
  out.insert(out.end(), record, record + kInstrumentSize);
}

// MIDI's variable-length number: seven bits a byte, high bit set on all but the last.
void putDelay(std::vector<std::uint8_t>& out, std::uint32_t ticks) {
  std::uint8_t bytes[5];
  int count = 0;
  // The lowest seven bits come first here and are written out last. 200 is stored as 0x48, 0x01
  // and goes out as 0x81, 0x48; a delay of 0 still gives one byte.
  do {
    bytes[count++] = static_cast<std::uint8_t>(ticks & 0x7F);
    ticks >>= 7;
  } while (ticks != 0);
  while (count-- > 0) out.push_back(static_cast<std::uint8_t>(bytes[count] | (count ? 0x80 : 0)));
}

std::vector<Event> songEvents(const Song& song) {
  std::vector<Event> events;
  for (const SongTrack& track : song.tracks) {
    const auto channel = static_cast<std::uint8_t>(track.channel);
    events.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(track.instrument)}});
    for (const SongNote& note : track.notes) {
      for (int key : note.keys) {
        const auto k = static_cast<std::uint8_t>(key);
        events.push_back(
            {note.start, 2, {static_cast<std::uint8_t>(0x90 | channel), k, static_cast<std::uint8_t>(track.volume)}});
        // A note-on of velocity 0 ends the note: the form every player reads alike.
        events.push_back({note.start + note.length, 1, {static_cast<std::uint8_t>(0x90 | channel), k, 0}});
      }
    }
  }
  // With ends before starts at the same tick, a key struck again just as it ends sounds anew
  // instead of being cut off at once. Being stable, the sort keeps track order between events
  // equal in both.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.time, a.order) < std::tie(b.time, b.order);
  });
  return events;
}

}  // namespace

// A loop point overrides the tracks' ends, even when a track ends later; a song with neither loop
// nor tracks has length 0.
std::uint32_t Song::length() const {
  if (loop) return *loop;
  std::uint32_t longest = 0;
  for (const SongTrack& track : tracks) longest = std::max(longest, track.end);
  return longest;
}

std::vector<std::uint8_t> writeCreativeMusicFile(const Song& song) {
  std::vector<std::uint8_t> out = {'C', 'T', 'M', 'F'};
  putWord(out, 0x0101);
  const int instrumentOffset = kHeaderSize;
  const int musicOffset = instrumentOffset + kInstrumentSize * static_cast<int>(song.instruments.size());
  putWord(out, instrumentOffset);
  putWord(out, musicOffset);
  putWord(out, song.ticksPerQuarter);
  putWord(out, song.ticksPerSecond());
  for (int tag = 0; tag < 3; ++tag) putWord(out, 0);  // no title, composer or remarks
  std::uint8_t inUse[16] = {};
  // The channel must be 0 to 15: it is an index here and the low half of the status byte in the
  // events.
  for (const SongTrack& track : song.tracks) inUse[track.channel] = 1;
  out.insert(out.end(), inUse, inUse + 16);
  putWord(out, static_cast<int>(song.instruments.size()));
  putWord(out, song.tempo);
  for (const FmInstrument& instrument : song.instruments) putInstrument(out, instrument);

  std::uint32_t now = 0;
  for (const Event& event : songEvents(song)) {
    // The events are in time order, so this difference cannot go below zero.
    putDelay(out, event.time - now);
    out.insert(out.end(), event.bytes.begin(), event.bytes.end());
    now = event.time;
  }
  // The end of the track is the loop point: the song starts again from there.
  putDelay(out, song.length() - now);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

}  // namespace tools
