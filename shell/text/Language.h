#pragma once
// The four interface languages, what changes with them, and how the language is chosen.
//
// The language index is 0 English, 1 Simplified Chinese, 2 Japanese, 3 Traditional Chinese. The
// plain setting "SETLANG" holds index + 1, or 0 while the player has never pressed the language
// button. Traditional Chinese has its own fonts and images but reads the Chinese long texts.

#include <string>
#include <string_view>

namespace texts {

enum Language : int {
  kEnglish = 0,
  kSimplifiedChinese = 1,
  kJapanese = 2,
  kTraditionalChinese = 3,
};
inline constexpr int kLanguageCount = 4;

// The long-text tables: descriptions and facts exist in three versions.
enum LongTextTable : int { kEnglishTable = 0, kChineseTable = 1, kJapaneseTable = 2 };
inline constexpr int kLongTextTableCount = 3;

bool isLanguage(int lang);

// The long-text table a language reads; Traditional Chinese reads the Chinese one and any value
// outside the four reads English.
int longTextTable(int lang);

// The language index at start-up: "SETLANG" - 1 when the player chose one, otherwise the host's
// "checklang" answer - 1. An answer outside 1..4 (a damaged setting, an unknown device
// language) falls through to the next source and finally to English. The host is asked only
// when "SETLANG" holds no choice, so it is passed as a call-back returning its answer.
template <typename AskHost>
int languageAtStart(int setlang, AskHost&& askHost);
int languageFromAnswers(int setlang, int hostAnswer);  // the same, with the host's answer given

// The language the language button switches to: English, Simplified Chinese, Japanese,
// Traditional Chinese, then English again.
int nextLanguage(int lang);
// The value saved as "SETLANG" for a language.
int setlangValue(int lang);

// The images and fonts that change with the language.
struct LanguageResources {
  int setlang;                      // "SETLANG" value, index + 1
  std::string_view name;            // the language's own name, for logs and tools
  std::string_view font;            // font of its texts and labels
  std::string_view languageButton;  // image of the language button on the tips book cover
  // Title-screen and hint-panel images: easy, normal, hard, ultra, classic, time, hint.
  std::string_view easy, normal, hard, ultra, classic, time, hint;
  int logoPieces;                   // number of logo piece images "p<lang+1><k>.png"
  std::string_view credits;         // the credits label on the tips book's cover
  std::string_view creditsFont;
  int creditsSize;
};

// The resources of a language; any value outside the four gets English's.
const LanguageResources& resources(int lang);

// The file name of logo piece k (1-based) of a language, e.g. "p12.png" for English's second.
std::string logoPieceImage(int lang, int piece);

template <typename AskHost>
int languageAtStart(int setlang, AskHost&& askHost) {
  if (setlang >= 1 && setlang <= kLanguageCount) return setlang - 1;
  return languageFromAnswers(0, askHost());
}

}  // namespace texts
