// The hint arrow on the game scene: which image, where, how it travels, and when the hint
// switches itself off.

#include <gtest/gtest.h>

#include "board/rules/Swipe.h"
#include "levels/table/LevelTable.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

class HintArrows : public ::testing::Test {
 protected:
  HintArrows() : s(scenetest::guidesSeen) {}

  void hintOn(int mode) {
    s.scene->hint.display = true;
    s.scene->hint.mode = mode;
    s.scene->checkhint();
  }
  qe::Node* arrow() { return s.scene->getChildByTag(99); }
  std::string arrowImage() {
    auto* sprite = dynamic_cast<qe::Sprite*>(arrow());
    return sprite ? sprite->getTextureName() : "";
  }
  // A direction other than the hinted one in which nothing on the board can move, or 0.
  int stuckDirection(int hinted) {
    for (int d = 1; d <= 4; ++d) {
      rules::Board b = s.scene->rulesBoard();
      if (d != hinted && !rules::applySwipeNoEvents(b, d)) return d;
    }
    return 0;
  }

  SceneRunner s;
};

TEST_F(HintArrows, LevelThreeFollowsTheSolutionAndTheArrowGoesAtTheWin) {
  s.startLevel(3);  // solution: up, left
  hintOn(3);
  EXPECT_EQ(arrowImage(), "moveup.png");
  EXPECT_EQ(arrow()->getLocalZOrder(), 10);
  s.swipe(1);
  EXPECT_EQ(arrowImage(), "moveleft.png");
  s.swipe(3);
  EXPECT_FALSE(s.isStart());
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_FALSE(s.scene->hint.display);
}

TEST_F(HintArrows, TheArrowWaitsTravelsWaitsAndJumpsBack) {
  s.startLevel(3);
  const float m = static_cast<float>(s.scene->layout.margin);
  hintOn(3);
  const double t0 = s.runner.now();
  s.runner.runUntil(t0 + 0.45);
  EXPECT_EQ(arrow()->getPosition(), qe::Vec2(900, 380 + m));
  s.runner.runUntil(t0 + 0.8);  // half way through the 0.6 s travel
  EXPECT_NEAR(arrow()->getPositionY(), 380 + m + 60, 4);
  s.runner.runUntil(t0 + 1.5);
  EXPECT_EQ(arrow()->getPosition(), qe::Vec2(900, 500 + m));
  s.runner.runUntil(t0 + 1.65);
  EXPECT_EQ(arrow()->getPosition(), qe::Vec2(900, 380 + m));
}

TEST_F(HintArrows, ModeTwoShowsOnlyTheFirstThreeMoves) {
  int level = 0;
  for (int n = 5; n <= 40 && level == 0; ++n) {
    const levels::LevelRecord* r = levels::findLevel(n);
    if (r->par() >= 5 && !r->hasStartupElement()) level = n;
  }
  ASSERT_NE(level, 0);
  const std::string solution = levels::findLevel(level)->solution;
  s.startLevel(level);
  hintOn(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(arrow(), nullptr) << "step " << i;
    s.swipe(solution[static_cast<std::size_t>(i)] - '0');
  }
  ASSERT_EQ(s.scene->board.step, 3);
  EXPECT_TRUE(s.isStart());
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_FALSE(s.scene->hint.display);
}

TEST_F(HintArrows, ModeOneLeavesTheFirstArrowToTheHintItself) {
  s.startLevel(3);
  hintOn(1);
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_FALSE(s.scene->hint.display);
}

TEST_F(HintArrows, ASwipeAgainstTheHintSwitchesItOffAndTheArrowStaysTillTheNextMove) {
  // A level whose first board has a direction, other than the hinted one, that moves nothing.
  int level = 0;
  int other = 0;
  for (int n = 1; n <= 90 && other == 0; ++n) {
    const levels::LevelRecord* r = levels::findLevel(n);
    if (r->hasStartupElement()) continue;
    s.startLevel(n);
    level = n;
    other = stuckDirection(r->solution[0] - '0');
  }
  ASSERT_NE(other, 0);
  const int hinted = levels::findLevel(level)->solution[0] - '0';
  hintOn(3);
  const std::string image = arrowImage();
  ASSERT_FALSE(image.empty());
  s.swipe(other);  // refused by the board, yet it was against the hint
  EXPECT_EQ(s.scene->board.step, 0);
  EXPECT_FALSE(s.scene->hint.display);
  EXPECT_EQ(arrowImage(), image);
  s.swipe(hinted);
  EXPECT_EQ(s.scene->board.step, 1);
  EXPECT_EQ(arrow(), nullptr);  // no new arrow
}

TEST_F(HintArrows, AHintedSwipeThatMovesNothingKeepsTheHintAndTheArrow) {
  // A board of its own (the hint table's row 0): two cards on the top row, the hint says up.
  s.scene->hint.table[0].fill(0);
  s.scene->hint.table[0][0] = 1;
  s.scene->hint.table[0][1] = 2;
  rules::Board b;
  b.card(0, 2).setNumber(5);
  b.card(2, 2).setNumber(5);
  s.scene->board.level = 0;
  s.scene->setBoard(b, 10);
  s.scene->savea(0);
  s.scene->showarr();
  s.runner.advance(0.3);
  hintOn(3);
  s.swipe(1);  // both cards are on the edge: nothing moves
  EXPECT_EQ(s.scene->board.step, 0);
  EXPECT_TRUE(s.scene->hint.display);
  EXPECT_EQ(arrowImage(), "moveup.png");
}

TEST_F(HintArrows, UndoBringsBackTheArrowOfTheRestoredStep) {
  s.startLevel(3);
  hintOn(3);
  s.swipe(1);
  ASSERT_EQ(arrowImage(), "moveleft.png");
  s.scene->callundo();
  EXPECT_EQ(arrowImage(), "moveup.png");
}

TEST_F(HintArrows, NoArrowPastTheEndOfTheSolution) {
  s.startLevel(3);
  s.scene->board.step = 2;  // level 3 has two moves
  hintOn(3);
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_TRUE(s.scene->hint.display);
  EXPECT_EQ(s.scene->hintdirection(3, 29), 0);
  EXPECT_EQ(s.scene->hintdirection(-1, 0), 0);
  EXPECT_EQ(s.scene->hintdirection(161, 0), 0);
}

}  // namespace
