#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/text/FactLabel.h"
#include "shell/text/Language.h"
#include "shell/text/LongTexts.h"
#include "shell/text/TipLabel.h"
#include "shell/text/Utf8.h"

namespace texts {
namespace {

struct Given {
  int lang;
  int number;
  std::string_view text;
};

TEST(Descriptions, GivenEntriesAreVerbatim) {
  const Given cases[] = {
      {kEnglish, 1, "Move a Number Card or make a calculation by swiping screen.\nFinally make the Number Card equal the Goal Number above."},
      {kEnglish, 9, "Countdown Card cannot be moved or calculated before the countdown number turns to zero.          \nOne movement one countdown."},
      {kEnglish, 16, "Earn 10 coins reward when you get 3 stars in each level for the first time.\n*Earn 30 coins reward when the level is a multiple of 5."},
      {kEnglish, 17, "All 'Interesting Facts' are extracted from the Internet, this Game 'Qarnel' is not responsible for its authenticity and accuracy."},
      {kSimplifiedChinese, 1, "通过滑动屏幕来移动数字卡片或者进行卡片运算,最终让数字卡片等于上方的目标数字。"},
      {kSimplifiedChinese, 4, "功能卡无法移动,但是会让移动过来的数字卡片进行相应的运算。\n*可以不使用功能卡片"},
      {kSimplifiedChinese, 14, "卡片移动模式\n在此模式下必须移动并且只能移动一次卡片到任意空白的位置(不是交换)。\n移动完毕后游戏开始。"},
      {kSimplifiedChinese, 17, "所有的「冷知识」均摘录自互联网,此游戏「Qarnel」不对其真实性和准确性负责。"},
      {kJapanese, 2, "ブロックカードは移動できません\nもちろん計算に使うこともできません。"},
      {kJapanese, 13, "オペレーター\u00A0エクスチェンジ\u00A0モード\nこのモードでは、オペレーター(演算の符号)の交換が必要であり、かつ一回しか交換することができません。\n交換後にゲームがスタートします。"},
      {kJapanese, 15, "セレクトカード\n一度セレクトカードをタップすると、上部にナンバーカードや関数カード等の機能カードが出てきます。その中からお好きなカードを１つ選んでタップすると、セレクトカードがそれに変わります。\n選択後にゲームがスタートします。"},
      {kJapanese, 17, "すべての「豆知識」はインターネットから引用しているため、このアプリ「Qarnel」はその信頼性と正確さについては一切責任負いません。"},
  };
  for (const Given& c : cases) {
    EXPECT_EQ(description(c.lang, c.number), c.text) << "language " << c.lang << " entry " << c.number;
  }
  // The ten spaces of English entry 9 and the no-break spaces of Japanese entry 13.
  EXPECT_NE(description(kEnglish, kCountdownCard).find("zero.          \n"), std::string_view::npos);
  EXPECT_EQ(description(kJapanese, kOperatorExchangeMode).substr(0, 20), "オペレーター\xC2\xA0");
}

TEST(Descriptions, FiftyOneEntriesAndEachLanguageReadsItsThird) {
  for (int entry = 1; entry <= kDescriptionEntries; ++entry) {
    EXPECT_FALSE(descriptionEntry(entry).empty()) << "entry " << entry;
    EXPECT_TRUE(decodeUtf8(descriptionEntry(entry))) << "entry " << entry;
  }
  for (int k = 1; k <= kDescriptionsPerTable; ++k) {
    EXPECT_EQ(description(kEnglish, k), descriptionEntry(k));
    EXPECT_EQ(description(kSimplifiedChinese, k), descriptionEntry(k + 17));
    EXPECT_EQ(description(kJapanese, k), descriptionEntry(k + 34));
    EXPECT_EQ(description(kTraditionalChinese, k), description(kSimplifiedChinese, k));
  }
  EXPECT_EQ(std::set<std::string_view>({descriptionEntry(1), descriptionEntry(18),
                                        descriptionEntry(35)}).size(), 3u);
}

TEST(Descriptions, LookupsOutsideTheTableAreEmpty) {
  EXPECT_TRUE(descriptionEntry(0).empty());
  EXPECT_TRUE(descriptionEntry(52).empty());
  EXPECT_TRUE(description(kEnglish, 0).empty());
  EXPECT_TRUE(description(kJapanese, 18).empty());  // would be past entry 51
  EXPECT_EQ(description(7, 2), description(kEnglish, 2));
}

TEST(Facts, GivenRowsAreVerbatim) {
  const Given cases[] = {
      {kEnglish, 1, "In a room of 60 people there’s 99% chance of two people having the same birthday."},
      {kSimplifiedChinese, 1, "每60个人聚集在一起,就有99%的概率,至少有2个人是在同一天出生的。"},
      {kJapanese, 1, "60人集まれば、その中に同じ誕生日の人（2人以上）がいる確率は99%を超える。"},
      {kEnglish, 17, "1+2+3+...+∞ = -1/12"},
      {kSimplifiedChinese, 17, "1+2+3+...+∞ = -1/12"},
      {kJapanese, 17, "1+2+3+...+∞ = -1/12"},
      {kEnglish, 160, "Thank You For Playing My Game\nLove You\nAnd there is 1 more puzzle hidden in the game..."},
      {kSimplifiedChinese, 160, "谢谢你玩我的游戏\n爱你哟\n另外其实游戏中\n还藏着一道谜题..."},
      {kJapanese, 160, "ゲームをプレイしてくれてありがとう~\n好きよ~\nあとこのゲームにはもう１つのパズルが隠されてる。。。"},
  };
  for (const Given& c : cases) {
    EXPECT_EQ(fact(c.lang, c.number), c.text) << "language " << c.lang << " level " << c.number;
  }
}

TEST(Facts, TraditionalChineseShowsTheChineseFactsAndEntriesFollowTheTables) {
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(fact(kTraditionalChinese, level), fact(kSimplifiedChinese, level));
    EXPECT_EQ(fact(kEnglish, level), factEntry(level));
    EXPECT_EQ(fact(kSimplifiedChinese, level), factEntry(level + 160));
    EXPECT_EQ(fact(kJapanese, level), factEntry(level + 320));
  }
  EXPECT_TRUE(factEntry(0).empty());
  EXPECT_TRUE(factEntry(481).empty());
  EXPECT_TRUE(fact(kEnglish, 0).empty());
  EXPECT_TRUE(fact(kJapanese, 161).empty());
}

// Every level of every table has its own, well-formed fact.
TEST(Facts, EveryLevelHasADistinctCleanFact) {
  const char* names[] = {"English", "Chinese", "Japanese"};
  const int langs[] = {kEnglish, kSimplifiedChinese, kJapanese};
  for (int t = 0; t < kLongTextTableCount; ++t) {
    std::set<std::string_view> seen;
    for (int level = 1; level <= kLevelCount; ++level) {
      const std::string_view text = fact(langs[t], level);
      SCOPED_TRACE(std::string(names[t]) + " level " + std::to_string(level));
      ASSERT_FALSE(text.empty());
      EXPECT_TRUE(decodeUtf8(text));
      EXPECT_TRUE(seen.insert(text).second) << "repeats an earlier fact: " << text;
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
      EXPECT_EQ(text.find("\n\n"), std::string_view::npos);
      EXPECT_EQ(text.find('\t'), std::string_view::npos);
    }
  }
}

// A minus sign is "−" (U+2212) in every table, as the facts with negative numbers write it; a
// hyphen before a digit is a minus typed as a hyphen ("base-60" joins words and is fine). The
// Japanese facts write parentheses full-width, as the given first row does.
TEST(Facts, WriteMinusSignsAndParenthesesAsTheirLanguageDoes) {
  const int langs[] = {kEnglish, kSimplifiedChinese, kJapanese};
  for (int lang : langs) {
    for (int level = 1; level <= kLevelCount; ++level) {
      if (level == 17) continue;  // "1+2+3+...+∞ = -1/12" is given as it stands
      const std::u32string text = decodeUtf8(fact(lang, level)).value_or(U"");
      SCOPED_TRACE("language " + std::to_string(lang) + " level " + std::to_string(level));
      for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const bool digitAfter = text[i + 1] >= U'0' && text[i + 1] <= U'9';
        const char32_t b = i > 0 ? text[i - 1] : U' ';
        const bool joinsWords = (b >= U'a' && b <= U'z') || (b >= U'A' && b <= U'Z') ||
                                (b >= U'0' && b <= U'9');
        EXPECT_FALSE(text[i] == U'-' && digitAfter && !joinsWords) << fact(lang, level);
      }
      if (lang == kJapanese) {
        EXPECT_EQ(text.find_first_of(U"()"), std::u32string::npos) << fact(lang, level);
      }
    }
  }
}

