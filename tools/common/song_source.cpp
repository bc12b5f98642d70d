/*
 * Turns the text of a song into a Song, one line at a time, by the first word of each line. The
 * order is fixed: tempo and ticks before the first note, instruments with their operator settings
 * before the first track, and notes after the track they belong to. SongParser keeps what has been
 * read so far; each note line adds to the last track and moves its end on. Checks that need the
 * whole song, such as the loop point, wait until parse has gone through all lines.
 */
#include <map>
#include <set>

#include "song.h"
#include "text_source.h"

namespace tools {

namespace {

constexpr int kMelodicChannels = 11;  // 11 to 15 are the rhythm section's

// Changes only the settings named on the line; the others keep their defaults or what an earlier
// line gave. Word 0 is the command and is skipped.
void setOperator(FmOperator& op, const std::vector<Word>& words) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& key = words[i].text;
    if (key == "tremolo") {
      op.tremolo = true;
    } else if (key == "vibrato") {
      op.vibrato = true;
    } else if (key == "sustained") {
      op.sustained = true;
    } else if (key == "ksr") {
      op.ksr = true;
    } else {
      // Each number setting has its field and its highest value; the lowest is 0 for all.
      static const std::map<std::string, std::pair<int FmOperator::*, int>> fields = {
          {"multiple", {&FmOperator::multiple, 15}}, {"level", {&FmOperator::level, 63}},
          {"scaling", {&FmOperator::scaling, 3}},    {"attack", {&FmOperator::attack, 15}},
          {"decay", {&FmOperator::decay, 15}},       {"sustain", {&FmOperator::sustain, 15}},
          {"release", {&FmOperator::release, 15}},   {"wave", {&FmOperator::wave, 3}},
      };
      auto field = fields.find(key);
      if (field == fields.end()) throw SourceError(words[i].place, "unknown operator setting \"" + key + "\"");
      if (i + 1 == words.size()) throw SourceError(words[i].place, "\"" + key + "\" needs a number");
      op.*(field->second.first) = static_cast<int>(parseNumber(words[++i], 0, field->second.second, key));
    }
  }
}

// c4 is middle C (key 60); a sharp or flat follows the letter.
int parseKey(const Word& word, std::string_view text, int column) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  SourcePlace place = word.place;
  // Moves the place from the start of the word to this note, so a fault in a chord points at the
  // right one.
  place.column += column;
  if (text.empty() || text[0] < 'a' || text[0] > 'g')
    throw SourceError(place, "a note is c to b with an octave, or r for a rest");
  int key = kSteps[text[0] - 'a'];
  std::size_t i = 1;
  // The letter itself is taken already, so a b here is a flat: bb3 gives 11 - 1 + 48 = 58.
  if (i < text.size() && text[i] == '#')
    key += 1, ++i;
  else if (i < text.size() && text[i] == 'b')
    key -= 1, ++i;
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '9')
    throw SourceError(place, "note \"" + std::string(text) + "\" needs one octave digit");
  // Octaves begin at c, and c4 is 0 + 12 * 5 = 60. The highest key allowed is g9 at 127.
  key += 12 * (text[i] - '0' + 1);
  if (key < 0 || key > 127) throw SourceError(place, "note \"" + std::string(text) + "\" is outside the keys 0 to 127");
  return key;
}

