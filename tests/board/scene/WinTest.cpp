// The win check and the board's side of the win, on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/SampleBoard.h"
#include "board/CardSprite.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "host/FakeHost.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"
#include "tests/board/scene/GameFixture.h"

namespace boardtest {
namespace {

// Wins a small board by a swipe or a direct `checkwin()`, then steps the virtual clock to see what
// happens when. The win closes play at once, while the card's flight, the win panel, the music
// fade and the goal display's pulse follow at fixed delays. Time mode takes a shorter path, so
// `timeMode.active` has to be set before the winning swipe. The counters in `scene->calls` show
// which outside steps ran and how often.
class WinTest : public GameTest {
 protected:
  // Row 0 holds 3 and 5; a left swipe multiplies them into 15 on the edge.
  double winByLeftSwipe(int level = 5, int goal = 15) {
    layOut(boardWithRow(0, 0, 3, 5), goal, level);
    swipe(3);  // 3 slides next to the edge
    runner.advance(0.3);
    // Taken before the second swipe starts, so it is earlier than the win by the length of the
    // stroke; tests that need the moment of the win work it out from `runner.now()` afterwards.
    const double t = runner.now();
    swipe(3);  // 5 x 3 on the edge
    return t;
  }
};

TEST_F(WinTest, TheWinningSwipeStartsTheSequenceOnTime) {
  const double t0 = winByLeftSwipe();
  const double win = runner.now() - 1.0 / 60;  // the frame the finger was lifted in
  (void)t0;
  EXPECT_FALSE(inPlay());
  EXPECT_FALSE(scene->hint.display);
  EXPECT_EQ(scene->calls.poprate, 1);
  EXPECT_EQ(scene->calls.addiq, 1);
  EXPECT_FALSE(scene->screens.home->isEnabled());
  EXPECT_FALSE(scene->screens.regame->isEnabled());
  CardSprite& winner = card(0, 0);
  EXPECT_EQ(winner.getNumber(), 15);

  // The two samples bracket 0.8 s, when the winning card is raised to z-order 15. The margins are
  // wider than a 1/60 s frame, so frame rounding cannot move the change outside them.
  runner.runUntil(win + 0.78);
  EXPECT_NE(winner.getLocalZOrder(), 15);
  runner.runUntil(win + 0.81);
  EXPECT_EQ(winner.getLocalZOrder(), 15);

  runner.runUntil(win + 1.85);
  EXPECT_EQ(scene->calls.showwin, 0);
  const qe::Vec2 goal = scene->screens.goalDisplay->getPosition();
  EXPECT_FLOAT_EQ(winner.getCardLayer()->getPositionX(), goal.x);
  EXPECT_FLOAT_EQ(winner.getCardLayer()->getPositionY(), goal.y);
  EXPECT_FLOAT_EQ(winner.getCardLayer()->getScale(), 1.0f);  // (3 + 2) / 5
  EXPECT_TRUE(card(1, 1).getCardLayer()->isVisible());

  // The tiny addition takes the clock just past the due time, so a step due at exactly 1.9 s has
  // run. The panel comes first and the other cards are hidden at 2.0 s, while the winner stays
  // visible.
  runner.runUntil(win + 1.9 + 1e-6);
  EXPECT_EQ(scene->calls.showwin, 1);
  EXPECT_TRUE(card(1, 1).getCardLayer()->isVisible());
  runner.runUntil(win + 2.0 + 1e-6);
  EXPECT_FALSE(card(1, 1).getCardLayer()->isVisible());
  EXPECT_FALSE(scene->backgroundAt(1, 1).getCardLayer()->isVisible());
  EXPECT_TRUE(winner.getCardLayer()->isVisible());
  runner.advance(1);
  EXPECT_EQ(scene->calls.showwin, 1);
  EXPECT_FLOAT_EQ(winner.getLabel()->getScale(), 1.5f);
}

TEST_F(WinTest, ABoardLaidOutDuringTheWinKeepsItsCardsOnTheScreen) {
  winByLeftSwipe();
  const double win = runner.now() - 1.0 / 60;
  runner.runUntil(win + 0.5);
  // Steps of the first win are still pending here: raising its card at 0.8 s and hiding the board
  // at 2.0 s. Neither may touch the new cards, and 2 and 4 are two number cards, so the new board
  // does not win by itself.
  layOut(boardWithRow(0, 0, 2, 4), 8, 6);  // the old winning card is gone before 0.8 s
  runner.runUntil(win + 2.1);
  EXPECT_TRUE(card(1, 0).getCardLayer()->isVisible());
  EXPECT_TRUE(card(2, 0).getCardLayer()->isVisible());
  EXPECT_TRUE(scene->backgroundAt(1, 1).getCardLayer()->isVisible());
  EXPECT_NE(card(2, 0).getLocalZOrder(), 15);
}

TEST_F(WinTest, MusicFadesUnlessMuted) {
  winByLeftSwipe();
  const double win = runner.now() - 1.0 / 60;
  auto& audio = runner.director().getAudioEngine();
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.8f);
  runner.runUntil(win + 0.31);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.7f);
  runner.runUntil(win + 0.91);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
}

