// Turning the pages of a level grid: arrows and swipes, the bounce at either end, the arrows'
// rest while a page moves, and gestures while a grid is closing.

#include <gtest/gtest.h>

#include <string>

#include "engine/MenuItem.h"
#include "tests/levels/select/LevelSelectFixture.h"

namespace {

using selecttest::LevelSelect;
using selecttest::Progress;

bool arrowsEnabled(LevelSelect& s) {
  return s.grid().leftArrow()->isEnabled() && s.grid().rightArrow()->isEnabled();
}

TEST(PageTurn, ArrowsWalkThroughAllFourPagesAndBounceAtBothEnds) {
  LevelSelect s;
  s.openGroup(2);
  const qe::Vec2 home = s.button(41).getPosition();

  // Left on page 1: a bounce that ends where it began.
  double t = s.runner.now();
  s.scene->callleft();
  EXPECT_TRUE(s.runner.playedSince("flap1.mp3", t));
  s.runner.advance(0.2);
  EXPECT_GT(s.button(41).getPositionX(), home.x);  // it swings right, then back
  s.runner.advance(0.5);
  EXPECT_EQ(s.scene->select.page(2), 1);
  EXPECT_EQ(s.button(41).getPosition(), home);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(2, 1));

  for (int page = 2; page <= 4; ++page) {
    s.runner.tapNode(*s.grid().rightArrow());
    s.runner.advance(1);
    EXPECT_EQ(s.scene->select.page(2), page);
    EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(2, page));
  }
  const qe::Vec2 last = s.button(71).getPosition();
  EXPECT_EQ(last, home);  // each page comes to rest exactly where page 1 was

  s.scene->callright();  // right on page 4 bounces
  s.runner.advance(0.2);
  EXPECT_LT(s.button(71).getPositionX(), last.x);
  s.runner.advance(0.5);
  EXPECT_EQ(s.scene->select.page(2), 4);
  EXPECT_EQ(s.button(71).getPosition(), last);

  s.runner.tapNode(*s.grid().leftArrow());
  s.runner.advance(1);
  EXPECT_EQ(s.scene->select.page(2), 3);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(2, 3));
  // The other groups never moved.
  EXPECT_EQ(s.scene->select.page(1), 1);
  EXPECT_FALSE(s.runner.isOnScreen(s.button(1)));
}

TEST(PageTurn, SwipesTurnPagesLeftForNextRightForPrevious) {
  LevelSelect s(Progress{15, {}});
  s.openGroup(1);
  ASSERT_EQ(s.scene->select.page(1), 2);
  s.swipeGrid(3);
  s.runner.advance(1);
  EXPECT_EQ(s.scene->select.page(1), 3);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(1, 3));
  s.swipeGrid(4);
  s.runner.advance(1);
  s.swipeGrid(4);
  s.runner.advance(1);
  EXPECT_EQ(s.scene->select.page(1), 1);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(1, 1));
}

TEST(PageTurn, ArrowsRestWhileThePagesMove) {
  struct Case {
    int startPage;
    bool right;
    double rest;  // seconds until the arrows work again
  };
  const Case cases[] = {{1, true, 0.65}, {4, true, 0.55}, {2, false, 0.9}, {1, false, 0.55}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.startPage) + (k.right ? " right" : " left"));
    LevelSelect s(Progress{(k.startPage - 1) * 10, {}});
    s.openGroup(1);
    ASSERT_EQ(s.scene->select.page(1), k.startPage);
    const double t = s.runner.now();
    k.right ? s.scene->callright() : s.scene->callleft();
    EXPECT_FALSE(arrowsEnabled(s));
    s.runner.runUntil(t + k.rest - 0.02);
    EXPECT_FALSE(arrowsEnabled(s));
    const int page = s.scene->select.page(1);
    s.runner.tapNode(*s.grid().rightArrow());  // refused while resting
    EXPECT_EQ(s.scene->select.page(1), page);
    s.runner.runUntil(t + k.rest + 0.02);
    EXPECT_TRUE(arrowsEnabled(s));
  }
}

TEST(PageTurn, TheArrowOfATurnBumpsOutwardsAndBack) {
  LevelSelect s;
  s.openGroup(1);
  qe::MenuItemImage& right = *s.grid().rightArrow();
  const qe::Vec2 rest = right.getPosition();
  s.scene->callright();
  s.runner.advance(0.1);
  EXPECT_FLOAT_EQ(right.getPositionX(), rest.x - 50);
  s.runner.advance(0.1);
  EXPECT_EQ(right.getPosition(), rest);
}

TEST(PageTurn, GesturesWhileAGridClosesNeverReachAPageOutsideTheGroup) {
  LevelSelect s;
  s.openGroup(2);
  s.swipeGrid(1);  // closing: the screen value stays 2 for 0.3 s
  ASSERT_TRUE(s.scene->flow.closingGuard);
  s.swipeGrid(3);  // still counts as a swipe on group 2's grid
  s.scene->callright();  // the right arrow
  EXPECT_EQ(s.scene->select.group, 2);
  for (int g = 1; g <= 4; ++g) {
    EXPECT_GE(s.scene->select.page(g), 1) << g;
    EXPECT_LE(s.scene->select.page(g), 4) << g;
  }
  s.runner.advance(1.2);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kGroupMenu);
  EXPECT_EQ(s.scene->select.group, LevelSelectState::kGroupMenu);
  EXPECT_TRUE(s.levelsOnScreen().empty());

  // On the group menu a page turn has no grid to turn.
  const auto pages = s.scene->select.pages;
  const double t = s.runner.now();
  s.scene->callright();
  s.scene->callleft();
  EXPECT_EQ(s.scene->select.pages, pages);
  EXPECT_FALSE(s.runner.playedSince("flap1.mp3", t));

  // The grid opens again on the page it was left at, in place.
  s.scene->callnormal();
  s.runner.advance(1.1);
  EXPECT_EQ(s.levelsOnScreen(), LevelSelect::pageLevels(2, s.scene->select.page(2)));
}

}  // namespace
