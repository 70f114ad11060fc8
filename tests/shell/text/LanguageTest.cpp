/*
 * Pins down how the game picks its language and what each language brings with it. Two numberings
 * meet here: the saved setting and the host's answer run from 1 to 4, while the code works with an
 * index from 0 to 3. The tests follow a choice from start through the language button to the saved
 * value and back, then check the text table, fonts, images, credits and logo pieces found by that
 * index. An index outside the range falls back to English in the table and resource lookups.
 */
#include "shell/text/Language.h"

#include <gtest/gtest.h>

namespace texts {
namespace {

// `setlang` and `hostAnswer` count from 1, whereas `expected` is an index from 0, so a saved 3
// leads to index 2.
struct StartCase {
  int setlang;
  int hostAnswer;
  int expected;
  bool asksHost;
};

// A setting outside 1 to 4 is treated like 0: with 7 saved and a host answer of 3, the host is
// asked and the result is Japanese. When the host's answer is out of range too, English is left.
TEST(LanguageAtStart, SavedChoiceWinsAndTheHostIsAskedOnlyWithoutOne) {
  const StartCase cases[] = {
      {1, 3, kEnglish, false},             // chosen English on a Japanese device
      {2, 1, kSimplifiedChinese, false},
      {3, 1, kJapanese, false},
      {4, 1, kTraditionalChinese, false},
      {0, 1, kEnglish, true},              // never chosen: the device decides
      {0, 2, kSimplifiedChinese, true},
      {0, 3, kJapanese, true},
      {0, 4, kTraditionalChinese, true},
      {0, 0, kEnglish, true},              // host answers outside 1..4
      {0, 5, kEnglish, true},
      {0, -1, kEnglish, true},
      {7, 3, kJapanese, true},             // a damaged setting counts as no choice
      {-2, 2, kSimplifiedChinese, true},
  };
  for (const StartCase& c : cases) {
    // Counting the calls shows that the host is asked once at most, and not at all when the saved
    // choice is valid.
    int asked = 0;
    const int lang = languageAtStart(c.setlang, [&] {
      ++asked;
      return c.hostAnswer;
    });
    EXPECT_EQ(lang, c.expected) << "SETLANG " << c.setlang << " host " << c.hostAnswer;
    EXPECT_EQ(asked, c.asksHost ? 1 : 0) << "SETLANG " << c.setlang;
    // The variant that takes both answers as plain values must follow the same rule as the one
    // that asks through a callback.
    EXPECT_EQ(languageFromAnswers(c.setlang, c.hostAnswer), c.expected);
  }
}

TEST(LanguageButton, FourPressesComeBackAndEachSavesIndexPlusOne) {
  for (int start = 0; start < kLanguageCount; ++start) {
    int lang = start;
    for (int press = 1; press <= 4; ++press) {
      lang = nextLanguage(lang);
      // Starting from index 2 the presses give 3, 0, 1 and 2, so the step after the last language
      // wraps to the first.
      EXPECT_EQ(lang, (start + press) % 4);
      // The saved value is one above the index because 0 in the setting means that no language was
      // ever chosen; saving English as 0 would make the next start ask the host again.
      EXPECT_EQ(setlangValue(lang), lang + 1);
      // What is saved is read back as the same language at the next start.
      EXPECT_EQ(languageFromAnswers(setlangValue(lang), 1), lang);
    }
    EXPECT_EQ(lang, start);
  }
  EXPECT_EQ(nextLanguage(kEnglish), kSimplifiedChinese);
  EXPECT_EQ(nextLanguage(kSimplifiedChinese), kJapanese);
  EXPECT_EQ(nextLanguage(kJapanese), kTraditionalChinese);
  EXPECT_EQ(nextLanguage(kTraditionalChinese), kEnglish);
}

TEST(LongTextTable, TraditionalChineseReadsTheChineseTable) {
  EXPECT_EQ(longTextTable(kEnglish), kEnglishTable);
  EXPECT_EQ(longTextTable(kSimplifiedChinese), kChineseTable);
  EXPECT_EQ(longTextTable(kJapanese), kJapaneseTable);
  // There are four languages but three tables of long texts, so a language index must go through
  // longTextTable() before it can select a table.
  EXPECT_EQ(longTextTable(kTraditionalChinese), kChineseTable);
  EXPECT_EQ(longTextTable(4), kEnglishTable);
  EXPECT_EQ(longTextTable(-1), kEnglishTable);
}

TEST(LanguageResources, FontsAndImagesPerLanguage) {
  EXPECT_EQ(resources(kEnglish).font, "jp.ttf");
  EXPECT_EQ(resources(kSimplifiedChinese).font, "cn.ttf");
  EXPECT_EQ(resources(kJapanese).font, "jp.ttf");
  EXPECT_EQ(resources(kTraditionalChinese).font, "cntw.ttf");

  EXPECT_EQ(resources(kEnglish).easy, "easyb.png");
  EXPECT_EQ(resources(kEnglish).hint, "hintb1.png");
  EXPECT_EQ(resources(kSimplifiedChinese).classic, "classicb1.png");
  EXPECT_EQ(resources(kJapanese).time, "timeb2.png");
  // Traditional Chinese shares the group images of Japanese but has its own mode images.
  EXPECT_EQ(resources(kTraditionalChinese).ultra, "ultrab2.png");
  EXPECT_EQ(resources(kTraditionalChinese).classic, "classicb3.png");
  EXPECT_EQ(resources(kTraditionalChinese).time, "timeb3.png");
  EXPECT_EQ(resources(kTraditionalChinese).hint, "hintb4.png");
  // The button image is numbered like the saved setting, from 1: index 0 has "lang1.png" and index
  // 3 has "lang4.png".
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    EXPECT_EQ(resources(lang).setlang, lang + 1);
    EXPECT_EQ(resources(lang).languageButton, "lang" + std::to_string(lang + 1) + ".png");
  }
  // Out-of-range values get English rather than reading past the table.
  EXPECT_EQ(&resources(9), &resources(kEnglish));
  // Comparing addresses shows that the English entry itself is returned, not another entry that
  // happens to hold equal values.
  EXPECT_EQ(&resources(-1), &resources(kEnglish));
}

TEST(LanguageResources, CreditsLabelPerLanguage) {
  // The spaces after the line break belong to the text and indent the second line; their number
  // differs between languages.
  EXPECT_EQ(resources(kEnglish).credits, "Indie Game Dev:\n    Dorvash");
  EXPECT_EQ(resources(kEnglish).creditsFont, "Nanami-ExtraLight.otf");
  EXPECT_EQ(resources(kEnglish).creditsSize, 60);
  EXPECT_EQ(resources(kSimplifiedChinese).credits, "独立游戏开发者:\n  Dorvash");
  EXPECT_EQ(resources(kSimplifiedChinese).creditsSize, 54);
  EXPECT_EQ(resources(kJapanese).credits, "インディー開発者:\n     Dorvash");
  EXPECT_EQ(resources(kJapanese).creditsFont, "jp.ttf");
  EXPECT_EQ(resources(kJapanese).creditsSize, 50);
  // The two Chinese entries share the wording of the credits but not the font, so a change to the
  // text has to suit both fonts.
  EXPECT_EQ(resources(kTraditionalChinese).credits, resources(kSimplifiedChinese).credits);
  EXPECT_EQ(resources(kTraditionalChinese).creditsFont, "cntw.ttf");
}

TEST(LogoPieces, CountAndNamesPerLanguage) {
  EXPECT_EQ(resources(kEnglish).logoPieces, 16);
  EXPECT_EQ(resources(kSimplifiedChinese).logoPieces, 22);
  EXPECT_EQ(resources(kJapanese).logoPieces, 12);
  EXPECT_EQ(resources(kTraditionalChinese).logoPieces, 23);
  // The name joins "p", the language number from 1 and the piece number: language 1 and piece 2
  // give "p12.png", language 4 and piece 23 give "p423.png". Pieces count from 1, so 23 is the
  // last of the 23 Traditional Chinese ones.
  EXPECT_EQ(logoPieceImage(kEnglish, 2), "p12.png");
  EXPECT_EQ(logoPieceImage(kTraditionalChinese, 23), "p423.png");
}

}  // namespace
}  // namespace texts
