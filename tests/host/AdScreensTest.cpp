// The desktop host's ads as the player meets them on the headless engine: a full-screen sheet
// above the game that swallows every touch, a countdown in whole seconds, a close button, and
// "getstatus" reaching the game through the bridge's pump once the player closes the ad.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/DesktopHost.h"
#include "host/Methods.h"
#include "shell/host/HostBridge.h"
#include "tests/engine/store/TempFolder.h"

namespace host::test {
namespace {

// The store tests' temporary folder serves here too.
using qe::test::TempFolder;

constexpr qe::Vec2 kCentre{540, 960};

class AdScreensTest : public ::testing::Test {
 protected:
  AdScreensTest() : host(makeOptions(), out) {
    runner.director().setDesignResolutionSize(1080, 1920, qe::ResolutionPolicy::ShowAll);
    runner.runWithScene(scene);
    // The game underneath: a card and a listener that hears every finger it is offered.
    auto layer = qe::Layer::create();
    card = qe::Sprite::create("cardb1.png");
    card->setPosition(kCentre);
    layer->addChild(card);
    auto listener = qe::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](qe::Touch*, qe::Event*) {
      ++gameTouches;
      return true;
    };
    runner.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                  layer.get());
    scene->addChild(layer);

    hostbridge::setHost(&host);
    hostbridge::setStatusHandler([this](int s) {
      delivered.push_back(s);
      deliveredAt.push_back(runner.now());
    });
    hostbridge::schedulePump(runner.director().getScheduler());
    runner.runFrames(1);
    start = runner.now();
  }
  ~AdScreensTest() override {
    hostbridge::setHost(nullptr);
    hostbridge::setStatusHandler({});
  }

  DesktopHostOptions makeOptions() {
    DesktopHostOptions o;
    o.dataFolder = data.path();
    return o;
  }
  // Runs frames until `seconds` after the ad was asked for.
  void at(double seconds) { runner.runUntil(start + seconds); }
  qe::Node* node(const char* name) { return runner.findByName(name); }
  bool onScreen(const char* name) {
    qe::Node* n = node(name);
    return n && runner.isOnScreen(*n);
  }
  // The index of the first quad of `texture` in the last frame's drawing order, or -1.
  int drawIndex(const std::string& texture) {
    const auto& quads = runner.backend().lastFrame();
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (quads[i].textureName == texture) return static_cast<int>(i);
    }
    return -1;
  }

  TempFolder data;
  std::ostringstream out;
  qe::HeadlessRunner runner;
  DesktopHost host;  // after the runner: its ads leave the scene before the director goes
  qe::Ptr<qe::Scene> scene = qe::Scene::create();
  qe::Ptr<qe::Sprite> card;
  int gameTouches = 0;
  std::vector<int> delivered;
  std::vector<double> deliveredAt;
  double start = 0;
};

TEST_F(AdScreensTest, RewardedVideoCountsDownAndReportsOneWhenClosedAfterPlaying) {
  hostbridge::showreward();
  at(0.5);
  EXPECT_TRUE(onScreen(AdScreens::kFullScreenName));
  EXPECT_TRUE(runner.isTextVisible("Reward in 5"));
  EXPECT_GT(drawIndex("whiteb.png"), drawIndex("cardb1.png"));  // drawn over the game
  EXPECT_FALSE(onScreen(AdScreens::kCloseName));
  EXPECT_TRUE(onScreen(AdScreens::kSkipName));

  runner.tap(kCentre);  // the game under the video hears nothing
  EXPECT_EQ(gameTouches, 0);
  at(1.5);
  EXPECT_TRUE(runner.isTextVisible("Reward in 4"));
  at(4.5);
  EXPECT_TRUE(runner.isTextVisible("Reward in 1"));
  EXPECT_TRUE(delivered.empty());

  at(5.5);  // played to the end: the reward waits for the player to close the video
  EXPECT_TRUE(runner.isTextVisible(AdScreens::kRewardEarnedText));
  EXPECT_TRUE(runner.isTextVisible("Close the video to collect it."));
  EXPECT_TRUE(onScreen(AdScreens::kCloseName));
  EXPECT_FALSE(onScreen(AdScreens::kSkipName));
  EXPECT_TRUE(delivered.empty());

  runner.tapNode(*node(AdScreens::kCloseName));
  EXPECT_EQ(delivered, (std::vector<int>{status::kVideoFinished}));
  EXPECT_EQ(node(AdScreens::kFullScreenName), nullptr);
  runner.runFrames(1);
  EXPECT_EQ(drawIndex("whiteb.png"), -1);
  runner.tap(kCentre);
  EXPECT_EQ(gameTouches, 1);  // the game has its touches back
  runner.runFrames(5);
  EXPECT_EQ(delivered.size(), 1u);  // reported once
}

TEST_F(AdScreensTest, SkippingTheVideoReportsAClosedAdAndNoReward) {
  hostbridge::showreward();
  at(2.5);
  runner.tapNode(*node(AdScreens::kSkipName));
  runner.runFrames(3);
  EXPECT_EQ(delivered, (std::vector<int>{status::kAdClosed}));
  EXPECT_FALSE(onScreen(AdScreens::kFullScreenName));
}

