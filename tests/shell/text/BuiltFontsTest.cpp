// The texts drawn with the fonts the build makes, as the desktop game draws them: every
// character has a glyph, and each level's fact is broken into lines by the label's own line
// breaking with the font's real widths.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/TextLayout.h"
#include "shell/text/FactLabel.h"
#include "shell/text/FontCharacters.h"
#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "shell/text/Utf8.h"

namespace texts {
namespace {

struct CloseFont {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, CloseFont>;

class BuiltFonts : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  static Font open(std::string_view file, int size) {
    const std::string path = std::string(QARNEL_TEST_ASSET_DIR) + "/" + std::string(file);
    Font font(TTF_OpenFont(path.c_str(), size));
    EXPECT_TRUE(font) << path << ": " << TTF_GetError();
    return font;
  }
};

TEST_F(BuiltFonts, HaveAGlyphForEveryCharacterTheirTextsUse) {
  for (const FontCharacters& entry : fontCharacters()) {
    const Font font = open(entry.font, 60);
    if (!font) continue;
    std::string missing;
    for (char32_t c : entry.characters) {
      if (!TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(c))) missing += encodeUtf8(c);
    }
    EXPECT_EQ(missing, "") << entry.font << " draws these as empty boxes";
  }
}

// Digits and the signs that hold a number or a formula written without spaces together:
// "12,345", "−40", "99%", "111×111=12321".
bool isNumberPart(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'.' || c == U',' || c == U'-' || c == U'−' ||
         c == U'%' || c == U'×' || c == U'=' || c == U'+' || c == U'/' || c == U'²' || c == U'³';
}
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A line break the label chose itself, at a space or between two characters; a break at an
// explicit '\n' is the text's own and never listed.
struct SoftBreak {
  std::string before, after;  // the lines on either side
  bool atSpace = false;
};
struct SoftBreaks {
  std::vector<SoftBreak> breaks;
  std::string mismatch;  // the first line that does not continue the text, if any
};

SoftBreaks softBreaks(std::string_view text, const std::vector<std::string>& lines) {
  SoftBreaks found;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t start = pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const bool explicitBreak = pos < text.size() && text[pos] == '\n';
    if (explicitBreak) ++pos;
    if (text.substr(pos, lines[i].size()) != lines[i]) {
      found.mismatch = lines[i];
      return found;
    }
    if (i > 0 && !explicitBreak) found.breaks.push_back({lines[i - 1], lines[i], pos != start});
    pos += lines[i].size();
  }
  return found;
}

// The places where the label broke a line in the middle of a number ("…12|34…"). Breaks at a
// space or at an explicit line break are the text's own and never count.
std::vector<std::string> breaksInsideNumbers(std::string_view text,
                                             const std::vector<std::string>& lines) {
  const SoftBreaks soft = softBreaks(text, lines);
  if (!soft.mismatch.empty()) return {"lines do not rebuild the text at: " + soft.mismatch};
  std::vector<std::string> found;
  for (const SoftBreak& b : soft.breaks) {
    if (b.atSpace || b.before.empty() || b.after.empty()) continue;
    const std::u32string before = decodeUtf8(b.before).value_or(U"");
    const std::u32string after = decodeUtf8(b.after).value_or(U"");
    const char32_t x = before.back(), y = after.front();
    if (isNumberPart(x) && isNumberPart(y) && (isDigit(x) || isDigit(y))) {
      found.push_back(b.before + "|" + b.after);
    }
  }
  return found;
}

