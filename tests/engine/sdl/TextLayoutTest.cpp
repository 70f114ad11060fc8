// Line breaking with a measure of 10 pixels per character (a CJK character is one character).

#include <gtest/gtest.h>

#include "engine/sdl/TextLayout.h"

namespace qe::sdl {
namespace {

int tenPerCharacter(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0u) != 0x80u ? 1 : 0;
  return n * 10;
}

struct BreakCase {
  const char* name;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

class BreakLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, BreaksWhereAReaderExpects) {
  EXPECT_EQ(breakLines(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLines,
    ::testing::Values(
        BreakCase{"NoWidthKeepsLines", "ab cd\nef", 0, {"ab cd", "ef"}},
        BreakCase{"FitsOnOneLine", "ab cd", 50, {"ab cd"}},
        BreakCase{"BreaksAtSpaces", "ab cd ef", 50, {"ab cd", "ef"}},
        BreakCase{"DropsSpacesAtTheBreak", "abc   def", 40, {"abc", "def"}},
        BreakCase{"KeepsLeadingSpacesOfAParagraph", "  ab", 100, {"  ab"}},
        BreakCase{"LongWordBreaksBetweenLetters", "abcdefgh", 30, {"abc", "def", "gh"}},
        BreakCase{"NewlinesStillBreak", "ab\n\ncd", 100, {"ab", "", "cd"}},
        BreakCase{"CjkBreaksBetweenCharacters", "今日は晴れです", 30, {"今日は", "晴れで", "す"}},
        BreakCase{"ClosingPunctuationStaysBehind", "晴れ。雨", 20, {"晴", "れ。", "雨"}},
        BreakCase{"LatinAfterCjkStaysWhole", "第3关 Level", 60, {"第3关", "Level"}},
        BreakCase{"EmptyText", "", 50, {""}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BreakLines, DamagedUtf8StillLaysOut) {
  const std::string bad = "ab\xE4\xBD";  // a character cut short
  const auto lines = breakLines(bad, 100, tenPerCharacter);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], bad);
}

}  // namespace
}  // namespace qe::sdl
