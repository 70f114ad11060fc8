/*
 * Turns a POSIX locale name into the game's language number. One half finds the name, taking the
 * first variable that is set and not empty; the other cuts it to lower-case parts joined by '_'
 * and decides by the first part, looking at the rest only for Chinese.
 */
#include "host/LocaleLanguage.h"

#include <cstdlib>

namespace host {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The locale up to its encoding or modifier ("zh_TW.UTF-8@x" -> "zh_tw"), lower case, with
// '-' written as '_' so "zh-Hant-TW" reads like "zh_hant_tw".
std::string normalised(std::string_view locale) {
  std::string out;
  for (char c : locale) {
    if (c == '.' || c == '@') break;
    out.push_back(c == '-' ? '_' : lower(c));
  }
  return out;
}

// Compares whole parts, so "tw" is found in "zh_hant_tw" but not inside a longer part.
bool hasPart(std::string_view locale, std::string_view part) {
  std::size_t start = 0;
  while (start <= locale.size()) {
    const std::size_t end = locale.find('_', start);
    const std::string_view piece =
        locale.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (piece == part) return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

int languageFromLocale(std::string_view locale) {
  const std::string l = normalised(locale);
  const std::string_view language = std::string_view(l).substr(0, l.find('_'));
  if (language == "zh") {
    // Script or region alone is enough: "zh-Hant" gives 4, while "zh_CN.UTF-8" becomes "zh_cn",
    // matches none of these and gives 2.
    const bool traditional =
        hasPart(l, "tw") || hasPart(l, "hk") || hasPart(l, "mo") || hasPart(l, "hant");
    return traditional ? 4 : 2;
  }
  if (language == "ja") return 3;
  return 1;
}

std::string messagesLocale(const EnvLookup& getenv) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value && *value) return value;
  }
  return {};
}

std::string messagesLocale() {
  return messagesLocale([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace host
