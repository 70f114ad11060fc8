// The page's address chooses the level and the language; anything it cannot use is named in
// the page's notice and the default stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/web/WebOptions.h"

namespace {

// Runs web::parsePageOptions over a table of page addresses. Level and language are judged apart:
// a refused level becomes 0 while a good language stands, and an unknown language gives way to the
// browser's while level 5 stands. Both put a text in the error, but a browser number out of range
// turns into 1 without one.
struct Case {
  const char* name;
  std::string level, lang;
  int browser;
  int wantLevel, wantLanguage;
  bool wantError;
};

TEST(WebOptionsTest, LevelAndLanguageFromTheAddress) {
  const std::vector<Case> cases = {
      {"nothing asked: the title screen, the browser's language", "", "", 3, 0, 3, false},
      {"a level and a language", "83", "tw", 1, 83, 4, false},
      {"the last level", "160", "cn", 1, 160, 2, false},
      {"lang overrides the browser", "", "en", 3, 0, 1, false},
      {"level 0 is refused", "0", "", 1, 0, 1, true},
      {"level 161 is refused", "161", "", 1, 0, 1, true},
      {"a level that is not a number", "12abc", "ja", 1, 0, 3, true},
      {"an unknown language keeps the browser's", "5", "fr", 2, 5, 2, true},
      {"a browser answer out of range reads English", "", "", 9, 0, 1, false},
  };
  for (const Case& c : cases) {
    const web::PageOptions o = web::parsePageOptions(c.level, c.lang, c.browser);
    EXPECT_EQ(o.level, c.wantLevel) << c.name;
    EXPECT_EQ(o.language, c.wantLanguage) << c.name;
    // Only whether there is an error is compared; its wording is printed when the check fails.
    EXPECT_EQ(!o.error.empty(), c.wantError) << c.name << ": " << o.error;
  }
}

}  // namespace
