/*
 * Maps a language index to its long-text table, its saved setting and its row of images and fonts.
 * The rows of kResources stand in the order of Language, because resources() indexes them
 * directly. Values outside the four languages end up as English throughout, so callers can pass an
 * unchecked index.
 */
#include "shell/text/Language.h"

#include <array>

namespace texts {

namespace {

// Traditional Chinese has its own classic, time and hint images but shares the easy to ultra
// images of Japanese.
constexpr std::array<LanguageResources, kLanguageCount> kResources{{
    {1, "English", "jp.ttf", "lang1.png", "easyb.png", "normalb.png", "hardb.png", "ultrab.png",
     "classicb.png", "timeb.png", "hintb1.png", 16, "Indie Game Dev:\n    Dorvash",
     "Nanami-ExtraLight.otf", 60},
    {2, "简体中文", "cn.ttf", "lang2.png", "easyb1.png", "normalb1.png", "hardb1.png",
     "ultrab1.png", "classicb1.png", "timeb1.png", "hintb2.png", 22, "独立游戏开发者:\n  Dorvash",
     "cn.ttf", 54},
    {3, "日本語", "jp.ttf", "lang3.png", "easyb2.png", "normalb2.png", "hardb2.png",
     "ultrab2.png", "classicb2.png", "timeb2.png", "hintb3.png", 12,
     "インディー開発者:\n     Dorvash", "jp.ttf", 50},
    {4, "繁體中文", "cntw.ttf", "lang4.png", "easyb2.png", "normalb2.png", "hardb2.png",
     "ultrab2.png", "classicb3.png", "timeb3.png", "hintb4.png", 23, "独立游戏开发者:\n  Dorvash",
     "cntw.ttf", 54},
}};

}  // namespace

bool isLanguage(int lang) { return lang >= 0 && lang < kLanguageCount; }

int longTextTable(int lang) {
  switch (lang) {
    case kSimplifiedChinese:
    case kTraditionalChinese:
      return kChineseTable;
    case kJapanese:
      return kJapaneseTable;
    default:
      return kEnglishTable;
  }
}

// The arguments are 1-based and the result is 0-based: (0, 3) gives 2, Japanese, while (7, 0)
// gives English.
int languageFromAnswers(int setlang, int hostAnswer) {
  if (setlang >= 1 && setlang <= kLanguageCount) return setlang - 1;
  if (hostAnswer >= 1 && hostAnswer <= kLanguageCount) return hostAnswer - 1;
  return kEnglish;
}

// The remainder wraps the last language round: 3 becomes 4 % 4 = 0.
int nextLanguage(int lang) { return isLanguage(lang) ? (lang + 1) % kLanguageCount : kEnglish; }

// The result is never 0, so a saved language always counts as a choice at the next start.
int setlangValue(int lang) { return (isLanguage(lang) ? lang : kEnglish) + 1; }

const LanguageResources& resources(int lang) {
  return kResources[static_cast<std::size_t>(isLanguage(lang) ? lang : kEnglish)];
}

// The number in the name is the row's setlang, not the index: language 3 with piece 23 gives
// "p423.png".
std::string logoPieceImage(int lang, int piece) {
  const LanguageResources& res = resources(lang);
  std::string name("p");
  name.append(std::to_string(res.setlang)).append(std::to_string(piece)).append(".png");
  return name;
}

}  // namespace texts
