// The offer to collect the missing stars of a one- or two-star win, on the game scene.

#include <gtest/gtest.h>

#include <string>

#include "board/Random.h"
#include "economy/RewardKind.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "host/FakeHost.h"
#include "shell/host/HostStatus.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;

constexpr double kSlideInAt = 2.8;
constexpr double kSkipReady = 2.8 + 2.5 + 0.5;

auto collector(int clear, int coins = 0) {
  return [clear, coins](qe::SettingsStore& store) {
    flowtest::player(clear, coins)(store);
    settings::setEncipheredInt(&store, settings::keys::kIsFirstClickRewardAds, 999);
  };
}

struct Offer {
  FlowRunner& s;
  LevelCoinState& o() const { return s.scene->levelCoins; }
  bool open() const { return s.scene->flow.modalMark; }
  void collect() { s.runner.tapNode(*o().collectButton); s.runner.runFrames(2); }
  void skip() { s.runner.tapNode(*o().skip); s.runner.runFrames(2); }
  void videoEnds(HostStatus status) {
    s.host.queueStatus(static_cast<int>(status));
    s.runner.runFrames(2);
  }
};

TEST(Collect, TheOfferSlidesInAtTwoPointEightAndItsSkipWakesLater) {
  FlowRunner s(collector(20));
  Offer offer{s};
  s.startFromSelect(11);
  const double win = s.win(1);  // two stars
  s.runner.advance(0.05);
  ASSERT_TRUE(offer.open());
  const float w = s.scene->layout.visibleSize.width;
  s.runner.runUntil(win + kSlideInAt - 0.05);
  EXPECT_FLOAT_EQ(offer.o().collectPanel->getPositionX(), w / 2 - 1240);
  s.runner.runUntil(win + kSlideInAt + 0.7);
  EXPECT_FLOAT_EQ(offer.o().collectPanel->getPositionX(), w / 2);
  EXPECT_EQ(offer.o().collectQuestion->getString(), "Collect All 3 Stars?");
  EXPECT_EQ(offer.o().collectButtonText->getString(), "COLLECT");
  // Home and Restart are refused and the overlay waits while it is open.
  s.runner.runUntil(win + 2.5);
  s.scene->callhome();
  EXPECT_EQ(s.scene->flow.screen, 99);
  EXPECT_FALSE(s.scene->flow.winOverlay);
  s.runner.runUntil(win + kSkipReady - 0.05);
  EXPECT_FALSE(offer.o().skip->isEnabled());
  s.runner.runUntil(win + kSkipReady + 0.05);
  EXPECT_TRUE(offer.o().skip->isEnabled());

  offer.skip();
  EXPECT_FALSE(offer.open());
  EXPECT_TRUE(s.scene->flow.winOverlay);
  EXPECT_EQ(s.scene->calls.analytics.back(), "3Star:NO:Clicked");
  EXPECT_EQ(s.stars(11), 2);
  s.runner.advance(0.6);
  EXPECT_FALSE(offer.o().collectPanel->isVisible());
}

