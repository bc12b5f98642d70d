// Level files that do not fit the grids and tables, or end early, are
// refused with a message instead of being read past their end or written
// past a table.
#include <functional>

#include "level_fixture.h"
#include "levels/level_loader.h"
#include "records/level_state.h"

namespace {

void load() { loadLevel(); }

// Stores the value low byte first over two bytes already there, so the file keeps its length and
// at + 1 must lie inside it. A value of -1 becomes FF FF, which is how the negative cases are
// made.
void putWord(std::vector<uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

constexpr char kUnreadable[] = "Cannot find one of the program files.  Please re-install from disk.";

// One way to spoil a good file: damage edits the encoded bytes in place, and message is the whole
// text expected, not a part of it.
struct Case {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;
  std::string message;
};

class RefusalTest : public LevelTest, public ::testing::WithParamInterface<Case> {};

// Each case starts from a freshly encoded good level, so the one change made by damage is what the
// loader stops at. The bytes go out as level 0, which is why the messages name lq3.S0.
TEST_P(RefusalTest, IsFatalWithItsMessage) {
  std::vector<uint8_t> bytes = tools::encodeLevelFile(smallLevel());
  GetParam().damage(bytes);
  writeLevelBytes(0, bytes);
  EXPECT_EQ(stopMessage(load), GetParam().message);
}

const tools::LevelFile kLevel = smallLevel();
const std::size_t kBooks = bookCountOffset(kLevel);
// The book list is a count word followed by four bytes for each book, so with two books the letter
// spots would start at kBooks + 10. This and kBooks are worked out from kLevel, which must stay
// defined above them.
const std::size_t kLetters = kBooks + 2 + 4 * kLevel.books.size();

std::string bad(const char* what) { return std::string("Bad level file lq3.S0: ") + what; }

// Numeric cases mostly sit just past a limit: 11 for 0-10, 151 for 0-150, width 112 or 18 for 19
// to 111. The names become test names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, RefusalTest,
    ::testing::Values(
        Case{"Empty", [](auto& b) { b.clear(); }, kUnreadable},
        Case{"HeaderCut", [](auto& b) { b.resize(19); }, kUnreadable},
        Case{"ListsCut", [](auto& b) { b.resize(kBooks + 3); }, kUnreadable},
        Case{"LayersCut", [](auto& b) { b.resize(b.size() - 1); }, kUnreadable},
        Case{"MurkleCountOverTable", [](auto& b) { putWord(b, murkleCountOffset(), 11); },
             bad("Murkle count outside 0-10")},
        Case{"NegativeMurkleCount", [](auto& b) { putWord(b, murkleCountOffset(), -1); },
             bad("Murkle count outside 0-10")},
        Case{"FallerCountOverTable", [](auto& b) { putWord(b, fallerCountOffset(kLevel), 11); },
             bad("faller count outside 0-10")},
        Case{"BookCountOverTable", [](auto& b) { putWord(b, kBooks, 151); }, bad("book count outside 0-150")},
        Case{"BooksAndBucketsOverTheCodes",
             [](auto& b) {
               // 126 passes the book limit of 150 by itself; only the sum with the bucket, 127, is
               // too many.
               putWord(b, kBooks, 126);  // and one bucket
             },
             bad("more than 126 books and buckets")},
        Case{"TooWide", [](auto& b) { putWord(b, 0, 112); }, bad("size outside 19x10 to 111x50 tiles")},
        Case{"TooNarrowForTheView", [](auto& b) { putWord(b, 0, 18); }, bad("size outside 19x10 to 111x50 tiles")},
        Case{"TooLowForTheView", [](auto& b) { putWord(b, 2, 9); }, bad("size outside 19x10 to 111x50 tiles")},
        Case{"BookOutsideTheLevel", [](auto& b) { putWord(b, kBooks + 2, 20); },
             bad("a start or spot outside the level")},
        Case{"LetterSpotOutsideTheLevel", [](auto& b) { putWord(b, kLetters + 2, -1); },
             bad("a start or spot outside the level")},
        Case{"HeroOutsideTheLevel", [](auto& b) { putWord(b, 12, 20); }, bad("a start or spot outside the level")},
        Case{"CellCodeOfTheGame", [](auto& b) { b.back() = 130; },  // the last run, the ground, as book codes
             bad("cell code above 122")},
        Case{"EighthFrame", [](auto& b) { b.back() = 5; }, bad("not seven picture frames")}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
