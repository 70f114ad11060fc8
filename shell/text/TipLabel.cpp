/*
 * Picks a tip's font and size by language and byte length; a Chinese or Japanese character usually
 * takes three bytes, so the limits are not character counts.
 */
#include "shell/text/TipLabel.h"

#include "shell/text/Language.h"

namespace texts {

TipLabelStyle tipLabelStyle(int lang, std::string_view text) {
  const std::size_t bytes = text.size();
  switch (lang) {
    case kSimplifiedChinese:
    case kTraditionalChinese:
      return {resources(lang).font, bytes > 200 ? 44 : bytes > 130 ? 48 : 54};
    case kJapanese:
      return {resources(lang).font, bytes > 180 ? 36 : bytes < 101 ? 52 : 44};
    default:  // English, and any value outside the four
      // 118 to 185 bytes inclusive give 46.
      return {resources(kEnglish).font, bytes > 185 ? 40 : bytes < 118 ? 52 : 46};
  }
}

}  // namespace texts