// Rough width of a character drawn at size 60: measured on the CJK face that stands in for
// the game fonts, CJK and full-width characters take the full 60, Latin about 30 on average
// (34 for digits, 38 for capitals).
int glyphWidth(char32_t c) {
  if (c >= 0x2000) return 60;  // CJK, kana, full-width forms and symbols such as ∞
  if (c >= 'A' && c <= 'Z') return 38;
  if (c >= '0' && c <= '9') return 34;
  if (c == ' ' || c == '.' || c == ',' || c == '\'' || c == 'i' || c == 'l') return 16;
  return 30;
}

// Lines the label needs: explicit breaks, then greedy wrapping at spaces (Latin) or anywhere
// (CJK), as the label does.
int wrappedLines(std::u32string_view text, int width) {
  int lines = 1;
  int x = 0;
  int wordStart = 0;  // x at the start of the current Latin word
  for (char32_t c : text) {
    if (c == U'\n') {
      ++lines, x = 0, wordStart = 0;
      continue;
    }
    const int w = glyphWidth(c);
    if (x + w > width) {
      ++lines;
      const bool latin = c < 0x2E80 && c != U' ';
      x = (latin && wordStart > 0) ? x - wordStart : 0;  // the word moves to the next line
      wordStart = 0;
    }
    x += w;
    if (c == U' ' || c >= 0x2E80) wordStart = x;
  }
  return lines;
}

