// Coins and hints on the game scene: the hint panel's prices, the video hint, a video paying
// only what it was asked for, and the coin counter's count-up.

#include <gtest/gtest.h>

#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/hint/HintPanel.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "shell/host/HostStatus.h"
#include "tests/levels/flow/FlowRunner.h"

namespace {

using flowtest::FlowRunner;
using flowtest::player;

// Both helpers below that put a board in play use this level, so a hint's result can be compared
// between tests.
constexpr int kLevel = 11;

// A level in play with the hint panel open and its prices shown.
void openPanel(FlowRunner& s) {
  // The panel opens only on a board in play, so the level must start first. The 0.7 s wait then
  // lets the opening finish before a test taps a button.
  s.startFromSelect(kLevel);
  s.scene->pophint();
  s.runner.advance(0.7);
  ASSERT_TRUE(s.scene->economy.hintPanel->priceButton(0)->isVisible());
}

TEST(HintPrices, ExactlyEnoughBuysTheHintAndTooFewOpensTheStore) {
  // Prices and balances are in saved units, each shown to the player as 10 coins.
  struct Case {
    int price, coins, modeAfter;
    bool bought;
  };
  // Each price is tried at its boundary: a balance equal to it buys, one unit less does not. With
  // 5 units the price of 5 leaves 0; with 4 nothing is taken and the store opens.
  const Case cases[] = {
      {5, 5, 1, true},  {10, 10, 2, true},  {15, 15, 3, true},
      {5, 4, 0, false}, {10, 9, 0, false}, {15, 14, 0, false},
  };
  for (const Case& c : cases) {
    FlowRunner s(player(20, c.coins));
    openPanel(s);
    HintPanel& panel = *s.scene->economy.hintPanel;
    // Prices rise in steps of 5 from the first button: 5 gives index 0, 10 gives 1 and 15 gives 2.
    const std::size_t button = static_cast<std::size_t>(c.price / 5 - 1);
    // Taken before the tap, so the arrow's delay below is measured from the tap itself.
    const double t = s.runner.now();
    s.runner.tapNode(*panel.priceButton(button));
    s.runner.advance(0.05);
    EXPECT_FALSE(panel.priceButton(button)->isVisible());
    if (!c.bought) {
      EXPECT_EQ(s.coins(), c.coins) << c.price;
      EXPECT_TRUE(s.scene->economy.storeOpen) << c.price;
      // Two seconds is well past the moment a bought hint shows its arrow, so a missing arrow here
      // means that no hint was given, not that it is still to come.
      s.runner.advance(2);
      EXPECT_EQ(s.scene->getChildByTag(tags::kHintArrow), nullptr) << c.price;
      EXPECT_TRUE(s.scene->screens.hint->isEnabled()) << c.price;
      continue;
    }
    EXPECT_EQ(s.coins(), 0) << c.price;
    EXPECT_EQ(panel.coinLine()->getString(), "Coin : 0") << c.price;
    EXPECT_EQ(s.scene->calls.analytics.back(),
              "CallHint:Coin:Category:" + std::to_string(c.price) + ":Number");
    EXPECT_FALSE(s.scene->economy.storeOpen);
    // The two checks bracket the delay: no arrow 1.2 s after the tap, an arrow by 1.3 s. The coins
    // are already gone by then, as they were checked 0.05 s after the tap.
    s.runner.runUntil(t + 1.2);
    EXPECT_EQ(s.scene->getChildByTag(tags::kHintArrow), nullptr) << c.price;
    s.runner.runUntil(t + 1.3);
    EXPECT_NE(s.scene->getChildByTag(tags::kHintArrow), nullptr) << c.price;
    EXPECT_EQ(s.scene->hint.mode, c.modeAfter);
    EXPECT_TRUE(s.isStart());
    // Showing a hint makes no move: the step count stays at 0 and the level is still unwon.
    EXPECT_EQ(s.scene->board.step, 0);
    EXPECT_TRUE(s.scene->screens.hint->isEnabled());
    EXPECT_FALSE(panel.picture()->isVisible());
  }
}

TEST(HintVideo, WorksWithNoCoins) {
  FlowRunner s(player(20, 0));
  openPanel(s);
  s.runner.tapNode(*s.scene->economy.hintPanel->videoButton());
  EXPECT_EQ(s.scene->getrewardnumber(), static_cast<int>(RewardKind::HintVideo));
  EXPECT_EQ(s.hostCalls("showreward"), 1);
  EXPECT_EQ(s.scene->calls.analytics.back(), "CallHint:Reward:Category:0:Number");
  s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  s.runner.advance(1.4);  // the video's payout, then the hint 1.25 s later
  EXPECT_FALSE(s.scene->economy.storeOpen);
  EXPECT_EQ(s.coins(), 0);
  // The video gives the same hint mode as the price of 15.
  EXPECT_EQ(s.scene->hint.mode, 3);
  EXPECT_NE(s.scene->getChildByTag(tags::kHintArrow), nullptr);
  // The payout clears the pending reward, so no offer is left for another payout to claim.
  EXPECT_EQ(s.scene->getrewardnumber(), 0);
}

TEST(HintVideo, ALatePayoutPaysOnlyTheOfferStillOpen) {
  // 1: the panel was closed; 2: the level was left; 3: the video closed unfinished first.
  for (int way = 1; way <= 3; ++way) {
    // A new runner for each way keeps one way's pending reward and panel state out of the next.
    FlowRunner s(player(20, 0));
    openPanel(s);
    s.runner.tapNode(*s.scene->economy.hintPanel->videoButton());
    ASSERT_EQ(s.scene->getrewardnumber(), 2);
    if (way == 1) s.scene->chint();
    if (way == 2) s.scene->callhome();
    if (way == 3) s.host.queueStatus(static_cast<int>(HostStatus::AdClosed));
    // The second in between lets the cancellation take effect before the payout arrives. The 2 s
    // afterwards outlast the hint's 1.25 s delay, so an arrow paid by mistake would be seen.
    s.runner.advance(1);
    s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
    s.runner.advance(2);
    EXPECT_FALSE(s.scene->economy.storeOpen) << way;
    EXPECT_EQ(s.scene->getChildByTag(tags::kHintArrow), nullptr) << way;
    EXPECT_EQ(s.scene->hint.mode, 0) << way;
  }
}

TEST(HintVideo, NoVideoReadyOnlySaysNo) {
  FlowRunner s(player(20, 0));
  openPanel(s);
  s.host.setAnswer("getreward", false);
  const double t = s.runner.now();
  s.scene->callrewardhint();
  // The whole list of effects is compared, so any additional sound fails the test too.
  EXPECT_EQ(s.runner.effectsSince(t), std::vector<std::string>{"popout2.mp3"});
  EXPECT_EQ(s.scene->getrewardnumber(), 0);
  EXPECT_EQ(s.hostCalls("showreward"), 0);
}

TEST(HintPanel, OnlyOpensOnABoardInPlay) {
  FlowRunner s(player(20, 30));
  // No level has been started yet, so this call must leave the panel hidden.
  s.scene->pophint();
  s.runner.advance(1);
  EXPECT_FALSE(s.scene->economy.hintPanel->picture()->isVisible());
  s.startFromSelect(kLevel);
  s.scene->pophint();
  // Checked before time advances: undo is disabled as soon as the panel is asked for, not when its
  // opening ends.
  EXPECT_FALSE(s.scene->screens.undo->isEnabled());
  s.runner.advance(0.7);
  EXPECT_TRUE(s.runner.isTextVisible("Coin : 300"));
  EXPECT_TRUE(s.runner.isTextureVisible("hintb1.png"));
  s.scene->chint();
  s.runner.advance(0.7);
  EXPECT_FALSE(s.runner.isTextureVisible("hintb1.png"));
  EXPECT_TRUE(s.scene->screens.undo->isEnabled());
  // Opening and closing the panel without choosing a hint costs nothing.
  EXPECT_EQ(s.coins(), 30);
}

TEST(Coins, TheBalanceIsOffsetCoded) {
  FlowRunner s(player(20, 0));
  // The saved value is offset + units * multiple, so an empty balance is stored as the offset, not
  // as 0.
  EXPECT_EQ(s.enciphered(settings::keys::kHintss), settings::kHintsCode.offset);
  EXPECT_EQ(s.scene->gethint(), 0);
  s.scene->sethint(7);
  EXPECT_EQ(s.enciphered(settings::keys::kHintss), settings::kHintsCode.offset + 7 * settings::kHintsCode.multiple);
  EXPECT_EQ(s.scene->gethint(), 7);
  // The argument is a signed amount: 7 and then -7 leave a balance of 0.
  s.scene->sethint(-7);
  EXPECT_EQ(s.scene->gethint(), 0);
}

TEST(Coins, RunlabelCountsInTenSteps) {
  FlowRunner s(player(20));
  qe::Label* label = s.scene->screens.coinLabel.get();
  const double t = s.runner.now();
  // Start and change are in units, the label in coins: from 2 with a change of 10, it ends at (2 +
  // 10) * 10 = 120.
  s.scene->runlabel(label, 2, 10);
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    // Read before advancing, because the first step shows at once: 30 at 0 s, then one step each
    // 0.1 s.
    shown.push_back(label->getString());
    s.runner.advance(0.1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"30", "40", "50", "60", "70", "80", "90", "100", "110", "120"}));
  EXPECT_EQ(s.playedAt("counter.mp3", t).size(), 10u);

  const double t2 = s.runner.now();
  // Counting down ends at (12 - 5) * 10 = 70; 1.1 s covers all ten steps.
  s.scene->runlabel(label, 12, -5);
  s.runner.advance(1.1);
  EXPECT_EQ(label->getString(), "70");
  EXPECT_TRUE(s.playedAt("counter.mp3", t2).empty());  // counting down is silent
}

TEST(Coins, TheStoreVideoPaysAHundredCoins) {
  FlowRunner s(player(0, 2));
  s.scene->callstore(1);
  // Marks the store video as the pending reward directly, so the queued status is paid as store
  // coins without a tap on a button.
  s.scene->setpendingreward(static_cast<int>(RewardKind::StoreCoins));
  s.host.queueStatus(static_cast<int>(HostStatus::VideoPlayed));
  const double t = s.runner.now();
  s.runner.advance(0.85);
  // The balance is paid in full, 2 + 10 = 12 units, before the label is checked; the label gets a
  // further 1.2 s to count up to 120.
  EXPECT_EQ(s.coins(), 12);
  s.runner.advance(1.2);
  EXPECT_EQ(s.scene->screens.coinLabel->getString(), "120");
  EXPECT_EQ(s.playedAt("getcoin.mp3", t).size(), 1u);
  s.scene->cstore();
  s.runner.advance(0.7);
  EXPECT_FALSE(s.scene->economy.storePanel->isVisible());
  EXPECT_FALSE(s.scene->flow.overlay);
}

}  // namespace
