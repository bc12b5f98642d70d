/*
 * Checks the closing notice from two sides: the built image with its rendering for a terminal, and
 * the parser that turns a text source into such an image. An image is 80 cells wide and
 * kNoticeRows high, cell n having its character at byte 2n and its attribute at 2n + 1. The parser
 * gets one good source, checked cell by cell, and a table of bad ones, each of which must fail
 * with a message containing the given words.
 */
#include "shell/notice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "notice_source.h"
#include "records/episode.h"

namespace {

TEST(NoticeScreen, IsABorderedColouredNoticeWithBlinkingCells) {
  const uint8_t* image = episode().notice;
  std::set<int> attributes;
  bool blinks = false;
  for (int cell = 0; cell < 80 * kNoticeRows; ++cell) {
    attributes.insert(image[2 * cell + 1]);
    // In a text attribute bit 7 is blinking, above three bits of background and four of
    // foreground.
    blinks |= (image[2 * cell + 1] & 0x80) != 0;
  }
  EXPECT_GE(attributes.size(), 3u);
  EXPECT_TRUE(blinks);
  EXPECT_EQ(image[0], 0xC9);            // top left corner
  EXPECT_EQ(image[2 * 79], 0xBB);       // top right
  EXPECT_EQ(image[2 * 80 * 22], 0xC8);  // bottom left, row 23
  std::string plain = noticeForTerminal(image, false);
  EXPECT_EQ(plain.rfind("╔", 0), 0u);
  EXPECT_NE(plain.find("L E X I Q U E S T"), std::string::npos);
}

TEST(NoticeScreen, TerminalTextHasOneLinePerRow) {
  const uint8_t* image = episode().notice;
  for (bool colours : {false, true}) {
    std::string text = noticeForTerminal(image, colours);
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, kNoticeRows);
    EXPECT_EQ(text.back(), '\n');
    // Escape codes must be there exactly when colours were asked for.
    EXPECT_EQ(text.find('\x1b') != std::string::npos, colours);
  }
  std::string coloured = noticeForTerminal(image, true);
  EXPECT_NE(coloured.find("\x1b[0;5;"), std::string::npos);  // blinking
  EXPECT_NE(coloured.find(";44m"), std::string::npos);       // on blue
}

TEST(NoticeSource, ParsesKeysAndRows) {
  std::string source = "# comment\ncolour A = yellow on blue\ncolour B = lightred on black blinking\nscreen\n";
  source += "{A}╔{B}x\n";
  // 23 empty rows after the one above make the 24 that the parser wants.
  for (int i = 1; i < 24; ++i) source += "\n";
  NoticeImage image{};
  std::string error;
  ASSERT_TRUE(parseNoticeSource(source, image, error)) << error;
  EXPECT_EQ(image[0], 0xC9);
  // Yellow (14) on blue (1) is 0x1E. Light red (12) on black with the blink bit is 0x80 + 0x0C =
  // 0x8C.
  EXPECT_EQ(image[1], 0x1E);
  EXPECT_EQ(image[2], 'x');
  EXPECT_EQ(image[3], 0x8C);
  EXPECT_EQ(image[4], ' ');  // the rest of the row in the last colour
  EXPECT_EQ(image[5], 0x8C);
}

TEST(NoticeSource, ReportsWhatIsWrongAndWhere) {
  struct Case {
    std::string source;
    const char* message;
  };
  const std::string rows23(23, '\n');
  const Case cases[] = {
      {"colour A = yellow\nscreen\n" + rows23 + "\n", "line 1"},
      {"colour A = yellow on white\nscreen\n" + rows23 + "\n", "unknown colour"},
      {"colour A = pink on blue\nscreen\n", "unknown colour"},
      {"screen\n{Z}x\n" + rows23, "line 2: unknown colour key"},
      {"screen\n" + std::string(81, 'x') + "\n" + rows23, "more than 80"},
      {"screen\n\xff\n" + rows23, "does not have"},
      {"screen\n☺\n" + rows23, "does not have"},
      {"screen\n" + rows23, "23 rows"},
      {"screen\n" + rows23 + "\n\n", "more than 24"},
      {"hello\n", "line 1"},
  };
  for (const Case& c : cases) {
    NoticeImage image{};
    std::string error;
    EXPECT_FALSE(parseNoticeSource(c.source, image, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
