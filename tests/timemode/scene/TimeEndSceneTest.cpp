// The end of a time game on the scene: the extra-time offer (once a game), the interstitial
// before the results, the results with their rank and best, play again, and Home.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "board/CardSprite.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "host/FakeHost.h"
#include "shell/host/HostStatus.h"
#include "tests/timemode/scene/TimeGame.h"

namespace {

using timetest::numberCards;
using timetest::TimeGame;
namespace keys = settings::keys;

// Compares whole event strings, so a rank event must match in its count and its rank together.
bool logged(const TimeGame& g, const std::string& event) {
  const auto& log = g.scene->calls.analytics;
  return std::find(log.begin(), log.end(), event) != log.end();
}

// Returns null both when the offer is not open and when the tag has no menu item. Tag 1 takes the
// video and tag 2 skips the offer.
qe::MenuItem* offerButton(const TimeGame& g, int tag) {
  qe::Node* menu = g.scene->getChildByName("timemenu");
  return menu != nullptr ? dynamic_cast<qe::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

// The counter names the puzzle in play, so the solved count is one less: running out on puzzle 26
// gives 25 solved and SSS, and one more solved gives X.
TEST(TimeEnd, TheResultsRankTheSolvedPuzzles) {
  struct Case {
    int counter;  // the puzzle the clock ran out on
    std::string solved;
    const char* badge;
    const char* rank;
  };
  const Case cases[] = {
      {1, "0", "rateb.png", "B"}, {26, "25", "ratesss.png", "SSS"}, {27, "26", "ratex.png", "X"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    TimeGame g;
    g.start();
    g.host.setAnswer(host::methods::kGetReward, false);  // no offer: the results at once
    g.tm().counter = c.counter;
    // With one tick left, runOut plays two frames: the first takes the clock to 0 and the second
    // handles time up, so `shown` is the moment the panel opens.
    g.runOut(1);
    const double shown = g.runner.now();
    ASSERT_TRUE(g.hasNode("timesprite1"));
    EXPECT_TRUE(logged(g, "TimeModeRank:" + c.solved + ":Clear:" + c.rank + ":Rank"));
    // The best is saved as the panel opens, before the count on it has begun.
    EXPECT_EQ(g.best(), c.counter - 1);
    EXPECT_FALSE(g.scene->cardAt(0, 0).getCardLayer()->isVisible());
    EXPECT_FALSE(g.clockLabel()->isVisible());
    g.runner.runUntil(shown + 0.95);
    // The count starts 1 s after the panel opens; until then its label is empty rather than "0".
    EXPECT_EQ(g.labelText("timelabel5"), "");
    g.runner.runUntil(shown + 1.05);
    EXPECT_EQ(g.labelText("timelabel5"), "0");
    g.runner.advance(4.5);
    EXPECT_EQ(g.labelText("timelabel5"), c.solved);
    EXPECT_FALSE(g.runner.visibleSprites(c.badge).empty());
    EXPECT_EQ(g.count("stamp.mp3", shown), 1);
    // The stored best is 0 here, so solving nothing equals it and does not show the new-best mark.
    EXPECT_EQ(g.scene->getChildByName("timelabel7")->isVisible(), c.counter > 1);
  }
}

TEST(TimeEnd, TheBestFollowsTheCountPastTheOldBestAndOnlyABetterResultIsNew) {
  struct Case {
    int best;
    bool fresh;
  };
  for (const Case c : {Case{3, true}, Case{5, false}}) {
    SCOPED_TRACE(c.best);
    TimeGame g(c.best);
    g.start();
    g.host.setAnswer(host::methods::kGetReward, false);
    g.tm().counter = 6;  // five solved
    g.runOut(1);
    const double shown = g.runner.now();
    // The saved best is already 5 while the label still shows the old one; the label catches up
    // during the count.
    EXPECT_EQ(g.best(), 5);
    EXPECT_EQ(g.labelText("timelabel6"), std::to_string(c.best));
    // Step i of 0..5 at 1 + i / 5 s: step 4 passes a best of 3.
    g.runner.runUntil(shown + 1 + 0.8 + 0.01);
    EXPECT_EQ(g.labelText("timelabel5"), "4");
    // At step 4 an old best of 3 has been passed and the label follows the count to 4, while an
    // old best of 5 stays as it is.
    EXPECT_EQ(g.labelText("timelabel6"), c.fresh ? "4" : "5");
    g.runner.runUntil(shown + 2.05);
    EXPECT_EQ(g.labelText("timelabel6"), "5");
    // Equalling the best is not a new best: 5 solved against 5 shows no mark and plays no coin
    // sound.
    EXPECT_EQ(g.scene->getChildByName("timelabel7")->isVisible(), c.fresh);
    EXPECT_EQ(g.count("getcoin.mp3", shown), c.fresh ? 1 : 0);
  }
}

// A host without the method still gets the offer; it is an answer of false that withholds it.
// Offer and results exclude each other at time up, and modalMark is set just while the offer
// stands.
TEST(TimeEnd, TheOfferIsMadeWhenAVideoMayBeReady) {
  struct Case {
    const char* host;
    std::function<void(host::FakeHost&)> setUp;
    bool offer;
  };
  const Case cases[] = {
      {"a video ready", [](host::FakeHost&) {}, true},
      {"no getreward", [](host::FakeHost& h) { h.removeMethod("getreward"); }, true},
      {"no video ready", [](host::FakeHost& h) { h.setAnswer(host::methods::kGetReward, false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    TimeGame g;
    g.start();
    c.setUp(g.host);
    g.runOut(1);
    EXPECT_EQ(g.hasNode("timemenu"), c.offer);
    EXPECT_EQ(g.scene->flow.modalMark, c.offer);
    EXPECT_EQ(g.hasNode("timesprite1"), !c.offer);
  }
}

TEST(TimeEnd, TheVideoPaysThirtySecondsOnceAndTheNextTimeUpGoesToTheResults) {
  TimeGame g;
  g.start();
  // The reward is reported through the host's status queue, not as the result of the call, so the
  // tap alone grants nothing and the frames after it are needed.
  g.host.onCall("showreward", [](host::FakeHost& h) { h.queueStatus(1); });
  g.runOut(1);
  ASSERT_TRUE(g.hasNode("timemenu"));
  EXPECT_FALSE(g.scene->screens.regame->isEnabled());
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  // The menu slides in, so the tap waits until the button has reached its place.
  g.runner.advance(1.3);  // slid in
  g.runner.tapNode(*offerButton(g, 1));
  g.runner.runFrames(2);  // the host's status arrives
  const double granted = g.runner.now();
  EXPECT_EQ(g.scene->getrewardnumber(), 0);
  EXPECT_FALSE(g.scene->flow.modalMark);
  EXPECT_FALSE(g.hasNode("timemenu"));
  EXPECT_TRUE(logged(g, "AddMoreTime:YES:Clicked"));
  g.runner.advance(0.15);
  EXPECT_EQ(g.tm().clock, 30 * 60);
  // The granted time shows on the clock early, but play resumes between 3.5 and 3.7 s after the
  // grant; Restart and Home are awake by then too.
  g.runner.runUntil(granted + 3.5);
  EXPECT_FALSE(g.isStart());
  g.runner.runUntil(granted + 3.7);
  EXPECT_TRUE(g.isStart());
  EXPECT_TRUE(g.scene->screens.regame->isEnabled());
  EXPECT_TRUE(g.scene->screens.home->isEnabled());
  EXPECT_LT(g.tm().clock, 30 * 60);

  // The host would still answer that a video is ready, so the missing offer comes from the game's
  // own once-a-game rule, not from the host.
  g.runOut(1);  // the second time up: no offer
  EXPECT_FALSE(g.hasNode("timemenu"));
  EXPECT_TRUE(g.hasNode("timesprite1"));
  EXPECT_EQ(g.host.countCalls("showreward"), 1u);
}

TEST(TimeEnd, SkippingTheOfferOpensTheResultsASecondLater) {
  TimeGame g;
  g.start();
  g.runOut(1);
  const double offered = g.runner.now();
  // The skip button wakes between 3.3 and 3.6 s after the offer appears. It must exist at the
  // first check, since the lines after it dereference it.
  g.runner.runUntil(offered + 3.3);
  ASSERT_NE(offerButton(g, 2), nullptr);
  EXPECT_FALSE(offerButton(g, 2)->isEnabled());
  g.runner.runUntil(offered + 3.6);
  ASSERT_TRUE(offerButton(g, 2)->isEnabled());
  g.runner.tapNode(*offerButton(g, 2));
  const double skipped = g.runner.now();
  EXPECT_TRUE(logged(g, "AddMoreTime:NO:Clicked"));
  EXPECT_FALSE(g.scene->flow.modalMark);
  g.runner.runUntil(skipped + 0.95);
  EXPECT_FALSE(g.hasNode("timesprite1"));
  // Home stays asleep during the second between the skip and the results, so the player cannot
  // leave while the panel is still to come.
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  g.runner.runUntil(skipped + 1.05);
  EXPECT_TRUE(g.hasNode("timesprite1"));
  EXPECT_TRUE(g.scene->screens.home->isEnabled());
  EXPECT_TRUE(g.scene->screens.regame->isEnabled());
}

TEST(TimeEnd, TheResultsOpenHoweverTheInterstitialBeforeThemEnds) {
  struct Case {
    const char* how;
    std::function<void(TimeGame&)> interstitial;  // after time up
    bool atOnce;
  };
  const Case cases[] = {
      {"the host cannot show it", [](TimeGame&) {}, true},
      {"closed with status 3", [](TimeGame& g) { g.host.queueStatus(3); }, false},
      {"closed with status 2", [](TimeGame& g) { g.host.queueStatus(2); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TimeGame g;
    g.start();
    g.host.setAnswer(host::methods::kGetReward, false);
    // When the host has no method to show the interstitial, no closing status would arrive, so the
    // results must open on the time-up frame itself.
    if (c.atOnce) g.host.removeMethod("showchaye");
    g.tm().gamesSinceAd = 2;  // an interstitial is due
    g.runOut(1);
    EXPECT_EQ(g.hasNode("timesprite1"), c.atOnce);
    // While the interstitial is up the results wait and Home is held; either closing status, 2 or
    // 3, releases them.
    if (!c.atOnce) {
      EXPECT_FALSE(g.scene->screens.home->isEnabled());
    }
    c.interstitial(g);
    g.runner.runFrames(2);
    EXPECT_TRUE(g.hasNode("timesprite1"));
    // The mark for a lost game waiting on its interstitial must be down once the panel is open, so
    // that a further closing status finds nothing to do.
    EXPECT_FALSE(g.scene->gettimemodelose());
    g.host.queueStatus(3);  // a late close opens nothing more
    g.runner.runFrames(2);
    int panels = 0;
    // Panels are counted by name because a lookup by name would find one and not reveal a second.
    for (const auto& child : g.scene->getChildren()) panels += child->getName() == "timesprite1";
    EXPECT_EQ(panels, 1);
  }
}

TEST(TimeEnd, PlayAgainRestoresTheCentreBlockAndAPlainBackground) {
  TimeGame g;
  g.start();
  g.tm().counter = 5;
  g.awaitNextPuzzle(g.solve());  // puzzle 6: the centre open over a Rotation Channel
  ASSERT_EQ(g.scene->rulesBoard().background(1, 1).getBGfx(), rules::kChannelVertical);
  g.host.setAnswer(host::methods::kGetReward, false);
  // The last wait ended about 3.1 s after the win and the clock is held until 4.1 s. Without this
  // step runOut would play its two frames on a stopped clock and no time up would follow.
  g.runner.advance(1.1);  // the clock runs again after the bonus
  g.runOut(1);
  ASSERT_TRUE(g.hasNode("timesprite1"));
  const int games = g.tm().gamesSinceAd;
  // The strong pointer keeps the old cell alive after it leaves the scene, so its parent can still
  // be checked below.
  qe::Ptr<CardSprite> channel = g.scene->board.backgrounds[1][1];
  g.runner.advance(2);

  // With the results open this starts a new game; during a puzzle the same call puts that puzzle
  // back.
  g.scene->callregame();
  const double again = g.runner.now();
  EXPECT_FALSE(g.hasNode("timesprite1"));
  EXPECT_EQ(g.tm().gamesSinceAd, games + 1);
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  g.runner.runUntil(again + 0.1 + 2.45 + 0.05);
  const rules::Board& b = g.scene->rulesBoard();
  EXPECT_TRUE(b.card(1, 1).getBlock());
  // Equality with a default card shows that no trace of the channel is left in the rules, not just
  // that its picture is gone.
  EXPECT_EQ(b.background(1, 1), rules::Card{});
  EXPECT_EQ(numberCards(b), 3);
  EXPECT_EQ(g.tm().counter, 1);
  EXPECT_TRUE(g.isStart());
  // The layer holds the new plain cell; the channel's cell has left the scene.
  const qe::Ptr<CardSprite> plain = g.scene->board.backgrounds[1][1];
  EXPECT_NE(plain, channel);
  EXPECT_EQ(channel->getParent(), nullptr);
  EXPECT_EQ(plain->getParent(), g.scene);
  EXPECT_EQ(plain->getBGfx(), 0);
  EXPECT_TRUE(g.clockLabel()->isVisible());
  EXPECT_EQ(g.clockText(), "01:00:00");
  g.runner.runUntil(again + 0.1 + 2.45 + 0.65);
  EXPECT_EQ(g.scene->screens.levelLabel->getString(), "1");
  g.runner.runUntil(again + 3.1);
  EXPECT_LT(g.tm().clock, 3600);

  // If the board still listed the old cell instead of the new one, Home would leave the new cell
  // attached to the scene.
  g.scene->callhome();  // the board's disposal reaches the new cell
  EXPECT_EQ(plain->getParent(), nullptr);
}

TEST(TimeEnd, NoStepOfAGameLeftByHomeActsOnTheMenu) {
  struct Case {
    const char* moment;
    std::function<void(TimeGame&)> reach;  // brings the game to the moment Home is pressed
  };
  const Case cases[] = {
      {"during a time bonus", [](TimeGame& g) { g.runner.runUntil(g.solve() + 0.8); }},
      {"after the extra time was granted", [](TimeGame& g) {
         g.host.onCall("showreward", [](host::FakeHost& h) { h.queueStatus(1); });
         g.runOut(1);
         g.runner.advance(1.3);
         // Takes the offer directly, without a tap. One second later the grant is still counting
         // up and play has not resumed, so Home interrupts pending steps.
         g.scene->addmoretime();
         g.runner.advance(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    TimeGame g;
    g.start();
    c.reach(g);
    g.scene->callhome();
    const double home = g.runner.now();
    // Five seconds outlast the delays still pending in both cases, the longest being about 3.6 s,
    // so a step that survived Home would have acted by now.
    g.runner.advance(5);
    EXPECT_FALSE(g.tm().active);
    EXPECT_EQ(g.clockLabel(), nullptr);
    EXPECT_FALSE(g.isStart());
    // The search starts slightly after Home, which leaves out a tick that was played at the very
    // moment of leaving.
    EXPECT_EQ(g.count("ticks.mp3", home + 0.05), 0);
    EXPECT_FALSE(g.hasNode("timesprite1"));
    EXPECT_EQ(g.scene->flow.screen, 0);
    const qe::Color4B goal = g.scene->screens.goalLabel->getTextColor();
    EXPECT_EQ(goal.r, 62);  // the classic goal's colour again
    EXPECT_EQ(goal.b, 84);
  }
}

TEST(TimeEnd, AGameStartedRightAfterHomeKeepsItsOwnPuzzleAndClock) {
  TimeGame g;
  g.start();
  const double win = g.solve();
  // The old game's next cards are due at 0.6 + 2.45 = 3.05 s after the win, about 2.2 s into the
  // new game, so a leftover step would fall inside the wait below.
  g.runner.runUntil(win + 0.8);  // the bonus counts up, the next puzzle is on its way
  g.scene->callhome();
  g.runner.runFrames(1);
  const double again = g.runner.now();
  g.scene->calltimemode();
  g.runner.runFrames(2);
  // A copy, taken once the new game has laid its board, so that a later replacement by the old
  // game's puzzle would show as a difference.
  const rules::Board first = g.scene->rulesBoard();
  g.runner.runUntil(again + 2.9);  // past the old game's 2.45 s and 3.5 s
  EXPECT_EQ(g.scene->rulesBoard(), first);
  EXPECT_EQ(g.tm().counter, 1);
  // The new clock has not begun to run at 2.9 s, so it must still hold its full 3600 ticks, with
  // nothing taken or added by the old game.
  EXPECT_EQ(g.tm().clock, 3600);
  EXPECT_EQ(g.clockText(), "01:00:00");
  g.runner.runUntil(again + 3.1);
  EXPECT_LT(g.tm().clock, 3600);
}

}  // namespace
