// The daily bonus on the game scene: the check at every start, the five-day cycle, the guard
// against a clock set back, the grant, the doubling video and the skip button.

#include <gtest/gtest.h>

#include <climits>

#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/decorations/DecorationShop.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "shell/host/HostStatus.h"
#include "shell/settings/SavedKeys.h"
#include "tests/economy/EconomyRunner.h"

namespace {

using economytest::CalendarDate;
using economytest::EconomyRunner;
using economytest::grantedOn;
namespace keys = settings::keys;

constexpr CalendarDate kDay{2024, 2, 28};
constexpr CalendarDate kNext{2024, 2, 29};

auto newPlayer(int units = 0) { return flowtest::player(0, units); }

TEST(DailyBonus, TheFirstStartPaysDayOneOneSecondAfterThePanelOpens) {
  EconomyRunner s(kDay, 5000, newPlayer());
  const double opened = s.runner.now() - 1.0 / 60;
  ASSERT_TRUE(s.dailyOpen());
  DailyPanel& panel = s.panel();
  EXPECT_TRUE(panel.content()->isVisible());
  EXPECT_LT(panel.content()->getPositionX(), 0);  // sliding in from the left
  EXPECT_EQ(panel.title()->getString(), "Daily Bonus");
  EXPECT_EQ(s.coins(), 0);

  s.runner.runUntil(opened + 1.05);
  EXPECT_FLOAT_EQ(panel.content()->getPositionX(), 0);
  // Paid at the grant, before any coin has flown: a game killed now keeps them.
  EXPECT_EQ(s.coins(), 10);
  EXPECT_EQ(s.collected(), 1);
  EXPECT_EQ(s.cheats(), 0);
  EXPECT_EQ(s.enciphered(keys::kLYear), 2024);
  EXPECT_EQ(s.enciphered(keys::kLMon), 2);
  EXPECT_EQ(s.enciphered(keys::kLDay), 28);
  EXPECT_EQ(s.enciphered(keys::kTDay), 29);
  EXPECT_EQ(s.tomorrow(), "20240229");
  EXPECT_EQ(s.enciphered(keys::kSystemUptime), 5000);
  ASSERT_NE(panel.checkMark(1), nullptr);
  EXPECT_EQ(panel.checkMark(1)->getTag(), tags::kDailyCheckFirst);
  EXPECT_FALSE(panel.skipButton()->isEnabled());
  EXPECT_EQ(panel.content()->getChildByTag(tags::kDailyMenu)->getChildByTag(tags::kDailySkip),
            panel.skipButton());

  const double granted = opened + 1;
  s.runner.runUntil(granted + 2.2);
  EXPECT_FALSE(panel.skipButton()->isEnabled());
  EXPECT_EQ(s.playedAt("stamp.mp3", granted).size(), 1u);
  EXPECT_NEAR(s.playedAt("stamp.mp3", granted).at(0), 2.1, 0.04);
  EXPECT_EQ(panel.checkMark(1)->getOpacity(), 255);
  EXPECT_EQ(panel.coinLabel()->getString(), "100");
  s.runner.runUntil(granted + 2.45);
  EXPECT_FALSE(panel.skipButton()->isEnabled());
  s.runner.runUntil(granted + 2.55);
  EXPECT_TRUE(panel.skipButton()->isEnabled());
  EXPECT_TRUE(panel.doubleButton()->isEnabled());

  s.skipDaily();
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_FALSE(panel.content()->isVisible());
  EXPECT_EQ(s.scene->calls.callbutton.back(), 3);
  EXPECT_EQ(s.scene->calls.analytics.back(), "DailyDoubleCoin:NO:Clicked:1:Days");
}

// Day 1 to day 5 on five days in a row, then day 1 again; a missed day starts over.
TEST(DailyBonus, TheCyclePaysFiveGrowingDaysThenStartsAgain) {
  EconomyRunner s(kDay, 5000, newPlayer());
  s.runner.advance(3.6);
  s.skipDaily();
  const struct {
    CalendarDate today;
    int units;
    int collected;  // afterwards
  } days[] = {
      {{2024, 2, 29}, 30, 2}, {{2024, 3, 1}, 50, 3}, {{2024, 3, 2}, 70, 4},
      {{2024, 3, 3}, 100, 0}, {{2024, 3, 4}, 10, 1},  // day 5, then day 1
      {{2024, 3, 5}, 30, 2},  {{2024, 3, 7}, 10, 1},  // 6 March missed
  };
  int uptime = 5000;
  for (const auto& d : days) {
    uptime += 2000;
    EXPECT_EQ(s.collectDay(d.today, uptime), d.units) << daily::dateText(d.today);
    EXPECT_EQ(s.collected(), d.collected) << daily::dateText(d.today);
    EXPECT_EQ(s.tomorrow(), daily::dateText(daily::nextDay(d.today)));
  }
}

TEST(DailyBonus, ASecondStartOnTheSameDayGivesNothing) {
  EconomyRunner s(kDay, 5000, newPlayer());
  s.runner.advance(3.6);
  s.skipDaily();
  EXPECT_EQ(s.collectDay(kDay, 90000), 0);
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_EQ(s.scene->calls.callbutton.back(), 3);  // the main menu as usual
  EXPECT_EQ(s.coins(), 10);
}

// A second bonus needs the uptime to have moved by 1800 s since the last, or the device to have
// restarted (a count below the saved one); uptimes are compared without overflow.
TEST(DailyBonus, TheUptimeGuardPassesAfterHalfAnHourOrARestart) {
  const struct {
    int saved, now;
    bool paid;
  } cases[] = {
      {10000, 11799, false}, {10000, 11800, true}, {10000, 500, true}, {10000, 9999, true},
      {10000, 10000, false}, {-2147483000, 2147483000, true}, {INT_MIN, INT_MAX, true},
      {0, 1799, false},
  };
  for (const auto& c : cases) {
    EconomyRunner s(kNext, c.now, grantedOn(kDay, 1, c.saved));
    EXPECT_EQ(s.dailyOpen(), c.paid) << c.saved << " -> " << c.now;
    s.runner.advance(1.1);
    EXPECT_EQ(s.coins(), c.paid ? 30 : 0) << c.saved << " -> " << c.now;
  }
}

// Setting the clock back counts a cheat (a missing count reads 0) and moves the last bonus day
// to today; the second time ends the bonus for good.
TEST(DailyBonus, TheClockSetBackTwiceEndsTheBonusForGood) {
  EconomyRunner s(CalendarDate{2024, 3, 9}, 90000, grantedOn({2024, 3, 10}, 2, 1000));
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_EQ(s.cheats(), 1);
  EXPECT_EQ(s.enciphered(keys::kLDay), 9);
  EXPECT_EQ(s.tomorrow(), "20240310");

  s.startAgain({2024, 3, 8}, 190000);
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_EQ(s.cheats(), 2);

  for (const CalendarDate later : {CalendarDate{2024, 3, 9}, CalendarDate{2024, 5, 1}}) {
    EXPECT_EQ(s.collectDay(later, 900000), 0) << daily::dateText(later);
  }
  EXPECT_EQ(s.cheats(), 2);
}

TEST(DailyBonus, OnceIsForgivenTheBonusGoesOn) {
  EconomyRunner s(CalendarDate{2024, 3, 9}, 90000, grantedOn({2024, 3, 10}, 2, 1000));
  ASSERT_EQ(s.cheats(), 1);
  // The last bonus day is now 9 March: the 10th continues the cycle.
  EXPECT_EQ(s.collectDay({2024, 3, 10}, 190000), 50);
}

TEST(DailyBonus, ADeviceThatCannotTellTheDateGetsNoBonus) {
  EconomyRunner s(std::nullopt, 5000, newPlayer());
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_EQ(s.scene->calls.callbutton, (std::vector<int>{3}));
  EXPECT_EQ(s.enciphered(keys::kTYear), 0);
}

// With no bonus due, a player with 1000 coins gets the shop opened once; 990 coins do not.
TEST(DailyBonus, NoBonusDueOpensTheShopOnceAtAThousandCoins) {
  for (const int units : {99, 100}) {
    EconomyRunner s(kDay, 100, grantedOn(kDay, 1, 0, units));
    EXPECT_FALSE(s.dailyOpen());
    const bool opened = s.scene->decorations.shop && s.scene->decorations.shop->isOpen();
    EXPECT_EQ(opened, units >= 100) << units;
    EXPECT_EQ(s.enciphered(keys::kIsZsOpened) == keys::kZsOpenedMarker, units >= 100);
    if (!opened) continue;
    s.runner.advance(0.7);
    s.scene->callclosezs();
    s.runner.advance(0.6);
    s.startAgain(kDay, 200);
    EXPECT_FALSE(s.scene->decorations.shop->isOpen());  // at most once
  }
}

// The doubling video pays the day once more, and the panel closes 3 s later.
TEST(DailyBonus, TheDoublingVideoPaysTheDayOnceMore) {
  EconomyRunner s(kNext, 9000, grantedOn(kDay, 3, 1000, 5));
  s.runner.advance(3.6);
  ASSERT_EQ(s.coins(), 5 + 70);
  s.host.onCall("showreward", [](host::FakeHost& h) {
    h.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  });
  s.scene->calldoublecoin();
  EXPECT_EQ(s.scene->getrewardnumber(), static_cast<int>(RewardKind::DailyDouble));
  EXPECT_FALSE(s.panel().skipButton()->isEnabled());
  EXPECT_EQ(s.scene->calls.analytics.back(), "DailyDoubleCoin:YES:Clicked:4:Days");
  s.runner.advance(0.1);
  EXPECT_EQ(s.coins(), 5 + 140);
  s.scene->calldoublecoin();  // a second press pays nothing more
  s.scene->getstatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.advance(2.75);
  EXPECT_FALSE(s.panel().isClosing());
  s.runner.advance(0.3);
  EXPECT_TRUE(s.panel().isClosing());
  s.runner.advance(0.7);
  EXPECT_FALSE(s.dailyOpen());
  EXPECT_EQ(s.coins(), 5 + 140);
  EXPECT_EQ(s.hostCalls("showreward"), 1);
  EXPECT_EQ(s.collected(), 4);
}

// A video closed early, one the host cannot play, or none ready: nothing more is paid and the
// player can still close the panel.
TEST(DailyBonus, ADoublingVideoThatDoesNotPayLeavesThePanelOpenWithSkip) {
  enum class Way { ClosedEarly, NoShowMethod, NoVideoMethods, NotReady };
  for (const Way way : {Way::ClosedEarly, Way::NoShowMethod, Way::NoVideoMethods, Way::NotReady}) {
    EconomyRunner s(kNext, 9000, grantedOn(kDay, 0, 1000));
    s.runner.advance(3.6);
    ASSERT_EQ(s.coins(), 10);
    const double t = s.runner.now();
    if (way == Way::ClosedEarly) {
      s.host.onCall("showreward", [](host::FakeHost& h) {
        h.queueStatus(static_cast<int>(HostStatus::AdClosed));
      });
    } else if (way == Way::NoShowMethod) {
      s.host.removeMethod("showreward");
    } else if (way == Way::NoVideoMethods) {
      s.host.removeAdMethods();
    } else {
      s.host.setAnswer(host::methods::kGetReward, false);
    }
    s.scene->calldoublecoin();
    s.runner.advance(0.2);
    const int w = static_cast<int>(way);
    EXPECT_EQ(s.scene->getrewardnumber(), 0) << w;
    EXPECT_TRUE(s.dailyOpen()) << w;
    EXPECT_TRUE(s.panel().skipButton()->isEnabled()) << w;
    EXPECT_EQ(!s.playedAt("popout2.mp3", t).empty(), way == Way::NotReady) << w;
    s.scene->getstatus(static_cast<int>(HostStatus::VideoPlayed));  // a stray call back
    s.runner.advance(3.2);
    EXPECT_EQ(s.coins(), 10) << w;
    EXPECT_TRUE(s.dailyOpen()) << w;
    s.skipDaily();
    EXPECT_FALSE(s.dailyOpen()) << w;
  }
}

// Skip pressed again while the panel slides away does nothing: one sound, one return to the
// main menu, and the panel waits at its place for the next day.
TEST(DailyBonus, SkipIgnoresASecondTapWhileThePanelSlides) {
  EconomyRunner s(kDay, 5000, newPlayer());
  s.runner.advance(3.6);
  const double t = s.runner.now();
  const std::size_t menus = s.scene->calls.callbutton.size();
  s.scene->quitdaily();
  s.runner.advance(0.3);
  s.scene->quitdaily();
  s.scene->calldoublecoin();
  s.runner.advance(0.5);
  EXPECT_EQ(s.playedAt("popout.mp3", t).size(), 1u);
  EXPECT_EQ(s.scene->calls.callbutton.size(), menus + 1);
  EXPECT_FALSE(s.panel().content()->isVisible());
  EXPECT_FLOAT_EQ(s.panel().content()->getPositionX(), -DailyPanel::kSlide);
  EXPECT_EQ(s.hostCalls("showreward"), 0);
}

// Days already collected show tinted with their check marks when the panel opens.
TEST(DailyBonus, CollectedDaysShowTheirCheckMarks) {
  EconomyRunner s(kNext, 9000, grantedOn(kDay, 2, 1000));
  DailyPanel& panel = s.panel();
  for (int d = 1; d <= 5; ++d) {
    EXPECT_EQ(panel.checkMark(d) != nullptr, d <= 2) << d;
    EXPECT_EQ(panel.tile(d)->getColor().r, d <= 2 ? 220 : 255) << d;
  }
  s.runner.advance(3.1);  // the grant at 1 s; the tile greys from 2 s to 3 s
  EXPECT_NE(panel.checkMark(3), nullptr);
  EXPECT_EQ(panel.tile(3)->getColor().r, 220);
}

}  // namespace

namespace {

// With no video ready when the panel opens, the doubling button is grey until the poll (every
// 0.5 s) finds one.
TEST(DailyBonus, TheDoublingButtonLightsUpWhenAVideoBecomesReady) {
  EconomyRunner s(kNext, 9000, grantedOn(kDay, 0, 1000));
  s.runner.advance(3.6);
  s.skipDaily();
  s.host.setAnswer(host::methods::kGetReward, false);
  s.startAgain({2024, 3, 1}, 90000);
  ASSERT_TRUE(s.dailyOpen());
  s.runner.advance(3.6);  // the buttons awake after the grant
  ASSERT_TRUE(s.panel().doubleButton()->isEnabled());
  EXPECT_EQ(s.panel().doubleButton()->getColor().r, 150);
  s.host.setAnswer(host::methods::kGetReward, true);
  s.runner.advance(0.55);
  EXPECT_EQ(s.panel().doubleButton()->getColor().r, 255);
}

}  // namespace
