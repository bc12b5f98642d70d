// Text on its way to the terminal: what DOS writes (code page 437) and what
// messages quote from files and the command line (UTF-8), never a byte that
// could drive the terminal.
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Control bytes other than the line feed come out as a backslash, an x and two hex digits, so 1B
// turns into four printable characters.
TEST(CodePage, DosTextReachesTheTerminalPrintable) {
  const struct {
    const char* what;
    // A std::string, since a row holds a NUL that would end a C string; that row gives its length
    // of 8 for the same reason.
    std::string dos;
    std::string terminal;
  } cases[] = {
      {"plain text and line feeds", "Press any key\n", "Press any key\n"},
      {"a screen-clearing escape", "ok\x1b[2J\x1b[H.lq3", "ok\\x1B[2J\\x1B[H.lq3"},
      {"NUL, tab, bell and DEL", std::string("a\0b\tc\ad\x7f", 8), "a\\x00b\\x09c\\x07d\\x7F"},
      {"the upper half in UTF-8", "\xC9\xCD\xBB \x82t\x82 \xFF", "╔═╗ été \u00A0"},
      {"C1 bytes are characters in code page 437", "\x9B\x90", "¢É"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::dosTextForTerminal(c.dos), c.terminal) << c.what;
}

// Bytes that do not form a valid, printable character are escaped one at a time. C0 9B would
// decode to 1B, the escape itself; ED A0 80 to D800, a surrogate; F4 90 80 80 to 110000, one past
// the last code point.
TEST(CodePage, MessagesQuoteWholeCharactersAndEscapeTheRest) {
  const struct {
    const char* what;
    std::string text;
    std::string printable;
  } cases[] = {
      {"ASCII", "unknown key 'Foo'", "unknown key 'Foo'"},
      {"whole UTF-8 characters of two, three and four bytes", "é€😀", "é€😀"},
      {"a NUL and an escape", std::string("'\0' \x1b[2J", 8), "'\\x00' \\x1B[2J"},
      {"a character cut in half", "\xE2\x82", "\\xE2\\x82"},
      {"a stray continuation byte", "a\x80z", "a\\x80z"},
      {"a C1 control spelled in UTF-8",
       "\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},
      {"an overlong escape", "\xC0\x9B", "\\xC0\\x9B"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past Unicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::printableText(c.text), c.printable) << c.what;
}

TEST(CodePage, EveryScreenCharacterAboveTheControlsRoundTrips) {
  // An int, because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int c = 32; c < 256; ++c) {
    if (c == 127) continue;  // the house symbol is shown, never typed
    const std::string glyph = pc::cp437Glyph(static_cast<uint8_t>(c));
    std::size_t at = 0;
    char32_t codePoint = 0;
    ASSERT_TRUE(pc::nextCodePoint(glyph, at, codePoint)) << c;
    // The glyph is exactly one code point, with no bytes left over.
    EXPECT_EQ(at, glyph.size()) << c;
    uint8_t back = 0;
    ASSERT_TRUE(pc::cp437FromCodePoint(codePoint, back)) << c;
    EXPECT_EQ(back, c);
  }
}

}  // namespace