TEST_F(WinTest, MilestoneLevelsReportTheirFinishToTheHost) {
  host::FakeHost fake;
  hostbridge::setHost(&fake);
  winByLeftSwipe(10);
  // The bridge holds a pointer to the local `fake`, so it is cleared before the first ASSERT,
  // which could leave the test early. The recorded calls can still be read from `fake` itself.
  hostbridge::setHost(nullptr);
  const auto sent = fake.callsTo("cs1event");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(host::textArg(sent[0], 0), "Level_Finish");
  EXPECT_EQ(host::textArg(sent[0], 1), "10");
  EXPECT_EQ(host::textArg(sent[0], 2), "Level");
  EXPECT_EQ(scene->calls.analytics, std::vector<std::string>{"Level_Finish:10:Level"});
}

TEST_F(WinTest, OtherLevelsDoNot) {
  winByLeftSwipe(11);
  EXPECT_TRUE(scene->calls.analytics.empty());
}

TEST_F(WinTest, TwoNumberCardsNeverWinUntilOneIsDeleted) {
  rules::Board b(3, 3);
  b.card(0, 0).setNumber(15);
  b.card(2, 2).setNumber(4);
  b.card(1, 2).setRun(rules::kRunDelete);
  layOut(b, 15);
  // The 15 already equals the goal, so only the 4 stands in the way; the Deletion Card does not
  // count as a number.
  scene->checkwin();
  EXPECT_TRUE(inPlay());
  swipe(3);  // 4 slides into the Deletion Card
  // No direct `checkwin()` is needed here: the swipe runs the check itself once the 4 is gone.
  EXPECT_FALSE(inPlay());
  EXPECT_EQ(scene->calls.addiq, 1);
}

TEST_F(WinTest, AFractionNeverWinsAndNegativeGoalsDo) {
  rules::Board b(3, 3);
  b.card(0, 0).setFenshu(1, 2);
  layOut(b, 5201314);
  // Each of these boards holds a single card, so the rule about two number cards plays no part in
  // either result.
  scene->checkwin();
  EXPECT_TRUE(inPlay());
  rules::Board c(3, 3);
  c.card(1, 1).setNumber(-1);
  layOut(c, -1, 151);
  scene->checkwin();
  EXPECT_FALSE(inPlay());
}

