// Line breaking with a measure of 10 pixels per character (a CJK character is one character).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/TextMetrics.h"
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

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BreakLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, BreaksWhereAReaderExpects) {
  EXPECT_EQ(breakLines(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

const BreakCase kBreakCases[] = {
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
    BreakCase{"EmptyText", "", 50, {""}},
    // Punctuation stays with its character: a closing mark with the one before it, an
    // opening bracket or quote with the one after it.
    BreakCase{"AsciiCommaStaysBehind", "一起,就有", 20, {"一", "起,", "就有"}},
    BreakCase{"AsciiColonStaysBehind", "三种:正方", 20, {"三", "种:", "正方"}},
    BreakCase{"AsciiEllipsisStaysBehind", "谜题...", 40, {"谜", "题..."}},
    BreakCase{"AsciiBracketsHoldTheirText", "乘积(不计)。", 30, {"乘积", "(不", "计)。"}},
    BreakCase{"OpeningBracketGoesAhead", "一二《三》", 30, {"一二", "《三》"}},
    BreakCase{"OpeningQuoteGoesAhead", "我说“好”", 30, {"我说", "“好”"}},
    BreakCase{"QuotedWordKeepsItsMarks", "说“好”,走", 40, {"说", "“好”,", "走"}},
    BreakCase{"JapaneseBracketsGoAhead", "その『本』", 30, {"その", "『本』"}},
    BreakCase{"SmallKanaStaysBehind", "あきょう", 20, {"あ", "きょ", "う"}},
    BreakCase{"LongVowelStaysBehind", "コーヒー", 30, {"コー", "ヒー"}},
    BreakCase{"TooLongARunStillBreaksBetweenCharacters", "（「二」）", 30, {"（「二", "」）"}},
    BreakCase{"LatinPunctuationKeepsWordWrapping", "word, (word)", 60, {"word,", "(word)"}}};

INSTANTIATE_TEST_SUITE_P(Cases, BreakLines, ::testing::ValuesIn(kBreakCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BreakLines, DamagedUtf8StillLaysOut) {
  const std::string bad = "ab\xE4\xBD";  // a character cut short
  const auto lines = breakLines(bad, 100, tenPerCharacter);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], bad);
}

// The headless backend lays labels out for the tests: with its own widths it breaks every text
// where the desktop label does, at every width.
TEST(BreakLines, HeadlessLayoutBreaksWhereTheDesktopDoes) {
  static constexpr float kSize = 20;  // whole advances: 11 for Latin, 20 for CJK
  const MeasureLine headlessWidth = [](std::string_view s) {
    float w = 0;
    for (char32_t c : headless::decodeUtf8(s)) w += headless::advanceOf(c, kSize);
    return static_cast<int>(w);
  };
  std::vector<std::string> texts = {
      "ab\n  cd ef",  // spaces that start a paragraph stay, those after a wrap go
      "每60个人聚集在一起,就有99%的概率,至少有2个人是在同一天出生的。",
      "《周髀算经》里就记载了“勾三股四弦五”,这是勾股定理的一个特例。",
      "60人集まれば、その中に同じ誕生日の人（2人以上）がいる確率は99%を超える。",
      "A sheet of paper (0.1 mm thick) folded 42 times would reach the Moon.",
  };
  for (const BreakCase& c : kBreakCases) texts.emplace_back(c.text);
  for (const std::string& text : texts) {
    const auto paragraphs =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Every width up to the one where no line wraps any more.
    for (int width = 1; width <= 2000; ++width) {
      TextStyle style;
      style.fontSize = kSize;
      style.area = {static_cast<float>(width), 0};
      const std::vector<std::string> desktop = breakLines(text, width, headlessWidth);
      EXPECT_EQ(headless::layoutText(text, style).lines, desktop) << text << " at width " << width;
      if (desktop.size() == paragraphs) break;
    }
  }
}

}  // namespace
}  // namespace qe::sdl