// Punctuation a reader expects to stay with the character before it, and brackets and quotes
// that stay with the character after.
constexpr std::u32string_view kClosing =
    U",.:;!?)]}、。，．：；！？）］｝」』】〉》〕”’…ー〜～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kOpening = U"([{（［｛「『【〈《〔“‘";

// The soft breaks that start a line with closing punctuation or end one with an opening
// bracket or quote.
std::vector<std::string> punctuationAtBreaks(std::string_view text,
                                             const std::vector<std::string>& lines) {
  const SoftBreaks soft = softBreaks(text, lines);
  if (!soft.mismatch.empty()) return {"lines do not rebuild the text at: " + soft.mismatch};
  std::vector<std::string> found;
  for (const SoftBreak& b : soft.breaks) {
    const std::u32string before = decodeUtf8(b.before).value_or(U"");
    const std::u32string after = decodeUtf8(b.after).value_or(U"");
    if (!after.empty() && kClosing.find(after.front()) != std::u32string_view::npos) {
      found.push_back("a line starts with closing punctuation: " + b.before + "|" + b.after);
    }
    if (!before.empty() && kOpening.find(before.back()) != std::u32string_view::npos) {
      found.push_back("a line ends with an opening mark: " + b.before + "|" + b.after);
    }
  }
  return found;
}

// Each fact in each language, in its panel's font, size, width and line height: it fits in the
// label's height, no line breaks inside a number, and punctuation stays with its character.
TEST_F(BuiltFonts, EveryFactFitsThePanelWithNoNumberOrPunctuationSplitFromItsText) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const FactLabelLayout first = factLabelLayout(lang, fact(lang, 1));
    const Font font = open(first.font, first.size);
    if (!font) continue;
    const qe::sdl::MeasureLine measure = [&font](std::string_view line) {
      int w = 0, h = 0;
      return TTF_SizeUTF8(font.get(), std::string(line).c_str(), &w, &h) == 0 ? w : 0;
    };
    for (int level = 1; level <= kLevelCount; ++level) {
      const std::string_view text = fact(lang, level);
      const FactLabelLayout layout = factLabelLayout(lang, text);
      ASSERT_EQ(layout.font, first.font);
      ASSERT_EQ(layout.size, first.size);
      const std::vector<std::string> lines = qe::sdl::breakLines(text, layout.width, measure);
      SCOPED_TRACE("language " + std::to_string(lang) + " level " + std::to_string(level));
      EXPECT_LE(static_cast<int>(lines.size()) * layout.lineHeight, layout.height) << text;
      for (const std::string& split : breaksInsideNumbers(text, lines)) ADD_FAILURE() << split;
      for (const std::string& split : punctuationAtBreaks(text, lines)) ADD_FAILURE() << split;
    }
  }
}

// The check itself, on made-up lines: soft breaks inside numbers are found; breaks at spaces,
// at explicit line breaks and between a number and a word are not.
TEST(BreaksInsideNumbers, FindsOnlySoftBreaksBetweenPartsOfANumber) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
    std::size_t found;
  };
  const Case cases[] = {
      {"111111111×111111111=12345678987654321", {"111111111×1111", "11111=12345678987654321"}, 1},
      {"12,345,678", {"12,", "345,678"}, 1},
      {"at −40 degrees", {"at −", "40 degrees"}, 1},
      {"about 99%", {"about 99", "%"}, 1},
      {"1 + 2 = 3", {"1 +", "2 = 3"}, 0},
      {"111×111\n=12321", {"111×111", "=12321"}, 0},
      {"约1500多年前", {"约1500", "多年前"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(breaksInsideNumbers(c.text, c.lines).size(), c.found) << c.text;
  }
}

// The check itself, on made-up lines: a line starting with closing punctuation or ending with
// an opening mark is found, at a space or between characters; one forced by '\n' is not.
TEST(PunctuationAtBreaks, FindsOnlySoftBreaksThatStrandPunctuation) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
    std::size_t found;
  };
  const Case cases[] = {
      {"一起,就有", {"一起", ",就有"}, 1},
      {"晴れ。雨", {"晴れ", "。雨"}, 1},
      {"记载了“勾三”", {"记载了“", "勾三”"}, 1},
      {"人（2人）", {"人（", "2人", "）"}, 2},
      {"word , next", {"word", ", next"}, 1},
      {"一起,\n就有", {"一起,", "就有"}, 0},
      {"谜题\n...", {"谜题", "..."}, 0},
      {"记载了“\n勾三”", {"记载了“", "勾三”"}, 0},
      {"一起,就有", {"一起,", "就有"}, 0},
      {"不计顺序", {"不计", "顺序"}, 0},
      {"一起,就有", {"一起", "就有"}, 1},  // lines that lose text are reported
  };
  for (const Case& c : cases) {
    EXPECT_EQ(punctuationAtBreaks(c.text, c.lines).size(), c.found) << c.text;
  }
}

}  // namespace
}  // namespace texts
