// The information pages' source reader: the shipped sources fit their
// layouts, a good source gives its texts in place, and every way a source
// can fail its page is refused, naming the line.
#include "page_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr PageLayout kTwoPages{2, 4, 16, 12};  // lines 0 to 3 end at y 59 + 12: all above the prompt

TEST(PageSource, GivesEachLineAtItsPageAndRowWithItsLeadingSpaces) {
  PageTexts texts;
  std::string error;
  ASSERT_TRUE(
      parsePageSource("# a comment\npage\n|  Title\n|\n|third\n\npage\n|\"quoted\" \\ back\n", kTwoPages, texts, error))
      << error;
  const PageTexts expected = {"  Title", "", "third", "", "\"quoted\" \\ back", "", "", ""};
  EXPECT_EQ(texts, expected);
}

struct Refusal {
  std::string source;
  PageLayout layout;
  const char* message;
};

TEST(PageSource, RefusesWhatDoesNotFitThePageNamingTheLine) {
  const std::string longLine = "|" + std::string(38, 'x') + "\n";
  const Refusal refusals[] = {
      {"page\n", kTwoPages, "line 1: 1 pages, not 2"},
      {"page\npage\npage\n", kTwoPages, "line 3: more than 2 pages"},
      {"page\n|a\n|b\n|c\n|d\n|e\npage\n", kTwoPages, "line 6: more than 4 lines on page 1"},
      {"|before\npage\npage\n", kTwoPages, "line 1: a text line before the first \"page\""},
      {"page\ntext\npage\n", kTwoPages, "line 2: neither \"page\" nor a text line starting with '|'"},
      {"page\n|tab\there\npage\n", kTwoPages, "line 2: a character other than printable ASCII"},
      {"page\n|caf\xc3\xa9\npage\n", kTwoPages, "line 2: a character other than printable ASCII"},
      {"page\n" + longLine + "page\n", kTwoPages, "line 2: longer than 37 characters"},
      {"page\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|last\n",
       {1, 16, 12, 12},
       "line 16: text down on the \"Press any key\" line"},
      // Row 13 at a step of 12 ends at y 179, against the prompt at 180.
      {"page\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|\n|last\n",
       {1, 14, 16, 12},
       "line 15: text down on the \"Press any key\" line"},
  };
  for (const Refusal& r : refusals) {
    PageTexts texts;
    std::string error;
    EXPECT_FALSE(parsePageSource(r.source, r.layout, texts, error)) << r.message;
    EXPECT_EQ(error, r.message);
  }
}

struct Shipped {
  const char* name;
  PageLayout layout;
};

TEST(PageSource, TheShippedPagesFitTheirLayouts) {
  for (const Shipped& set : {Shipped{"instructions", {5, 16, 16, 10}}, Shipped{"ordering", {10, 16, 16, 10}},
                             Shipped{"bbs", {1, 14, 16, 12}}, Shipped{"about", {2, 16, 12, 12}}}) {
    std::ifstream in(std::string(LQ_SOURCE_DIR) + "/content/pages/" + set.name + ".txt");
    ASSERT_TRUE(in) << set.name;
    std::stringstream source;
    source << in.rdbuf();
    PageTexts texts;
    std::string error;
    EXPECT_TRUE(parsePageSource(source.str(), set.layout, texts, error)) << set.name << ": " << error;
  }
}

}  // namespace
