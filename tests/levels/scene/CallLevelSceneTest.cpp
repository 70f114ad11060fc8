// Building a level on the game scene: the cards, the goal, the start-up element, and the
// first-time guided hints of levels 2 to 4 with their timings.

#include <gtest/gtest.h>

#include "engine/EventDispatcher.h"
#include "engine/MenuItem.h"
#include "levels/table/LevelLayout.h"
#include "levels/table/LevelTable.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

// The scene's own touch listener, which carries the swipes, is held (the panels' buttons are
// not).
bool touchInputPaused() {
  // With no scene running, or no swipe listener on it, the answer is false, so a check for true
  // also shows that the listener exists.
  MainScene* scene = MainScene::getMain();
  return scene != nullptr && scene->touch.swipes && scene->touch.swipes->isPaused();
}

TEST(CallLevel, OutsideTheTableBuildsAndSavesNothing) {
  SceneRunner s;
  // 0 and 161 lie just outside the table's 1 to 160, and -5 stands for negative input. After each
  // call both the saved entry and the first card pointer must still be untouched.
  for (int level : {0, 161, -5}) {
    s.scene->calllevel(level);
    EXPECT_FALSE(s.store.has(settings::keys::kXY)) << level;
    EXPECT_EQ(s.scene->board.cards[0][0], nullptr) << level;
  }
}

TEST(CallLevel, LevelOneHoldsExactlyTwoOnes) {
  SceneRunner s;
  s.scene->calllevel(1);
  EXPECT_EQ(s.store.getInt(settings::keys::kXY), 3);
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      const rules::Card& card = s.card(c, r).card();
      if (c == 1 && r >= 1) {
        EXPECT_EQ(card.getNumber(), 1) << c << r;
      } else {
        EXPECT_EQ(card, rules::Card{}) << c << r;
      }
    }
  }
}

TEST(CallLevel, GoalsAndCardsMatchTheTable) {
  SceneRunner s;
  s.scene->calllevel(156);
  EXPECT_EQ(s.scene->board.goal, -4);
  s.scene->calllevel(151);
  EXPECT_EQ(s.scene->board.goal, -1);
  s.scene->calllevel(160);  // only Color Cards of value 1
  const int colours[3][3] = {{1, 0, 2}, {3, 0, 0}, {2, 1, 3}};  // [column][row], row 0 at the bottom
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(s.card(c, r).getColor(), colours[c][r]) << c << r;
      EXPECT_EQ(s.card(c, r).getNumber(), colours[c][r] ? 1 : 0) << c << r;
    }
  }
  // Every record lays out as the table's own layout of it.
  for (int level = 1; level <= 160; ++level) {
    // The one scene is reused for all 160 levels, so a card or background left over from the level
    // before would show up here as a difference.
    s.scene->calllevel(level);
    rules::Board expected;
    levels::layOutLevel(level, expected);
    const rules::Board laid = s.scene->rulesBoard();
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(laid.card(c, r), expected.card(c, r)) << "level " << level << " cell " << c << r;
        EXPECT_EQ(laid.background(c, r), expected.background(c, r)) << "level " << level;
      }
    }
  }
}

TEST(CallLevel, TheSelectorCellStaysEmptyWithTheSelectorLook) {
  SceneRunner s;
  s.scene->calllevel(141);
  EXPECT_FALSE(s.card(1, 2).isfilled());
  EXPECT_EQ(s.card(1, 2).getCardLayer()->getTextureName(), "cardb20.png");
}

// --- Guided hints ---

class GuidedHints : public ::testing::Test {
 protected:
  qe::Node* arrow() { return s.scene->getChildByTag(99); }
  std::string arrowImage() {
    // A missing arrow and a node that is not a sprite both give an empty name, so comparing with a
    // picture name fails without reading through a null pointer.
    auto* sprite = dynamic_cast<qe::Sprite*>(arrow());
    return sprite ? sprite->getTextureName() : "";
  }
  // As the level flow starts a level: built, saved as step 0 and shown (open to swipes).
  void build(int level) {
    // Level, screen and step are set before calllevel(), and showarr() comes last. A guide
    // scheduled while the level is built must therefore survive the later calls, and in level 2
    // the hold on the swipes must outlast showarr().
    s.scene->board.level = level;
    s.scene->flow.screen = screenvalue::kInLevel;
    s.scene->board.step = 0;
    s.scene->calllevel(level);
    s.scene->hidearr();
    s.scene->savea(0);
    s.scene->showarr();
  }
  SceneRunner s;
};

