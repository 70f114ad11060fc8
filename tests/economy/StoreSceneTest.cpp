// The coin store on the game scene: opened from the main menu or over a level, its video that
// pays 100 coins exactly once, and closing.

#include <gtest/gtest.h>

#include "economy/RewardKind.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "shell/host/HostStatus.h"
#include "tests/economy/EconomyRunner.h"

namespace {

using economytest::EconomyRunner;

struct Store : EconomyRunner {
  explicit Store(int units, int level = 0)
      : EconomyRunner(std::nullopt, 0, flowtest::player(20, units)) {
    if (level != 0) startFromSelect(level);
  }
  qe::MenuItemImage& video() { return *scene->economy.storeVideo; }
};

TEST(CoinStore, FromTheMenuTheVideoButtonSaysWhetherAVideoIsReady) {
  for (const bool ready : {true, false}) {
    Store s(3);
    s.host.setAnswer(host::methods::kGetReward, ready);
    s.scene->callstore(1);
    s.runner.advance(0.7);
    EXPECT_TRUE(s.scene->economy.storeOpen);
    EXPECT_TRUE(s.scene->flow.overlay);
    EXPECT_EQ(s.scene->economy.storeOrigin, 1);
    EXPECT_EQ(s.scene->screens.whiteOverlay->getLocalZOrder(), 7);
    EXPECT_TRUE(s.scene->screens.whiteOverlay->isVisible());
    EXPECT_EQ(s.scene->economy.storeCoinLabel->getString(), "30");
    EXPECT_FLOAT_EQ(s.scene->economy.storePanel->getPositionX(),
                    s.scene->layout.visibleSize.width / 2);
    EXPECT_EQ(s.video().getColor().g, ready ? 255 : 150) << ready;
  }
}

// Each finished video adds exactly 100 coins; a second call back, or one for a video that was
// closed early, adds nothing.
TEST(CoinStore, EachFinishedVideoPaysAHundredCoinsOnce) {
  Store s(3);
  s.scene->callstore(1);
  s.runner.advance(0.7);
  const double t = s.runner.now();
  s.scene->callstorecoin();
  EXPECT_EQ(s.scene->getrewardnumber(), static_cast<int>(RewardKind::StoreCoins));
  EXPECT_EQ(s.hostCalls("showreward"), 1);
  EXPECT_EQ(s.host.callsTo("normalevent").back().args.size(), 1u);
  EXPECT_EQ(host::textArg(s.host.callsTo("normalevent").back(), 0), "StoreCoin_Get");
  EXPECT_FALSE(s.video().isEnabled());
  EXPECT_EQ(s.playedAt("pop.mp3", t).size(), 1u);
  s.scene->getstatus(static_cast<int>(HostStatus::VideoPlayed));
  EXPECT_EQ(s.coins(), 13);  // saved at once
  s.scene->getstatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.advance(2.1);
  EXPECT_EQ(s.coins(), 13);
  EXPECT_EQ(s.scene->economy.storeCoinLabel->getString(), "130");
  EXPECT_TRUE(s.video().isEnabled());  // awake again after 2 s

  s.scene->callstorecoin();
  s.scene->getstatus(static_cast<int>(HostStatus::AdClosed));
  s.scene->getstatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.advance(1.5);
  EXPECT_EQ(s.coins(), 13);
}

// With no video ready, or a host without videos, a press only plays "popout2.mp3".
TEST(CoinStore, WithNoVideoAPressOnlyPlaysTheRefusal) {
  for (const bool noMethods : {false, true}) {
    Store s(3);
    if (noMethods) {
      s.host.removeAdMethods();
    } else {
      s.host.setAnswer(host::methods::kGetReward, false);
    }
    s.scene->callstore(1);
    s.runner.advance(0.7);
    const double t = s.runner.now();
    s.scene->callstorecoin();
    EXPECT_EQ(s.playedAt("popout2.mp3", t).size(), 1u) << noMethods;
    EXPECT_TRUE(s.playedAt("pop.mp3", t).empty()) << noMethods;
    EXPECT_EQ(s.scene->getrewardnumber(), 0) << noMethods;
    EXPECT_EQ(s.hostCalls("showreward"), 0) << noMethods;
    EXPECT_TRUE(s.video().isEnabled()) << noMethods;
  }
}

// A hint with too few coins opens the store over the board; closing it returns to the level.
TEST(CoinStore, OverALevelItIsDrawnAboveTheBoardAndClosesBackToIt) {
  Store s(2, 11);
  s.scene->pophint();
  s.runner.advance(0.7);
  s.scene->callhint(5);
  EXPECT_TRUE(s.scene->economy.storeOpen);
  EXPECT_EQ(s.scene->economy.storeOrigin, 0);
  EXPECT_EQ(s.scene->economy.storePanel->getLocalZOrder(), 15);
  s.runner.advance(0.7);
  EXPECT_EQ(s.coins(), 2);
  EXPECT_TRUE(s.isStart());
  s.scene->cstore();
  s.runner.advance(0.3);
  s.scene->cstore();        // ignored while it slides away
  s.scene->callstore(0);    // and so is opening it again
  s.runner.advance(0.4);
  EXPECT_FALSE(s.scene->economy.storeOpen);
  EXPECT_FALSE(s.scene->economy.storePanel->isVisible());
  EXPECT_EQ(s.scene->economy.storeOrigin, 1);
  EXPECT_EQ(s.scene->screens.whiteOverlay->getLocalZOrder(), 8);
  EXPECT_FALSE(s.scene->flow.overlay);
  EXPECT_TRUE(s.isStart());  // the level goes on
}

}  // namespace
