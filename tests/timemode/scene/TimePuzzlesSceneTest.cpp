// Entering time mode and its puzzles on the scene: the start sequence, the first puzzle, the
// puzzles that follow a win (the old cards kept until 2.45 s), puzzle 6's Rotation Channel,
// the seed, and Restart while a puzzle is in play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "board/Random.h"
#include "board/rules/Board.h"
#include "board/rules/Card.h"
#include "engine/MenuItem.h"
#include "tests/timemode/scene/TimeGame.h"

namespace {

using timetest::numberCards;
using timetest::TimeGame;
namespace keys = settings::keys;

TEST(TimePuzzles, TheButtonStartsAGameWhoseClockRunsFromThreeSeconds) {
  TimeGame g(7);
  const double t0 = g.runner.now();
  g.scene->calltimemode();
  // A second entry would log the event twice and could lay a second first puzzle; the single
  // analytics entry checked below shows that it did not get through.
  g.scene->calltimemode();  // pressed again while entering: ignored
  g.runner.runFrames(2);

  const auto& log = g.scene->calls.analytics;
  EXPECT_EQ(std::count(log.begin(), log.end(), "Play_TimeMode"), 1);
  EXPECT_EQ(g.enciphered(keys::kStoppedGame), keys::kGameRunning);
  EXPECT_EQ(g.clockText(), "01:00:00");
  EXPECT_TRUE(g.tm().active);

  // The first puzzle: a Block in the centre, three numbers around it, hidden until 1.7 s.
  const rules::Board& b = g.scene->rulesBoard();
  EXPECT_TRUE(b.card(1, 1).getBlock());
  EXPECT_EQ(numberCards(b), 3);
  EXPECT_GE(g.scene->board.goal, 3);
  EXPECT_LE(g.scene->board.goal, 20);
  EXPECT_FALSE(g.scene->cardAt(0, 0).getCardLayer()->isVisible());
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  // The rules board is filled from the first frames, but play opens together with the cards'
  // appearance, between 1.65 and 1.75 s.
  g.runner.runUntil(t0 + 1.65);
  EXPECT_FALSE(g.isStart());
  g.runner.runUntil(t0 + 1.75);
  EXPECT_TRUE(g.isStart());
  EXPECT_TRUE(g.scene->cardAt(0, 0).getCardLayer()->isVisible());
  EXPECT_EQ(g.scene->screens.levelLabel->getString(), "1");
  EXPECT_EQ(g.tm().bestLabel->getString(), "7");
  EXPECT_EQ(g.tm().storedBest, 7);

  g.runner.runUntil(t0 + 2.95);
  EXPECT_EQ(g.clockText(), "01:00:00");
  EXPECT_EQ(g.count("ticks.mp3", t0), 0);
  g.runner.runUntil(t0 + 3.1);
  // The first tick sound and the first tick taken come together at 3 s; Home stays asleep a little
  // longer and is awake by 3.25 s.
  EXPECT_EQ(g.count("ticks.mp3", t0), 1);
  EXPECT_LT(g.tm().clock, 3600);
  EXPECT_FALSE(g.scene->screens.home->isEnabled());
  g.runner.runUntil(t0 + 3.25);
  EXPECT_TRUE(g.scene->screens.home->isEnabled());
  EXPECT_TRUE(g.scene->screens.regame->isEnabled());
  EXPECT_FALSE(g.scene->screens.hint->isEnabled());  // never offered in a time game
  EXPECT_EQ(g.scene->flow.screen, 99);
}

TEST(TimePuzzles, TheGameSeedFixesThePuzzles) {
  auto firstAndSecond = [](std::uint32_t seed) {
    seedRandom(seed);
    TimeGame g;
    g.start();
    const rules::Board first = g.scene->rulesBoard();
    g.awaitNextPuzzle(g.solve());
    // The pair holds copies of both boards, which is needed because the game is destroyed when the
    // lambda returns.
    return std::pair(first, g.scene->rulesBoard());
  };
  EXPECT_EQ(firstAndSecond(11), firstAndSecond(11));
}

TEST(TimePuzzles, TheOldCardsStayUntilTheNewOnesComeAt245Seconds) {
  TimeGame g;
  g.start();
  const double win = g.solve();
  // A copy of the board as it was won, to tell later whether the cards were replaced. The old goal
  // is kept as well, since it is overwritten at the success step while the winning card still
  // shows it.
  const rules::Board won = g.scene->rulesBoard();
  const int oldGoal = g.scene->board.goal;
  // The success step comes 0.6 s after the winning touch, and the next puzzle's delays are
  // measured from it.
  const double call = win + 0.6;

  g.runner.runUntil(call + 0.05);
  const int newGoal = g.scene->board.goal;  // the goal in play changes at once
  EXPECT_GE(newGoal, 3);
  EXPECT_LE(newGoal, 18);
  g.runner.runUntil(call + 1.05);
  // The goal label trails the goal in play: the value is new within 0.05 s, and its text is
  // checked at 1.05 s.
  EXPECT_EQ(g.scene->screens.goalLabel->getString(), std::to_string(newGoal));
  g.runner.runUntil(call + 2.4);
  EXPECT_EQ(g.scene->rulesBoard(), won);
  EXPECT_FALSE(g.isStart());
  EXPECT_EQ(g.scene->screens.levelLabel->getString(), "1");
  // The winning card is the one whose number equals the old goal; it must still be visible just
  // before the exchange.
  bool winnerShown = false;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const CardSprite& c = g.scene->cardAt(i, j);
      if (c.getNumber() == oldGoal && c.getCardLayer()->isVisible()) winnerShown = true;
    }
  }
  EXPECT_TRUE(winnerShown);

  g.runner.runUntil(call + 2.5);
  EXPECT_NE(g.scene->rulesBoard(), won);
  EXPECT_EQ(numberCards(g.scene->rulesBoard()), 3);
  EXPECT_TRUE(g.scene->rulesBoard().card(1, 1).getBlock());
  EXPECT_TRUE(g.isStart());
  EXPECT_EQ(g.tm().counter, 2);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The sprites and the rules hold their cards separately, so each cell is compared to show
      // that both were replaced together.
      EXPECT_EQ(g.scene->cardAt(i, j).card(), g.scene->rulesBoard().card(i, j));
    }
  }
  // The level label lags the counter: the counter is already 2 when the cards come, and the label
  // is checked 0.65 s later.
  g.runner.runUntil(call + 2.45 + 0.65);
  EXPECT_EQ(g.scene->screens.levelLabel->getString(), "2");
}