// Scripted play's hand on the ad: each action applies only to an ad that has that button.
TEST_F(AdScreensTest, AScriptFinishesClosesOrSkipsOnlyTheAdThatHasThatButton) {
  EXPECT_FALSE(host.finishVideo());
  EXPECT_FALSE(host.pressAdClose());
  EXPECT_FALSE(host.pressAdSkip());

  hostbridge::showreward();
  at(1.5);
  EXPECT_FALSE(host.pressAdClose());  // still playing: no close button yet
  EXPECT_TRUE(host.finishVideo());    // played to its end and closed: the reward is due
  runner.runFrames(2);
  EXPECT_EQ(delivered, (std::vector<int>{status::kVideoFinished}));
  EXPECT_FALSE(onScreen(AdScreens::kFullScreenName));
  at(7.0);  // the countdown it cut short reports nothing more
  EXPECT_EQ(delivered.size(), 1u);

  start = runner.now();
  hostbridge::showreward();
  at(0.5);
  EXPECT_TRUE(host.pressAdSkip());
  runner.runFrames(2);
  EXPECT_EQ(delivered.back(), status::kAdClosed);

  start = runner.now();
  hostbridge::showchaye();
  at(0.5);
  EXPECT_FALSE(host.finishVideo());  // an interstitial is no video
  EXPECT_FALSE(host.pressAdSkip());
  EXPECT_FALSE(host.pressAdClose());  // its close button comes after the countdown
  at(3.5);
  EXPECT_TRUE(host.pressAdClose());
  runner.runFrames(2);
  EXPECT_EQ(delivered, (std::vector<int>{status::kVideoFinished, status::kAdClosed,
                                         status::kAdClosed}));
}

TEST_F(AdScreensTest, InterstitialCanBeClosedAfterItsCountdownAndReportsTwo) {
  hostbridge::showchaye();
  at(0.5);
  EXPECT_TRUE(runner.isTextVisible("Closes in 3"));
  EXPECT_FALSE(onScreen(AdScreens::kCloseName));
  // Where the close button will be: hidden, so a tap there closes nothing and reaches no game.
  const qe::Rect closeRect = qe::HeadlessRunner::worldRect(*node(AdScreens::kCloseName));
  runner.tap({closeRect.minX() + closeRect.size.width / 2,
              closeRect.minY() + closeRect.size.height / 2});
  EXPECT_TRUE(onScreen(AdScreens::kFullScreenName));
  EXPECT_EQ(gameTouches, 0);
  at(2.5);
  EXPECT_TRUE(runner.isTextVisible("Closes in 1"));
  EXPECT_FALSE(onScreen(AdScreens::kCloseName));

  at(3.5);
  EXPECT_TRUE(runner.isTextVisible(AdScreens::kCanCloseText));
  ASSERT_TRUE(onScreen(AdScreens::kCloseName));
  EXPECT_TRUE(delivered.empty());
  runner.tapNode(*node(AdScreens::kCloseName));
  EXPECT_EQ(delivered, (std::vector<int>{status::kAdClosed}));
  EXPECT_FALSE(onScreen(AdScreens::kFullScreenName));
}

TEST_F(AdScreensTest, InterstitialDuringATimeModeGameReportsThree) {
  auto closeInterstitial = [this] {
    start = runner.now();
    hostbridge::showchaye();
    at(3.5);
    runner.tapNode(*node(AdScreens::kCloseName));
  };
  hostbridge::normalevent("Play_TimeMode");
  closeInterstitial();
  hostbridge::cs2event("TimeModeRank", "7", "Clear", "B", "Rank");
  closeInterstitial();  // between levels again
  EXPECT_EQ(delivered,
            (std::vector<int>{status::kAdClosedBeforeTimeResult, status::kAdClosed}));
}

TEST_F(AdScreensTest, NothingElseIsReadyWhileAFullScreenAdShows) {
  EXPECT_TRUE(hostbridge::getreward());
  hostbridge::showchaye();
  EXPECT_FALSE(hostbridge::getreward());
  EXPECT_FALSE(hostbridge::getchaye());
  hostbridge::showreward();  // ignored: the interstitial stays
  at(0.5);
  EXPECT_TRUE(runner.isTextVisible("Closes in 3"));
  EXPECT_FALSE(runner.isTextVisible("Reward in 5"));
}

TEST_F(AdScreensTest, BannerStripAtTheTopTakesOnlyItsOwnTouches) {
  hostbridge::showbanner();
  runner.runFrames(1);
  ASSERT_TRUE(onScreen(AdScreens::kBannerName));
  const qe::Rect r = qe::HeadlessRunner::worldRect(*node(AdScreens::kBannerName));
  EXPECT_FLOAT_EQ(r.maxY(), 1920);
  EXPECT_FLOAT_EQ(r.size.width, 1080);
  EXPECT_FLOAT_EQ(r.size.height, AdScreens::kBannerHeight);
  EXPECT_GT(drawIndex("whiteb.png"), drawIndex("cardb1.png"));

  runner.tap({540, 1900});  // on the banner
  EXPECT_EQ(gameTouches, 0);
  runner.tap(kCentre);  // the rest of the screen is the game's
  EXPECT_EQ(gameTouches, 1);

  hostbridge::showbanner();  // shown twice: still one banner
  hostbridge::hidebanner();
  runner.runFrames(1);
  EXPECT_EQ(node(AdScreens::kBannerName), nullptr);
  EXPECT_TRUE(delivered.empty());  // banners report nothing
}

}  // namespace
}  // namespace host::test
