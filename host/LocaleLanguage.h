#pragma once
// The device language of a desktop, read from the POSIX locale the way programs do: LC_ALL
// first, then LC_MESSAGES, then LANG (an empty variable counts as unset).

#include <functional>
#include <string>
#include <string_view>

namespace host {

// The language answer of "checklang" for a locale name such as "zh_TW.UTF-8": 4 Traditional
// Chinese (Taiwan, Hong Kong, Macau, or any "Hant" script), 2 other Chinese, 3 Japanese,
// 1 anything else ("C", "POSIX", empty, every other language).
int languageFromLocale(std::string_view locale);

// The locale whose messages the user reads. `getenv` looks a variable up (nullptr when unset);
// the default reads the process environment.
using EnvLookup = std::function<const char*(const char*)>;
std::string messagesLocale(const EnvLookup& getenv);
std::string messagesLocale();

}  // namespace host