TEST(TimePuzzles, PuzzleSixLaysItsRotationChannelOnceAndARedoKeepsItsTurn) {
  TimeGame g;
  g.start();
  // Starting from 5 makes the next win lead to puzzle 6 without playing the puzzles between.
  g.tm().counter = 5;
  g.awaitNextPuzzle(g.solve());
  ASSERT_EQ(g.tm().counter, 6);
  const rules::Board& b = g.scene->rulesBoard();
  EXPECT_FALSE(b.card(1, 1).getBlock());
  EXPECT_EQ(b.background(1, 1).getBGfx(), rules::kChannelVertical);
  EXPECT_EQ(g.scene->backgroundAt(1, 1).card(), b.background(1, 1));

  // A move turns the channel; the puzzle made again after the background keeps the turn.
  for (int d = 1; d <= 4 && g.scene->board.step == 0; ++d) g.swipe(d);
  ASSERT_GT(g.scene->board.step, 0);
  const int turned = b.background(1, 1).getBGfx();
  // The turn must differ from the channel as first laid; otherwise the check after the redo could
  // not tell a kept channel from one laid again.
  ASSERT_NE(turned, rules::kChannelVertical);
  g.scene->setIntegerForKey(keys::kStoppedGame, keys::kGameInBackground);
  g.runner.advance(1.05);  // the next full second notices
  // The redo starts 0.1 s after it is noticed and its cards come 2.45 s later; the rest is margin.
  g.runner.advance(0.1 + 2.45 + 0.05);
  EXPECT_EQ(g.tm().counter, 6);
  EXPECT_TRUE(g.isStart());
  EXPECT_EQ(g.scene->rulesBoard().background(1, 1).getBGfx(), turned);
  EXPECT_FALSE(g.scene->rulesBoard().card(1, 1).getBlock());
}

TEST(TimePuzzles, RestartPutsThePuzzleBackAsItWasPlaced) {
  TimeGame g;
  g.start();
  const rules::Board placed = g.scene->rulesBoard();
  for (int d = 1; d <= 4 && g.scene->board.step == 0; ++d) g.swipe(d);
  ASSERT_GT(g.scene->board.step, 0);
  // The move must have changed the board, or the comparison after Restart would hold even if
  // Restart did nothing.
  ASSERT_NE(g.scene->rulesBoard(), placed);
  // During play this undoes the moves within the same game: the counter stays at 1 and play goes
  // on at once, with no new start sequence.
  g.scene->callregame();
  EXPECT_EQ(g.scene->rulesBoard(), placed);
  EXPECT_EQ(g.scene->board.step, 0);
  EXPECT_TRUE(g.isStart());
  EXPECT_EQ(g.tm().counter, 1);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(g.scene->cardAt(i, j).card(), placed.card(i, j));
  }
}

}  // namespace
