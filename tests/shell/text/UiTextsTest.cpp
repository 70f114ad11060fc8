/*
 * Pins the per-language lookups to literal strings, font files and sizes, then sweeps the texts of
 * both Chinese languages for Japanese spellings. The first three tests are tables of expected
 * answers, including what each lookup does with a language code or rank it does not know. The last
 * test gathers texts from several sources into one list, decodes them and checks them character by
 * character.
 */
#include "shell/text/UiTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "shell/text/Utf8.h"

namespace texts {
namespace {

TEST(StepPrefix, PerLanguageAndNoneOutsideTheFour) {
  EXPECT_EQ(stepPrefix(kEnglish), "Step : ");
  EXPECT_EQ(stepPrefix(kSimplifiedChinese), "步数 : ");
  EXPECT_EQ(stepPrefix(kJapanese), "移動 : ");
  EXPECT_EQ(stepPrefix(kTraditionalChinese), "步數 : ");
  // There is no fallback language here: an unknown code gives an empty optional, while uiText
  // answers in English. A caller must test the result before using it.
  EXPECT_FALSE(stepPrefix(4).has_value());
  EXPECT_FALSE(stepPrefix(-1).has_value());
}

struct LabelCase {
  int lang;
  UiText which;
  std::string_view text;
  std::string_view font;
  // Zero is a real expectation, used by the shop and coin rows, and is compared like any other
  // size.
  int size;
};

TEST(UiText, LabelsFontsAndSizes) {
  const LabelCase cases[] = {
      {kEnglish, UiText::MoreTimeTitle, "More 30 Seconds", "jp.ttf", 70},
      {kSimplifiedChinese, UiText::MoreTimeTitle, "增加30秒时间", "cn.ttf", 80},
      {kJapanese, UiText::MoreTimeVideo, "復\u3000活", "jp.ttf", 90},
      {kTraditionalChinese, UiText::MoreTimeVideo, "复 活", "cntw.ttf", 90},
      {kJapanese, UiText::Skip, "スキップ", "jp.ttf", 50},
      {kTraditionalChinese, UiText::Skip, "跳 过", "cntw.ttf", 60},
      {kEnglish, UiText::DailyTitle, "Daily Bonus", "jp.ttf", 80},
      {kJapanese, UiText::DailyDouble, "コイン2倍", "jp.ttf", 60},
      {kJapanese, UiText::CollectQuestion, "３つのスターを全て\n集めませんか?", "jp.ttf", 60},
      {kSimplifiedChinese, UiText::CollectVideo, "收 集", "cn.ttf", 90},
      {kJapanese, UiText::ShopCards, "カード", "jp.ttf", 0},
      {kSimplifiedChinese, UiText::ShopBackgrounds, "背景", "cn.ttf", 0},
      {kTraditionalChinese, UiText::CoinLine, "金幣 : ", "cntw.ttf", 0},
      {kJapanese, UiText::CoinLine, "コイン : ", "jp.ttf", 0},
      {kEnglish, UiText::TimeBestClear, "Best Clear", "jp.ttf", 80},
      {kJapanese, UiText::TimeRank, "ランキング", "jp.ttf", 65},
      {kSimplifiedChinese, UiText::TimeLevelClear, "通过关卡", "cn.ttf", 70},
      {9, UiText::DailyDouble, "Coin x2", "jp.ttf", 65},  // unknown language: English
  };
  for (const LabelCase& c : cases) {
    const Label label = uiText(c.lang, c.which);
    EXPECT_EQ(label.text, c.text);
    // The expected text is printed because a bare font or size mismatch would not show which row
    // failed.
    EXPECT_EQ(label.font, c.font) << c.text;
    EXPECT_EQ(label.size, c.size) << c.text;
  }
}

TEST(RankPraise, PerLanguageWithGreatForAnUnknownLanguage) {
  EXPECT_EQ(rankPraise(kEnglish, 0).text, "Good!");
  EXPECT_EQ(rankPraise(kEnglish, 5).text, "Genius!");
  EXPECT_EQ(rankPraise(kEnglish, 5).size, 90);
  EXPECT_EQ(rankPraise(kJapanese, 5).text, "天才中の天才だ!");
  EXPECT_EQ(rankPraise(kJapanese, 5).size, 70);
  EXPECT_EQ(rankPraise(kSimplifiedChinese, 2).text, "难以置信!");
  EXPECT_EQ(rankPraise(kTraditionalChinese, 4).text, "最强大脑!");
  EXPECT_EQ(rankPraise(kTraditionalChinese, 4).font, "cntw.ttf");
  EXPECT_EQ(rankPraise(kTraditionalChinese, 4).size, 85);
  // The answer for an unknown language is not the English one: rank 0 is "Great!" here but "Good!"
  // in English. A rank outside the table gives empty text instead.
  EXPECT_EQ(rankPraise(6, 0).text, "Great!");
  EXPECT_EQ(rankPraise(6, 1).text, "Brilliant!");
  EXPECT_TRUE(rankPraise(kEnglish, 6).text.empty());
  EXPECT_TRUE(rankPraise(kEnglish, -1).text.empty());
}

// Japanese writes some characters in forms of its own (歩 for 步, 図 for 图 and 圖); shown in a
// Chinese text they read as a foreign spelling.
TEST(ChineseTexts, UseNoJapaneseCharacterForms) {
  // Held as UTF-32 so that find_first_of compares whole characters. On UTF-8 it would compare
  // single bytes, and unrelated characters share those.
  const std::u32string japaneseOnly =
      U"歩図対単気読売続関県広検験険駅帰歳戦黒転伝児辺楽薬発変様経実悪圧徳渉";
  std::vector<std::string_view> texts;
  for (int lang : {kSimplifiedChinese, kTraditionalChinese}) {
    texts.push_back(*stepPrefix(lang));
    // Levels and descriptions count from 1, while text kinds and ranks below count from 0.
    for (int level = 1; level <= kLevelCount; ++level) texts.push_back(fact(lang, level));
    for (int k = 1; k <= kDescriptionsPerTable; ++k) texts.push_back(description(lang, k));
    // TimeRank serves as the upper bound, so a text kind numbered above it would escape the sweep
    // until this limit is moved.
    for (int which = 0; which <= static_cast<int>(UiText::TimeRank); ++which) {
      texts.push_back(uiText(lang, static_cast<UiText>(which)).text);
    }
    for (int rank = 0; rank < kRankCount; ++rank) texts.push_back(rankPraise(lang, rank).text);
  }
  for (std::string_view text : texts) {
    const std::u32string decoded = decodeUtf8(text).value_or(U"");
    EXPECT_EQ(decoded.find_first_of(japaneseOnly), std::u32string::npos) << text;
  }
}

}  // namespace
}  // namespace texts