std::uint32_t parseLength(const Word& word, std::string_view text, int column, int ticksPerQuarter) {
  SourcePlace place = word.place;
  place.column += column;
  bool dotted = !text.empty() && text.back() == '.';
  if (dotted) text.remove_suffix(1);
  static const std::map<std::string_view, int> kParts = {{"1", 1}, {"2", 2},   {"4", 4},
                                                         {"8", 8}, {"16", 16}, {"32", 32}};
  auto part = kParts.find(text);
  if (part == kParts.end()) throw SourceError(place, "a length is 1, 2, 4, 8, 16 or 32, with a . for half again");
  // Both ticks and divisor are doubled, so that a dotted length, three halves, stays in whole
  // numbers. At 24 ticks a quarter, "4" gives 192 / 8 = 24 and "4." gives 288 / 8 = 36.
  int ticks = 4 * ticksPerQuarter * (dotted ? 3 : 2);
  int divisor = part->second * 2;
  // At 24 ticks a quarter, "32" gives 192 / 64 = 3, but "32." would be 4.5 and is refused.
  if (ticks % divisor != 0)
    throw SourceError(place, "this length is not a whole number of ticks at " + std::to_string(ticksPerQuarter) +
                                 " ticks a quarter note");
  return static_cast<std::uint32_t>(ticks / divisor);
}

class SongParser {
 public:
  SongParser(const std::string& file, std::string_view text) : file_(file), lines_(readSourceLines(file, text)) {}
  Song parse();

 private:
  void line(const std::vector<Word>& words);
  void notes(const std::vector<Word>& words);
  FmInstrument& currentInstrument(const Word& word);

  std::string file_;
  std::vector<SourceLine> lines_;
  Song song_;
  std::map<std::string, int> instrumentIndex_;
  std::set<int> channels_;
  bool notesBegun_ = false;
  // Kept as a word until the end, when the ticks a quarter and the track lengths are settled.
  std::optional<Word> loopWord_;
  SourcePlace lastNote_;
};

// Gives the last instrument begun. The reference points into the vector, so it must be used before
// another instrument is added.
FmInstrument& SongParser::currentInstrument(const Word& word) {
  if (song_.instruments.empty() || !song_.tracks.empty())
    throw SourceError(word.place, "\"" + word.text + "\" belongs to an instrument, before the tracks");
  return song_.instruments.back();
}

void SongParser::line(const std::vector<Word>& words) {
  const std::string& key = words[0].text;
  auto number = [&](long low, long high) {
    if (words.size() != 2) throw SourceError(words[0].place, "\"" + key + "\" takes one number");
    return static_cast<int>(parseNumber(words[1], low, high, key));
  };
  if (key == "tempo" || key == "ticks") {
    // Note lengths are turned into ticks as they are read, so a later change would leave earlier
    // notes in another unit.
    if (notesBegun_) throw SourceError(words[0].place, "\"" + key + "\" must come before the notes");
    (key == "tempo" ? song_.tempo : song_.ticksPerQuarter) = number(1, 1000);
  } else if (key == "instrument") {
    if (words.size() != 2) throw SourceError(words[0].place, "\"instrument\" takes a name");
    if (!song_.tracks.empty()) throw SourceError(words[0].place, "instruments come before the tracks");
    if (instrumentIndex_.count(words[1].text))
      throw SourceError(words[1].place, "instrument \"" + words[1].text + "\" is given twice");
    if (song_.instruments.size() == 128) throw SourceError(words[0].place, "more than 128 instruments");
    instrumentIndex_[words[1].text] = static_cast<int>(song_.instruments.size());
    song_.instruments.push_back({words[1].text, {}, {}, 0, false});
  } else if (key == "modulator") {
    setOperator(currentInstrument(words[0]).modulator, words);
  } else if (key == "carrier") {
    setOperator(currentInstrument(words[0]).carrier, words);
  } else if (key == "feedback") {
    FmInstrument& instrument = currentInstrument(words[0]);
    if (words.size() != 3 || (words[2].text != "fm" && words[2].text != "additive"))
      throw SourceError(words[0].place, "\"feedback\" takes a number 0-7 and fm or additive");
    instrument.feedback = static_cast<int>(parseNumber(words[1], 0, 7, "feedback"));
    instrument.additive = words[2].text == "additive";
  } else if (key == "track") {
    if (words.size() != 3 && !(words.size() == 5 && words[3].text == "volume"))
      throw SourceError(words[0].place, "\"track\" takes a channel, an instrument and optionally volume N");
    SongTrack track;
    track.channel = static_cast<int>(parseNumber(words[1], 0, kMelodicChannels - 1, "a channel"));
    // insert reports false when the channel is already there, which keeps it to one track a
    // channel.
    if (!channels_.insert(track.channel).second)
      throw SourceError(words[1].place, "channel " + words[1].text + " already has a track");
    auto instrument = instrumentIndex_.find(words[2].text);
    if (instrument == instrumentIndex_.end())
      throw SourceError(words[2].place, "no instrument \"" + words[2].text + "\" is given above");
    track.instrument = instrument->second;
    if (words.size() == 5) track.volume = static_cast<int>(parseNumber(words[4], 1, 127, "volume"));
    song_.tracks.push_back(track);
  } else if (key == "loop") {
    if (loopWord_) throw SourceError(words[0].place, "\"loop\" is given twice");
    // Called for its checks alone; parse reads the number again.
    number(1, 100000);
    loopWord_ = words[1];
  } else {
    // Any other first word counts as a note, so a misspelt setting after a track is reported by
    // notes as a bad note.
    notes(words);
  }
}

