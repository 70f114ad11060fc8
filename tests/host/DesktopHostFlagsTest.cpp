// The qarnel command's host flags: each reaches its option, a bad value is refused and changes
// nothing.

#include <gtest/gtest.h>

#include "host/DesktopHostFlags.h"

namespace host {
namespace {

TEST(DesktopHostFlags, EachFlagSetsItsOption) {
  DesktopHostOptions o;
  for (const char* f : {"--no-ads", "--no-video", "--no-interstitial", "--no-banner"}) {
    EXPECT_EQ(applyDesktopHostFlag(o, f, ""), "") << f;
  }
  EXPECT_EQ(applyDesktopHostFlag(o, "--banner-delay", "12.5"), "");
  EXPECT_EQ(applyDesktopHostFlag(o, "--video-seconds", "0"), "");
  EXPECT_EQ(applyDesktopHostFlag(o, "--interstitial-seconds", "600"), "");
  EXPECT_FALSE(o.ads);
  EXPECT_FALSE(o.videoReady);
  EXPECT_FALSE(o.interstitialReady);
  EXPECT_FALSE(o.bannerReady);
  EXPECT_EQ(o.bannerDelaySeconds, 12.5);
  EXPECT_EQ(o.videoSeconds, 0);
  EXPECT_EQ(o.interstitialSeconds, 600);
  EXPECT_EQ(desktopHostFlags().size(), 7u);
  for (const HostFlag& f : desktopHostFlags()) {
    DesktopHostOptions fresh;
    EXPECT_EQ(applyDesktopHostFlag(fresh, f.name, f.valueName.empty() ? "" : "1"), "") << f.name;
  }
}

TEST(DesktopHostFlags, BadValuesAreRefusedAndChangeNothing) {
  const struct {
    const char* flag;
    const char* value;
  } cases[] = {
      {"--banner-delay", ""},         {"--banner-delay", "-1"},  {"--banner-delay", "nan"},
      {"--banner-delay", "inf"},      {"--banner-delay", "2s"},  {"--banner-delay", "90000"},
      {"--video-seconds", "1.5"},     {"--video-seconds", "-3"}, {"--video-seconds", "601"},
      {"--video-seconds", "99999999999"}, {"--interstitial-seconds", " 3"},
      {"--interstitial-seconds", ""}, {"--no-such-flag", ""},
  };
  for (const auto& c : cases) {
    DesktopHostOptions o;
    EXPECT_NE(applyDesktopHostFlag(o, c.flag, c.value), "") << c.flag << " " << c.value;
    EXPECT_EQ(o.bannerDelaySeconds, 0);
    EXPECT_EQ(o.videoSeconds, 5);
    EXPECT_EQ(o.interstitialSeconds, 3);
  }
}

TEST(DesktopHostFlags, CommandLanguageNames) {
  EXPECT_EQ(languageAnswer("en"), 1);
  EXPECT_EQ(languageAnswer("zh"), 2);
  EXPECT_EQ(languageAnswer("ja"), 3);
  EXPECT_EQ(languageAnswer("zh-tw"), 4);
  EXPECT_EQ(languageAnswer("fr"), 1);
}

}  // namespace
}  // namespace host
