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

// The places where the label broke a line in the middle of a number ("…12|34…"). Breaks at a
// space or at an explicit line break are the text's own and never count.
std::vector<std::string> breaksInsideNumbers(std::string_view text,
                                             const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t start = pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    if (text.substr(pos, lines[i].size()) != lines[i]) {
      found.push_back("lines do not rebuild the text at: " + lines[i]);
      return found;
    }
    if (i > 0 && pos == start && !lines[i - 1].empty() && !lines[i].empty()) {
      const std::u32string before = decodeUtf8(lines[i - 1]).value_or(U"");
      const std::u32string after = decodeUtf8(lines[i]).value_or(U"");
      const char32_t a = before.back(), b = after.front();
      if (isNumberPart(a) && isNumberPart(b) && (isDigit(a) || isDigit(b))) {
        found.push_back(lines[i - 1] + "|" + lines[i]);
      }
    }
    pos += lines[i].size();
  }
  return found;
}

// Each fact in each language, in its panel's font, size, width and line height: it fits in the
// label's height and no line breaks inside a number.
TEST_F(BuiltFonts, EveryFactFitsThePanelWithNoNumberSplitAcrossLines) {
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

}  // namespace
}  // namespace texts
