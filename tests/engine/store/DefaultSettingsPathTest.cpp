/*
 * Checks which settings path is chosen from the XDG data folder and the home folder, first with
 * both passed as arguments, then with the variable set in the real environment and put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/store/DefaultSettingsPath.h"

namespace qe {
namespace {

TEST(DefaultSettingsPath, PrefersAnAbsoluteXdgDataHomeThenTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/qarnel/settings"},
      {nullptr, "/home/p", "/home/p/.local/share/qarnel/settings"},
      {"", "/home/p", "/home/p/.local/share/qarnel/settings"},
      {"relative/dir", "/home/p", "/home/p/.local/share/qarnel/settings"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settingsPathFrom(c.xdg, c.home), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(DefaultSettingsPath, ReadsTheEnvironment) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(defaultSettingsPath(), std::filesystem::path("/tmp/xdg-test/qarnel/settings"));
  if (old) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace qe
