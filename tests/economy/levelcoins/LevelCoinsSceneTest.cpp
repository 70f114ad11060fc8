// The level coins of a three-star win on the game scene: the button and its roulette, the
// multipliers it lands on, and the coins its video (or the free first offer) pays.

#include <gtest/gtest.h>

#include <string>

#include "board/Random.h"
#include "economy/levelcoins/Multiplier.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "host/FakeHost.h"
#include "shell/host/HostStatus.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;

constexpr double kButtonAt = 1.9;     // after the win
constexpr double kRouletteAt = 2.4;
constexpr double kRouletteEnd = 4.2;

// A returning player who has taken the free first offer long ago.
auto coinPlayer(int clear, int coins = 0) {
  return [clear, coins](qe::SettingsStore& store) {
    flowtest::player(clear, coins)(store);
    settings::setEncipheredInt(&store, settings::keys::kIsFirstClickRewardAds, 999);
  };
}

bool near(double a, double b) { return std::abs(a - b) < 0.034; }

std::string offer(int n) { return "+ 20 \u00d7 " + std::to_string(n); }

// Every finished video reports "played" at once.
void videosPlayToTheEnd(FlowRunner& s) {
  s.host.onCall("showreward", [](host::FakeHost& h) { h.queueStatus(static_cast<int>(HostStatus::VideoPlayed)); });
}

struct Coins {
  FlowRunner& s;
  qe::MenuItemImage* button() const { return s.scene->levelCoins.button.get(); }
  qe::Label* label() const { return s.scene->levelCoins.label.get(); }
  int n() const { return s.scene->flow.levelCoinMultiplier; }
  void take() { s.runner.tapNode(*button()); s.runner.runFrames(2); }
};

TEST(LevelCoins, TheRouletteSlowsDownAndLandsOnANewMultiplier) {
  seedRandom(11);
  FlowRunner s(coinPlayer(20));
  Coins c{s};
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + kButtonAt - 0.05);
  ASSERT_TRUE(c.button() == nullptr || !c.button()->isVisible());
  s.runner.runUntil(win + kButtonAt + 0.05);
  ASSERT_TRUE(c.button()->isVisible());
  EXPECT_EQ(c.button()->getColor(), (qe::Color3B{255, 255, 255}));
  EXPECT_FALSE(c.label()->isVisible());

  // Ten frames at 0, 0.1, ... 0.6, 0.89, 1.16, 1.53 s, each with its sound, each showing the
  // table's next entry; the last one is N.
  const double frames[10] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.89, 1.16, 1.53};
  std::string shown[10];
  for (int i = 0; i < 10; ++i) {
    s.runner.runUntil(win + kRouletteAt + frames[i] + 0.02);
    EXPECT_TRUE(c.label()->isVisible());
    shown[i] = c.label()->getString();
    EXPECT_EQ(shown[i], offer(levelcoins::shown(s.scene->levelCoins.table, i))) << i;
  }
  EXPECT_EQ(shown[9], offer(c.n()));
  EXPECT_NE(shown[9], shown[8]);
  const std::vector<double> ticks = s.playedAt("randomcoin.mp3", win);
  ASSERT_EQ(ticks.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(near(ticks[static_cast<std::size_t>(i)], kRouletteAt + frames[i])) << i;

  // Home, Restart and the overlay wait for the wheel; a press meanwhile is ignored.
  c.take();
  EXPECT_EQ(s.scene->getrewardnumber(), 0);
  s.runner.runUntil(win + kRouletteEnd - 0.05);
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  EXPECT_FALSE(s.scene->flow.winOverlay);
  s.runner.runUntil(win + kRouletteEnd + 0.05);
  EXPECT_TRUE(s.scene->screens.home->isEnabled());
  EXPECT_TRUE(s.scene->flow.winOverlay);
}

TEST(LevelCoins, MilestonesPayTheirFixedMultiplierOnceAndTheCoinsCountUp) {
  struct Case {
    int level, n;
  };
  for (const Case& k : {Case{20, 15}, Case{40, 20}, Case{160, 30}}) {
    SCOPED_TRACE(k.level);
    seedRandom(3);
    FlowRunner s(coinPlayer(k.level - 1, 5));
    Coins c{s};
    videosPlayToTheEnd(s);
    const std::string flag = settings::keys::firstCoinGetKey(k.level);
    s.startFromSelect(k.level);
    const double win = s.win();
    s.runner.runUntil(win + kRouletteEnd + 0.1);
    EXPECT_EQ(c.label()->getString(), offer(k.n));
    EXPECT_EQ(s.enciphered(flag), 0);  // written when paid, not when shown
    const int before = s.coins();  // with the three-star coins of the win
    c.take();
    const double paid = s.runner.now();
    EXPECT_EQ(s.hostCalls("showreward"), 1);
    EXPECT_EQ(s.coins(), before + 2 * k.n);
    EXPECT_EQ(s.enciphered(flag), 99);
    EXPECT_EQ(s.enciphered(settings::keys::coinLevelKey(k.level)), 999);
    EXPECT_TRUE(s.scene->flow.rewardDoubling);
    s.runner.runUntil(paid + 1.2);
    EXPECT_EQ(s.scene->screens.coinLabel->getString(), std::to_string((before + 2 * k.n) * 10));
    EXPECT_FALSE(s.playedAt("getcoin.mp3", paid - 0.1).empty());

    // The same level won again spins the ordinary wheel.
    s.scene->callregame();
    s.runner.advance(0.5);
    const double again = s.win();
    s.runner.runUntil(again + kRouletteEnd + 0.1);
    EXPECT_LE(c.n(), 10);
    EXPECT_GE(c.n(), 1);
  }
}