TEST(Collect, TheMissingStarsPayTheirIqAndTheThreeStarCoins) {
  struct Case {
    int level, extra, iq, units;
  };
  // Two stars (one move over the par) and one star (three over), on a level paying 10 coins
  // and on one paying 30.
  for (const Case& k : {Case{11, 1, 1, 1}, Case{11, 3, 2, 1}, Case{15, 3, 2, 3}}) {
    SCOPED_TRACE(std::to_string(k.level) + "/" + std::to_string(k.extra));
    seedRandom(8);
    FlowRunner s(collector(20, 4));
    Offer offer{s};
    s.startFromSelect(k.level);
    s.win(k.extra);
    const int iq = s.enciphered(settings::keys::kIQ);
    const int coins = s.coins();
    s.runner.advance(3.6);
    offer.collect();
    EXPECT_EQ(s.scene->getrewardnumber(), static_cast<int>(RewardKind::CollectStars));
    EXPECT_EQ(s.hostCalls("showreward"), 1);
    offer.videoEnds(HostStatus::VideoPlayed);
    const double paid = s.runner.now();
    EXPECT_FALSE(offer.open());
    EXPECT_EQ(s.stars(k.level), 3);
    EXPECT_EQ(s.enciphered(settings::keys::kIQ), iq + k.iq);
    EXPECT_EQ(s.coins(), coins + k.units);
    EXPECT_EQ(s.scene->flow.winStars[2]->getTextureName(), "star1.png");
    // The three-star show, one second earlier than a win's, and the level coins at 0.9 s.
    s.runner.runUntil(paid + 0.85);
    EXPECT_EQ(s.scene->calls.showget, 0);
    s.runner.runUntil(paid + 0.95);
    EXPECT_EQ(s.scene->calls.showget, 1);
    s.runner.runUntil(paid + 3.2);
    EXPECT_EQ(s.scene->screens.iqLabel->getString(), std::to_string(iq + k.iq));
    EXPECT_EQ(s.playedAt("star.mp3", paid).size(), 3u);
    // A second report of the same video pays nothing more.
    offer.videoEnds(HostStatus::VideoPlayed);
    EXPECT_EQ(s.coins(), coins + k.units);
  }
}

TEST(Collect, AfterAPaidOfferTheOverlayWakesWithOrWithoutASecondVideo) {
  for (bool secondVideo : {false, true}) {
    SCOPED_TRACE(secondVideo);
    seedRandom(6);
    FlowRunner s(collector(20));
    Offer offer{s};
    s.startFromSelect(11);
    s.win(1);
    s.runner.advance(3.6);
    offer.collect();
    if (!secondVideo) s.host.setAnswer("getreward", false);
    offer.videoEnds(HostStatus::VideoPlayed);
    const double paid = s.runner.now();
    // Without a video the level-coin button is grey and the overlay comes at 2 s; with one,
    // the roulette (from 1.4 s to 3.2 s) holds it till its end.
    s.runner.runUntil(paid + 2.05);
    EXPECT_EQ(s.scene->flow.winOverlay, !secondVideo);
    EXPECT_EQ(s.scene->screens.home->isEnabled(), !secondVideo);
    s.runner.runUntil(paid + 3.25);
    EXPECT_TRUE(s.scene->flow.winOverlay);
    EXPECT_TRUE(s.scene->screens.home->isEnabled());
    s.tap();
    EXPECT_EQ(s.scene->board.level, 12);
  }
}

TEST(Collect, AVideoThatDoesNotPayLeavesTheOfferOpen) {
  FlowRunner s(collector(20));
  Offer offer{s};
  s.startFromSelect(11);
  s.win(3);
  s.runner.advance(6);
  offer.collect();
  offer.videoEnds(HostStatus::AdClosed);
  EXPECT_TRUE(offer.open());
  EXPECT_EQ(s.stars(11), 1);
  EXPECT_TRUE(offer.o().skip->isEnabled());
  offer.skip();
  EXPECT_TRUE(s.scene->flow.winOverlay);
  offer.videoEnds(HostStatus::VideoPlayed);  // too late: nothing waits for it
  EXPECT_EQ(s.stars(11), 1);
}

TEST(Collect, WithoutAReadyVideoTheOfferIsNotOpened) {
  for (bool lacksMethod : {false, true}) {
    SCOPED_TRACE(lacksMethod);
    FlowRunner s(collector(20));
    if (lacksMethod) {
      s.host.removeMethod("getreward");
    } else {
      s.host.setAnswer("getreward", false);
    }
    s.startFromSelect(11);
    const double win = s.win(1);
    s.runner.runUntil(win + 2.45);
    EXPECT_FALSE(s.scene->flow.modalMark);
    EXPECT_TRUE(s.scene->flow.winOverlay);
  }
}

}  // namespace
