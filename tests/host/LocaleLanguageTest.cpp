// The desktop's device language: which locale gives which "checklang" answer, and which
// variable wins.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/LocaleLanguage.h"

namespace host {
namespace {

TEST(LocaleLanguage, TableOfLocales) {
  const struct {
    const char* locale;
    int language;
  } cases[] = {
      {"zh_TW.UTF-8", 4}, {"zh_HK", 4},       {"zh_MO.UTF-8", 4}, {"zh-Hant-TW", 4},
      {"zh_Hant", 4},     {"zh_CN.UTF-8", 2}, {"zh_SG", 2},       {"zh", 2},
      {"zh_CN.GB2312", 2}, {"ZH_tw", 4},      {"ja_JP.UTF-8", 3}, {"ja", 3},
      {"en_US.UTF-8", 1}, {"de_DE@euro", 1},  {"C", 1},           {"POSIX", 1},
      {"C.UTF-8", 1},     {"", 1},            {"jam_JM", 1},      {"zhx", 1},
      {"ko_KR.UTF-8", 1}, {"en_TW", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(LocaleLanguage, LcAllThenLcMessagesThenLang) {
  std::map<std::string, std::string> env;
  const EnvLookup lookup = [&env](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(messagesLocale(lookup), "");
  env["LANG"] = "ja_JP.UTF-8";
  EXPECT_EQ(messagesLocale(lookup), "ja_JP.UTF-8");
  env["LC_MESSAGES"] = "zh_TW.UTF-8";
  EXPECT_EQ(messagesLocale(lookup), "zh_TW.UTF-8");
  env["LC_ALL"] = "";  // set but empty counts as unset
  EXPECT_EQ(messagesLocale(lookup), "zh_TW.UTF-8");
  env["LC_ALL"] = "zh_CN.UTF-8";
  EXPECT_EQ(languageFromLocale(messagesLocale(lookup)), 2);
}

}  // namespace
}  // namespace host