// The win panel's fact label is 600 high; each fact must fit in it with the line height its
// length gives, and the facts we wrote stay within a few lines (English 100 characters,
// Chinese and Japanese 44).
TEST(Facts, EveryFactFitsTheWinPanelLabel) {
  const int langs[] = {kEnglish, kSimplifiedChinese, kJapanese, kTraditionalChinese};
  for (int lang : langs) {
    for (int level = 1; level <= kLevelCount; ++level) {
      const std::string_view text = fact(lang, level);
      const auto decoded = decodeUtf8(text);
      ASSERT_TRUE(decoded);
      const FactLabelLayout layout = factLabelLayout(lang, text);
      const int lines = wrappedLines(*decoded, layout.width);
      SCOPED_TRACE("language " + std::to_string(lang) + " level " + std::to_string(level));
      EXPECT_LE(lines * layout.lineHeight, layout.height) << text;
      if (level == kLevelCount) continue;  // the closing message is given as it stands
      EXPECT_LE(decoded->size(), lang == kEnglish ? 100u : 44u) << text;
      EXPECT_LE(lines, 5) << text;
    }
  }
}

TEST(FactLabel, LayoutByLanguageAndLength) {
  const std::string shortText(39, 'a'), middleText(85, 'a'), longText(86, 'a');
  EXPECT_EQ(factLabelLayout(kEnglish, shortText).lineHeight, 120);
  EXPECT_EQ(factLabelLayout(kEnglish, middleText).lineHeight, 100);
  EXPECT_EQ(factLabelLayout(kEnglish, longText).lineHeight, 70);
  EXPECT_EQ(factLabelLayout(5, middleText).lineHeight, 80);
  EXPECT_EQ(factLabelLayout(kEnglish, shortText).width, 700);
  EXPECT_EQ(factLabelLayout(kEnglish, shortText).font, "jp.ttf");

  // Chinese and Japanese count characters, not bytes: 24 CJK characters are 72 bytes.
  std::string cjk;
  for (int i = 0; i < 24; ++i) cjk += "字";
  EXPECT_EQ(factLabelLayout(kSimplifiedChinese, cjk).lineHeight, 120);
  cjk += "字";  // 25
  EXPECT_EQ(factLabelLayout(kSimplifiedChinese, cjk).lineHeight, 100);
  for (int i = 0; i < 10; ++i) cjk += "字";  // 35
  EXPECT_EQ(factLabelLayout(kSimplifiedChinese, cjk).lineHeight, 80);
  EXPECT_EQ(factLabelLayout(kJapanese, cjk).lineHeight, 100);
  EXPECT_EQ(factLabelLayout(kTraditionalChinese, cjk).font, "cntw.ttf");
  EXPECT_EQ(factLabelLayout(kSimplifiedChinese, cjk).font, "cn.ttf");
  EXPECT_EQ(factLabelLayout(kJapanese, cjk).width, 600);
}

// Byte lengths decide the tip text's size; the bounds are inclusive on one side only.
TEST(TipLabel, SizeByLanguageAndByteLength) {
  struct Case {
    int lang;
    std::size_t bytes;
    int size;
  };
  const Case cases[] = {
      {kEnglish, 117, 52}, {kEnglish, 118, 46}, {kEnglish, 185, 46}, {kEnglish, 186, 40},
      {kSimplifiedChinese, 130, 54}, {kSimplifiedChinese, 131, 48},
      {kSimplifiedChinese, 200, 48}, {kSimplifiedChinese, 201, 44},
      {kTraditionalChinese, 130, 54}, {kTraditionalChinese, 131, 48},
      {kTraditionalChinese, 201, 44},
      {kJapanese, 100, 52}, {kJapanese, 101, 44}, {kJapanese, 180, 44}, {kJapanese, 181, 36},
      {9, 117, 52},
  };
  for (const Case& c : cases) {
    const TipLabelStyle style = tipLabelStyle(c.lang, std::string(c.bytes, 'x'));
    EXPECT_EQ(style.size, c.size) << "language " << c.lang << ", " << c.bytes << " bytes";
    EXPECT_EQ(style.font, resources(isLanguage(c.lang) ? c.lang : kEnglish).font);
  }
  // Bytes, not characters: the Chinese Color Area text has 48 characters but 138 bytes, the
  // Japanese one 378 bytes.
  EXPECT_EQ(tipLabelStyle(kSimplifiedChinese, description(kSimplifiedChinese, kColorArea)).size, 48);
  EXPECT_EQ(tipLabelStyle(kJapanese, description(kJapanese, kColorArea)).size, 36);
}

}  // namespace
}  // namespace texts
