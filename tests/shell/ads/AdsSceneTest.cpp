// When the game asks the host for ads: interstitials counted by "GAMEPLAY", the banner at a
// level start or through its poll, and a host that lacks the ad methods.

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "shell/host/HostStatus.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;
using flowtest::player;

// Returns a setup step to be run on the settings store. The numbers are captured by value because
// the step runs after this function has returned. player(clear) comes first, and the gameplay
// count is written on top of it.
auto withGameplay(int clear, int gameplay) {
  return [clear, gameplay](qe::SettingsStore& store) {
    player(clear)(store);
    settings::setEncipheredInt(&store, settings::keys::kGamePlay, gameplay);
  };
}

TEST(Interstitial, CountedByGameplayAndNeverBeforeLevelSixteenIsCleared) {
  struct Case {
    int level, clear, gameplayBefore;
    bool shown;
  };
  // The win itself adds one to the stored count before it is compared. On level 40, 3 becomes 4
  // and is too few, while 4 becomes 5 and is enough; on level 81, 3 becomes 4 and already
  // suffices. In the last case a count of 10 does not help, because too few levels are cleared.
  const Case cases[] = {
      {40, 39, 3, false},  // four level starts since the last one
      {40, 39, 4, true},   // the fifth
      {81, 80, 3, true},   // from level 81 on four are enough
      {81, 80, 2, false},
      {12, 15, 10, false},  // "CLEARLEVEL" 15
  };
  for (const Case& c : cases) {
    FlowRunner s(withGameplay(c.clear, c.gameplayBefore));
    s.startFromSelect(c.level);
    const double win = s.win();
    // The two times bracket the request: nothing may have been asked 2.35 seconds after the win,
    // and by 2.45 seconds it must have happened.
    s.runner.runUntil(win + 2.35);
    EXPECT_EQ(s.hostCalls("showchaye"), 0) << c.level;
    s.runner.runUntil(win + 2.45);
    EXPECT_EQ(s.hostCalls("showchaye"), c.shown ? 1 : 0) << c.level << " " << c.gameplayBefore;
    // Showing an ad starts the count again from 0; otherwise the level just played stays counted.
    EXPECT_EQ(s.gameplay(), c.shown ? 0 : c.gameplayBefore + 1) << c.level;
    const auto& log = s.scene->calls.analytics;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Interstitial_Ads"), c.shown ? 1 : 0) << c.level;
    if (c.shown) {
      EXPECT_FLOAT_EQ(s.runner.backend().musicVolume(), 0);
    }
  }
}

TEST(Banner, AtLevelStartOnceTheFirstTenLevelsAreWon) {
  FlowRunner s(player(10));
  const double t = s.runner.now();
  // Level 5 is replayed with ten levels won, so progress decides here and not the level being
  // played.
  s.startFromSelect(5);
  const float h = s.scene->layout.visibleSize.height;
  const float m = static_cast<float>(s.scene->layout.margin);
  // The goal display sits 100 units lower than without a banner, where it stands at h - 200 - m.
  EXPECT_FLOAT_EQ(s.scene->screens.goalDisplay->getPositionY(), h - 300 - m);
  const auto shows = s.host.callsTo("showbanner");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_NEAR(shows[0].time - t, 2.0, 0.034);
}

TEST(Banner, ThePollShowsItFromLevelElevenWhileTheLevelIsShown) {
  struct Case {
    int level;
    bool home;
    bool shown;
  };
  // The player has won ten levels each time. Level 5 gets no banner from the poll, and neither
  // does level 11 once the player has gone home.
  const Case cases[] = {{11, false, true}, {5, false, false}, {11, true, false}};
  for (const Case& c : cases) {
    FlowRunner s(player(10));
    s.host.setAnswer("getbanner", 0);  // not ready at the start: the poll waits for it
    s.startFromSelect(c.level);
    const float h = s.scene->layout.visibleSize.height;
    const float m = static_cast<float>(s.scene->layout.margin);
    EXPECT_FLOAT_EQ(s.scene->screens.goalDisplay->getPositionY(), h - 200 - m);
    // The answer changes only after the level has been running for a while, so a banner seen later
    // must come from the poll and not from the level start.
    s.runner.advance(3);
    if (c.home) s.scene->callhome();
    s.host.setAnswer("getbanner", 1);
    s.runner.advance(7);
    EXPECT_EQ(s.hostCalls("showbanner"), c.shown ? 1 : 0) << c.level << c.home;
    if (c.shown) {
      EXPECT_FLOAT_EQ(s.scene->screens.goalDisplay->getPositionY(), h - 300 - m);
    }
  }
}

TEST(Ads, AHostWithoutAdMethodsCountsThemReadyAndSkipsTheRequests) {
  // The count of 10 and the 39 cleared levels make an interstitial due at the next win.
  FlowRunner s([](qe::SettingsStore& store) {
    withGameplay(39, 10)(store);
    // The first level-coin offer (free) was taken long ago: without a video it stays grey.
    settings::setEncipheredInt(&store, settings::keys::kIsFirstClickRewardAds, 999);
  });
  s.host.removeAdMethods();
  s.startFromSelect(40);
  const float h = s.scene->layout.visibleSize.height;
  const float m = static_cast<float>(s.scene->layout.margin);
  EXPECT_FLOAT_EQ(s.scene->screens.goalDisplay->getPositionY(), h - 300 - m);  // banner "ready"
  const double win = s.win();
  s.runner.runUntil(win + 2.5);
  // The attempt is still recorded, but with found false because the host has no such method. The
  // game carries on regardless: the count is reset and the win overlay appears.
  ASSERT_EQ(s.hostCalls("showchaye"), 1);
  EXPECT_FALSE(s.host.callsTo("showchaye")[0].found);
  EXPECT_EQ(s.gameplay(), 0);
  EXPECT_TRUE(s.scene->flow.winOverlay);

  s.scene->callregame();
  s.runner.advance(2.1);
  s.scene->pophint();
  s.runner.advance(0.7);
  // The hint reward is granted although no video can be played, and it is logged as one rewarded
  // ad.
  s.scene->callrewardhint();
  EXPECT_EQ(s.scene->getrewardnumber(), 2);
  EXPECT_EQ(s.scene->calls.analytics.back(), "CallHint:Reward:Category:0:Number");
  const auto& log = s.scene->calls.analytics;
  EXPECT_EQ(std::count(log.begin(), log.end(), "Reward_Ads"), 1);
}

TEST(Ads, HomeDropsTheResultsWaitingForAnInterstitial) {
  FlowRunner s(player(20));
  s.startFromSelect(11);
  // Sets up by hand the state of results held back until an ad closes. Going home must clear it,
  // so the close message that arrives afterwards finds nothing to show.
  s.scene->timeMode.resultPending = true;
  s.scene->callhome();
  s.host.queueStatus(static_cast<int>(HostStatus::ResultAdClosed));
  s.runner.advance(0.1);
  EXPECT_EQ(s.scene->calls.showtimewin, 0);
}

}  // namespace
