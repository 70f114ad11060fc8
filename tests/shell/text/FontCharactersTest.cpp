/*
 * Checks the character set listed for each font against the texts drawn with that font. entryFor()
 * picks a font's set, and covers() decodes a text and looks up each of its characters there. That
 * lookup is a binary search, so it relies on the sorted order that the first test establishes. The
 * remaining tests walk the texts of each language and make sure the Chinese sets carry no kana.
 */
#include "shell/text/FontCharacters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "shell/text/UiTexts.h"
#include "shell/text/Utf8.h"

namespace texts {
namespace {

// The result refers into `all`, so the caller has to keep that vector alive while using it; the
// tests hold it in a local variable for this reason.
const FontCharacters& entryFor(const std::vector<FontCharacters>& all, std::string_view font) {
  const auto it = std::find_if(all.begin(), all.end(),
                               [&](const FontCharacters& e) { return e.font == font; });
  EXPECT_NE(it, all.end()) << font;
  return *it;
}

// True when every character of the text (line breaks aside) is in the font's set.
testing::AssertionResult covers(const FontCharacters& entry, std::string_view text) {
  const auto decoded = decodeUtf8(text);
  if (!decoded) return testing::AssertionFailure() << "not UTF-8";
  for (char32_t c : *decoded) {
    // A line break is laid out, not drawn, so the sets leave it out and it must not count as
    // lacking.
    if (c == U'\n') continue;
    if (!std::binary_search(entry.characters.begin(), entry.characters.end(), c)) {
      return testing::AssertionFailure()
             << entry.font << " lacks U+" << std::hex << static_cast<unsigned>(c) << " of " << text;
    }
  }
  return testing::AssertionSuccess();
}

TEST(FontCharacters, SixFontsEachSortedOnceWithoutLineBreaks) {
  const auto all = fontCharacters();
  ASSERT_EQ(all.size(), 6u);
  for (const FontCharacters& e : all) {
    EXPECT_FALSE(e.characters.empty()) << e.font;
    EXPECT_TRUE(std::is_sorted(e.characters.begin(), e.characters.end())) << e.font;
    // In a sorted set equal characters stand side by side, so comparing neighbours is enough to
    // rule out duplicates.
    EXPECT_EQ(std::adjacent_find(e.characters.begin(), e.characters.end()), e.characters.end());
    EXPECT_EQ(e.characters.find(U'\n'), std::u32string::npos) << e.font;
  }
}

TEST(FontCharacters, EachLanguagesTextsAreInItsFont) {
  const auto all = fontCharacters();
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const FontCharacters& font = entryFor(all, resources(lang).font);
    for (int level = 1; level <= kLevelCount; ++level) EXPECT_TRUE(covers(font, fact(lang, level)));
    for (int k = 1; k <= kDescriptionsPerTable; ++k) EXPECT_TRUE(covers(font, description(lang, k)));
    EXPECT_TRUE(covers(font, uiText(lang, UiText::MoreTimeVideo).text));
    // The credits are checked against their own font, which can differ from the font of the other
    // texts. The step prefix below is checked against jp.ttf in each language.
    EXPECT_TRUE(covers(entryFor(all, resources(lang).creditsFont), resources(lang).credits));
    EXPECT_TRUE(covers(entryFor(all, "jp.ttf"), *stepPrefix(lang)));
  }
  // Traditional Chinese draws the Simplified Chinese facts in its own font.
  EXPECT_TRUE(covers(entryFor(all, "cntw.ttf"), fact(kSimplifiedChinese, 1)));
  // The Japanese extra-time button is split by an ideographic space.
  EXPECT_TRUE(covers(entryFor(all, "jp.ttf"), "\u3000"));
  // Made-up samples stand for texts composed while playing: a clock with an added time, then
  // signed numbers and a count with a slash.
  EXPECT_TRUE(covers(entryFor(all, "time.ttf"), "00:59:30+5"));
  EXPECT_TRUE(covers(entryFor(all, "Nanami-Thin.otf"), "-1234567890/120"));
}

TEST(FontCharacters, ChineseFontsNeedNoKana) {
  const auto all = fontCharacters();
  for (std::string_view font : {"cn.ttf", "cntw.ttf"}) {
    const FontCharacters& e = entryFor(all, font);
    // The range takes in hiragana and katakana together with marks such as U+30FC. The ideographic
    // space, U+3000, lies just below it and is allowed.
    const auto kana = std::find_if(e.characters.begin(), e.characters.end(),
                                   [](char32_t c) { return c >= 0x3041 && c <= 0x30FF; });
    EXPECT_EQ(kana, e.characters.end()) << font;
  }
}

}  // namespace
}  // namespace texts