TEST(LevelCoins, TheFirstOfferEverIsFreeEvenWithoutAVideoAndTheNextNeedsOne) {
  seedRandom(5);
  FlowRunner s(flowtest::player(20));  // never took an offer
  Coins c{s};
  s.host.setAnswer("getreward", false);
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + kRouletteEnd + 0.1);
  EXPECT_EQ(c.button()->getColor(), (qe::Color3B{255, 255, 255}));
  const int before = s.coins();
  c.take();
  EXPECT_EQ(s.hostCalls("showreward"), 0);
  EXPECT_EQ(s.coins(), before + 2 * c.n());
  EXPECT_EQ(s.enciphered(settings::keys::kIsFirstClickRewardAds), 999);
  EXPECT_EQ(s.scene->calls.analytics.back().rfind("LevelCoin", 0), 0u);

  // The next three-star win, still without a video: a grey button that only says no.
  s.tap();
  s.runner.advance(2.5);
  const double next = s.win();
  s.runner.runUntil(next + kRouletteAt + 0.1);
  EXPECT_EQ(c.button()->getColor(), (qe::Color3B{150, 150, 150}));
  EXPECT_FALSE(s.scene->flow.rouletteRunning);
  const int now = s.coins();
  const double press = s.runner.now();
  c.take();
  EXPECT_EQ(s.playedAt("popout2.mp3", press).size(), 1u);
  EXPECT_EQ(s.coins(), now);
  EXPECT_EQ(s.scene->getrewardnumber(), 0);
}

TEST(LevelCoins, AGreyOfferStandsAtOneAndNeverPaysAnEmptyOrStaleMultiplier) {
  seedRandom(9);
  FlowRunner s(coinPlayer(20));
  Coins c{s};
  videosPlayToTheEnd(s);
  s.host.setAnswer("getreward", false);
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + kRouletteAt + 0.1);
  EXPECT_EQ(c.label()->getString(), offer(1));
  EXPECT_EQ(c.n(), 1);
  // A video becomes ready while the grey offer is shown: it pays 20 coins, no more, no less.
  s.host.setAnswer("getreward", true);
  const int before = s.coins();
  c.take();
  EXPECT_EQ(s.coins(), before + 2);
}

TEST(LevelCoins, EachVideoPaysOnceAndOneThatDoesNotPayLeavesTheOfferOpen) {
  seedRandom(21);
  FlowRunner s(coinPlayer(20));
  Coins c{s};
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + kRouletteEnd + 0.1);
  const int before = s.coins();

  c.take();  // the video is closed before its end
  s.host.queueStatus(static_cast<int>(HostStatus::AdClosed));
  s.runner.runFrames(2);
  EXPECT_EQ(s.coins(), before);
  EXPECT_TRUE(c.button()->isVisible());
  EXPECT_FLOAT_EQ(c.button()->getScale(), 1);

  s.runner.advance(1.1);  // the button wakes after 1 s
  c.take();
  for (int i = 0; i < 2; ++i) s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.runFrames(3);
  EXPECT_EQ(s.coins(), before + 2 * c.n());
  EXPECT_EQ(s.hostCalls("showreward"), 2);
  s.runner.advance(1.1);
  c.take();  // the shrunk button pays nothing more
  s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.runFrames(3);
  EXPECT_EQ(s.coins(), before + 2 * c.n());
}

TEST(LevelCoins, EarlyLevelsCountTheirBoostOnlyWhenItIsPaid) {
  seedRandom(2);
  FlowRunner s(coinPlayer(2));
  Coins c{s};
  videosPlayToTheEnd(s);
  s.startFromSelect(3);
  double win = s.win();
  s.runner.runUntil(win + kRouletteEnd + 0.1);
  EXPECT_GE(c.n(), 8);
  s.tap();  // not taken: no boost used
  EXPECT_EQ(s.enciphered(settings::keys::k9Coins), 0);
  for (int level = 4; level <= 6; ++level) {
    s.runner.advance(2.5);
    win = s.win();
    s.runner.runUntil(win + kRouletteEnd + 0.1);
    ASSERT_EQ(s.scene->board.level, level);
    EXPECT_GE(c.n(), 8) << level;
    EXPECT_LE(c.n(), 10) << level;
    c.take();
    EXPECT_EQ(s.enciphered(settings::keys::k9Coins), level - 3);
    s.tap();
  }
}

TEST(LevelCoins, TheRouletteEndingAfterHomeArmsNothingOnTheMenu) {
  seedRandom(4);
  FlowRunner s(coinPlayer(20));
  s.startFromSelect(11);
  const double win = s.win();
  s.runner.runUntil(win + 2.1);  // Home's 2 s guard is over when the wheel stops
  s.scene->callhome();
  s.runner.runUntil(win + kRouletteEnd + 0.2);
  EXPECT_FALSE(s.scene->flow.rouletteRunning);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  s.tap();
  EXPECT_EQ(s.scene->calls.callnextlevel, 0);
  EXPECT_EQ(s.scene->flow.screen, 0);
  EXPECT_EQ(s.scene->board.level, 11);
}

}  // namespace
