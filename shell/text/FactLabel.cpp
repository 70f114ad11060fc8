#include "shell/text/FactLabel.h"

#include "shell/text/Language.h"
#include "shell/text/Utf8.h"

namespace texts {

FactLabelLayout factLabelLayout(int lang, std::string_view text) {
  const std::size_t n = characterCount(text);
  if (lang == kSimplifiedChinese || lang == kTraditionalChinese || lang == kJapanese) {
    const std::size_t middle = lang == kJapanese ? 40 : 35;
    const int line = n < 25 ? 120 : n < middle ? 100 : 80;
    return {resources(lang).font, 60, 600, 600, line};
  }
  // English, and any value outside the four, which reads the English table.
  const int middle = isLanguage(lang) ? 100 : 80;
  const int line = n < 40 ? 120 : n < 86 ? middle : 70;
  return {resources(kEnglish).font, 60, 700, 600, line};
}

}  // namespace texts
