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
  EXPECT_EQ(desktopHostFlags().size(), 9u);
  for (const HostFlag& f : desktopHostFlags()) {
    DesktopHostOptions fresh;
    const char* value = f.valueName.empty() ? "" : f.name == "--today" ? "2024-02-29" : "1";
    EXPECT_EQ(applyDesktopHostFlag(fresh, f.name, value), "") << f.name;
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

// The day and the uptime the game reads: real calendar days only, and uptimes an int holds.
TEST(DesktopHostFlags, TodayAndUptimeTakeOnlyWellFormedValues) {
  DesktopHostOptions o;
  EXPECT_EQ(applyDesktopHostFlag(o, "--today", "2024-02-29"), "");
  EXPECT_EQ(o.today, (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(applyDesktopHostFlag(o, "--uptime", "2147483647"), "");
  EXPECT_EQ(o.uptimeSeconds, 2147483647);
  EXPECT_EQ(applyDesktopHostFlag(o, "--uptime", "0"), "");
  EXPECT_EQ(o.uptimeSeconds, 0);

  const struct {
    const char* flag;
    const char* value;
  } bad[] = {
      {"--today", ""},           {"--today", "2023-02-29"}, {"--today", "2024-13-01"},
      {"--today", "2024-04-31"}, {"--today", "2024-00-10"}, {"--today", "0000-01-01"},
      {"--today", "2024-1-05"},  {"--today", "2024/01/05"}, {"--today", "20240105"},
      {"--today", "2024-01-05x"}, {"--today", "+024-01-05"}, {"--today", "2024-01- 5"},
      {"--uptime", ""},          {"--uptime", "-1"},        {"--uptime", "2147483648"},
      {"--uptime", "1.5"},       {"--uptime", "+5"},        {"--uptime", "12s"},
  };
  for (const auto& c : bad) {
    DesktopHostOptions fresh;
    const std::string e = applyDesktopHostFlag(fresh, c.flag, c.value);
    EXPECT_NE(e.find(c.flag), std::string::npos) << c.flag << " '" << c.value << "': " << e;
    EXPECT_FALSE(fresh.today) << c.value;
    EXPECT_FALSE(fresh.uptimeSeconds) << c.value;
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