TEST_F(WinTest, TheFirstGuideEndsThreeSecondsAfterTheWin) {
  rules::Board b(3, 3);
  b.card(1, 1).setNumber(21);
  layOut(b, 21, 2);
  scene->flow.guidedPlay = true;
  scene->setlevelbuttons(false);
  // The win comes from a direct call and not from a finger stroke, so the current time is the win
  // time and no frame is taken off.
  const double win = runner.now();
  scene->checkwin();
  EXPECT_FALSE(inPlay());
  runner.runUntil(win + 2.9);
  EXPECT_TRUE(scene->flow.guidedPlay);
  EXPECT_FALSE(scene->screens.undo->isEnabled());
  runner.runUntil(win + 3.0);
  EXPECT_FALSE(scene->flow.guidedPlay);
  EXPECT_TRUE(scene->screens.undo->isEnabled());
  EXPECT_EQ(settings::getEncipheredInt(store.get(), settings::keys::kIsYindaoOver), 999);
  // A search instead of a comparison of the whole list, so other events recorded during the win do
  // not matter.
  EXPECT_NE(std::find(scene->calls.analytics.begin(), scene->calls.analytics.end(),
                      "Yindao_Finish"),
            scene->calls.analytics.end());
}

TEST_F(WinTest, ATimeModeWinHandsOverAfterSixTenths) {
  scene->timeMode.active = true;
  winByLeftSwipe();
  const double win = runner.now() - 1.0 / 60;
  EXPECT_FALSE(inPlay());
  EXPECT_FALSE(scene->screens.undo->isEnabled());
  EXPECT_EQ(scene->calls.addiq, 0);
  runner.runUntil(win + 0.58);
  EXPECT_EQ(scene->calls.timemodesuccess, 0);
  runner.runUntil(win + 0.6 + 1e-6);
  EXPECT_EQ(scene->calls.timemodesuccess, 1);
  // This runs to about 3.6 s after the win, well past the 1.9 s at which a classic win shows its
  // panel, so a late `showwin` would be caught.
  runner.advance(3);
  EXPECT_EQ(scene->calls.showwin, 0);
}

TEST_F(WinTest, TheGoalDisplayPulsesAndRestsAgainAfterEitherKindOfWin) {
  // A time-mode win first: it once left the display at 1.5 for every later win.
  qe::Sprite& display = *scene->screens.goalDisplay;
  // The order matters: both rounds after the first follow a win of the other kind on the same
  // display, so a scale left over from one shows up in the next. The pulse lasts 0.3 s, so the
  // classic round is sampled at 1.68, 1.85 and 2.0 s.
  for (auto [timeMode, pulseAt] : {std::pair{true, 0.6}, std::pair{false, 1.7}, std::pair{true, 0.6}}) {
    SCOPED_TRACE(timeMode ? "time mode" : "classic");
    scene->timeMode.active = timeMode;
    winByLeftSwipe();
    const double win = runner.now() - 1.0 / 60;  // the frame the finger was lifted in
    runner.runUntil(win + pulseAt - 0.02);
    EXPECT_FLOAT_EQ(display.getScale(), 1);
    runner.runUntil(win + pulseAt + 0.15);
    EXPECT_GT(display.getScale(), 1.08f);  // swollen by about a tenth
    runner.runUntil(win + pulseAt + 0.3 + 1e-6);
    EXPECT_FLOAT_EQ(display.getScale(), 1);
    runner.advance(1);
    EXPECT_FLOAT_EQ(display.getScale(), 1);
  }
}

TEST_F(WinTest, TheSampleBoardIsWonByItsSolutionOnTheLastSwipe) {
  sampleboard::open(*scene);
  runner.advance(0.3);
  const std::string solution = sampleboard::kSolution;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    ASSERT_TRUE(inPlay()) << "won before swipe " << i + 1;
    // Each character of the solution is a direction digit, so '3' becomes 3, a left swipe.
    swipe(solution[i] - '0');
    runner.advance(0.3);
    // A swipe that moved nothing would not add a step, so this stops at the first move the board
    // refuses.
    ASSERT_EQ(scene->board.step, static_cast<int>(i) + 1);
  }
  EXPECT_FALSE(inPlay());
  EXPECT_EQ(scene->calls.addiq, 1);
}

}  // namespace
}  // namespace boardtest