TEST_F(GuidedHints, LevelTwoHoldsTheInputAtOnceAndShowsTheArrowAfterTwoAndAHalfSeconds) {
  const double t0 = s.runner.now();
  build(2);
  EXPECT_TRUE(touchInputPaused());
  EXPECT_TRUE(s.scene->flow.guidedPlay);
  EXPECT_FALSE(s.scene->screens.home->isEnabled());
  EXPECT_FALSE(s.scene->screens.hint->isEnabled());

  // 2.45 and 2.55 enclose the 2.5 s delay with 0.05 s to either side. The saved entry goes from 0
  // to 999 together with the arrow and not when the guide is scheduled.
  s.runner.runUntil(t0 + 2.45);
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_EQ(s.enciphered("FIRSTYINDAO2"), 0);
  s.runner.runUntil(t0 + 2.55);
  EXPECT_EQ(arrowImage(), "movedown.png");
  EXPECT_EQ(s.scene->hint.mode, 3);
  EXPECT_EQ(s.enciphered("FIRSTYINDAO2"), 999);
}

TEST_F(GuidedHints, LevelsThreeAndFourStartTheirGuideLater) {
  for (auto [level, delay] : {std::pair{3, 2.5}, std::pair{4, 3.0}}) {
    const std::string key = settings::keys::firstYindaoKey(level);
    const double t0 = s.runner.now();
    build(level);
    EXPECT_FALSE(touchInputPaused()) << level;
    s.runner.runUntil(t0 + delay - 0.05);
    EXPECT_FALSE(s.scene->flow.guidedPlay) << level;
    EXPECT_EQ(arrow(), nullptr) << level;
    s.runner.runUntil(t0 + delay + 0.05);
    EXPECT_TRUE(s.scene->flow.guidedPlay) << level;
    EXPECT_NE(arrow(), nullptr) << level;
    EXPECT_EQ(s.enciphered(key), 999) << level;
    // Ends the guide by hand, so that the next pass starts with guidedPlay off and no arrow, as
    // its first checks expect.
    s.scene->flow.guidedPlay = false;
    s.scene->hint.display = false;
    s.scene->checkhint();
  }
}

TEST_F(GuidedHints, AGuideShownOnceIsNotScheduledAgain) {
  build(3);
  s.runner.advance(2.6);
  ASSERT_EQ(s.enciphered("FIRSTYINDAO3"), 999);
  s.scene->flow.guidedPlay = false;
  s.scene->hint.display = false;
  s.scene->checkhint();
  build(3);
  s.runner.advance(3);
  EXPECT_FALSE(s.scene->flow.guidedPlay);
  EXPECT_EQ(arrow(), nullptr);
}

TEST_F(GuidedHints, RebuildingBeforeTheGuideRanSchedulesItAfresh) {
  const double t0 = s.runner.now();
  build(3);
  s.runner.runUntil(t0 + 1.0);
  // The first build's guide would be due at 2.5 s, while this one, made at 1.0 s, is due at 3.5 s.
  // So 2.6 s must show nothing and 3.6 s the arrow.
  build(3);
  s.runner.runUntil(t0 + 2.6);  // the first schedule was dropped with its board
  EXPECT_EQ(arrow(), nullptr);
  EXPECT_EQ(s.enciphered("FIRSTYINDAO3"), 0);
  s.runner.runUntil(t0 + 3.6);
  EXPECT_NE(arrow(), nullptr);
  EXPECT_EQ(s.enciphered("FIRSTYINDAO3"), 999);
}

TEST_F(GuidedHints, AGuideDoesNotFireAfterTheLevelWasLeft) {
  // Both passes share one scene, so build() has to restore the level and screen that the pass
  // before changed. The check at 3.2 s lies past level 4's delay of 3.0 s.
  for (bool toMenu : {true, false}) {
    const double t0 = s.runner.now();
    build(4);
    s.runner.runUntil(t0 + 1.0);
    if (toMenu) {
      s.scene->flow.screen = screenvalue::kTitle;  // home
    } else {
      s.scene->board.level = 5;  // on to another level
    }
    s.runner.runUntil(t0 + 3.2);
    EXPECT_FALSE(s.scene->flow.guidedPlay) << toMenu;
    EXPECT_EQ(arrow(), nullptr) << toMenu;
    EXPECT_EQ(s.enciphered("FIRSTYINDAO4"), 0) << toMenu;
  }
}

TEST_F(GuidedHints, AGuideDueAfterTheLevelWasWonDoesNothing) {
  for (int level : {3, 4}) {
    const std::string key = settings::keys::firstYindaoKey(level);
    const double t0 = s.runner.now();
    build(level);
    s.runner.advance(0.5);
    // The solution is a string of digit characters; taking away '0' turns '3' into direction 3.
    for (char d : levels::findLevel(level)->solution) s.swipe(d - '0');
    ASSERT_FALSE(s.isStart()) << level;  // won before the guide was due
    // The time counts from t0 and not from the last swipe, since that is where the delay began;
    // 3.2 s is past both delays, 2.5 and 3.0 s.
    s.runner.runUntil(t0 + 3.2);
    EXPECT_FALSE(s.scene->flow.guidedPlay) << level;
    EXPECT_FALSE(s.scene->hint.display) << level;
    EXPECT_EQ(arrow(), nullptr) << level;
    EXPECT_EQ(s.enciphered(key), 0) << level;  // not seen: it comes another time
  }
}

}  // namespace