void SongParser::notes(const std::vector<Word>& words) {
  if (song_.tracks.empty()) throw SourceError(words[0].place, "unknown setting \"" + words[0].text + "\"");
  notesBegun_ = true;
  SongTrack& track = song_.tracks.back();
  for (const Word& word : words) {
    std::string_view text = word.text;
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) throw SourceError(word.place, "a note is NAME/LENGTH, as c4/4 or r/2");
    std::uint32_t length =
        parseLength(word, text.substr(slash + 1), static_cast<int>(slash) + 1, song_.ticksPerQuarter);
    std::string_view names = text.substr(0, slash);
    if (names != "r") {
      // All keys of a chord share one start and length: c4+e4+g4 makes 60, 64 and 67.
      SongNote note{track.end, length, {}};
      std::size_t start = 0;
      while (true) {
        std::size_t plus = names.find('+', start);
        // With no further plus, plus - start is too long, and substr cuts it at the end of the
        // names.
        note.keys.push_back(parseKey(word, names.substr(start, plus - start), static_cast<int>(start)));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
      }
      track.notes.push_back(note);
    }
    // Rests move the end too: at 24 ticks a quarter, c4/4 r/8 e4/4 starts its notes at 0 and 36
    // and ends at 60.
    track.end += length;
    lastNote_ = word.place;
  }
}

Song SongParser::parse() {
  for (const SourceLine& source : lines_)
    if (!source.words.empty()) line(source.words);
  // ticksPerSecond divides whole numbers, so a remainder would be lost: 120 x 24 / 60 is 48, while
  // 121 x 24 leaves 24 over and is refused.
  if (song_.ticksPerQuarter * song_.tempo % 60 != 0 || song_.ticksPerSecond() > 65535)
    throw SourceError({file_, 0, 0}, "tempo x ticks must be a multiple of 60 (the file counts whole ticks a second)");
  bool sounds = false;
  // Tracks of rests alone do not count.
  for (const SongTrack& track : song_.tracks) sounds = sounds || !track.notes.empty();
  if (!sounds) throw SourceError({file_, 0, 0}, "the song has no notes");
  if (loopWord_) {
    // The loop is given in quarter notes: 8 at 24 ticks is 192. A track may end on it or before
    // it, not after.
    song_.loop = static_cast<std::uint32_t>(parseNumber(*loopWord_, 1, 100000, "loop")) * song_.ticksPerQuarter;
    for (const SongTrack& track : song_.tracks)
      if (track.end > *song_.loop)
        throw SourceError(loopWord_->place, "a track runs past the loop point, to quarter note " +
                                                std::to_string(track.end / song_.ticksPerQuarter));
  }
  return song_;
}

}  // namespace

Song parseSongSource(const std::string& file, std::string_view text) { return SongParser(file, text).parse(); }

}  // namespace tools
