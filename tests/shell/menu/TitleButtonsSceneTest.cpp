// The title buttons: their slides in and out, when they take presses, the chosen group's
// label, and the way back to the title from a level.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Sprite.h"
#include "levels/ScreenValue.h"
#include "tests/shell/menu/TitleFixture.h"

namespace {

using titletest::Title;

bool standsShown(const Title& s, int i) {
  return std::abs(s.titles().button(i)->getPositionX() - s.centreX()) < 0.5f &&
         std::abs(s.titles().label(i)->getPositionX() - s.centreX()) < 0.5f;
}

TEST(TitleButtons, AButtonSlidingInTakesNoPressUntilItsSlideEnds) {
  Title s;  // the mode set is on its way in (0.15 s and 0.25 s waits, 0.35 s slides)
  s.runner.advance(0.3);
  const qe::Vec2 classic(s.centreX(), TitleButtons::kModeY[0]);
  s.runner.tap(classic);  // where it will stand, while it is still moving
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kTitle);
  EXPECT_FALSE(s.titles().button(TitleButtons::kClassic)->isEnabled());
  s.runner.advance(0.2);
  EXPECT_TRUE(standsShown(s, TitleButtons::kClassic));
  EXPECT_TRUE(s.titles().button(TitleButtons::kClassic)->isEnabled());
  EXPECT_FALSE(s.titles().button(TitleButtons::kTime)->isEnabled());  // 0.1 s behind
  s.runner.tap(classic);
  EXPECT_EQ(s.scene->flow.screen, screenvalue::kGroupMenu);
}

TEST(TitleButtons, AButtonSlidingOutIsSwitchedOffBeforeItMoves) {
  Title s;
  s.runner.advance(1);
  s.tapTitle(TitleButtons::kClassic);
  for (int i : {TitleButtons::kClassic, TitleButtons::kTime}) {
    EXPECT_FALSE(s.titles().button(i)->isEnabled()) << i;
    EXPECT_TRUE(standsShown(s, i)) << i;  // still in place: it waits 0.05 s (0.15 s)
  }
  s.runner.advance(0.45);
  EXPECT_FLOAT_EQ(s.titles().button(TitleButtons::kClassic)->getPositionX(),
                  s.titles().parkedX());
  s.runner.advance(1);  // the group set came in after 0.5 s, one after another
  for (int g = TitleButtons::kEasy; g <= TitleButtons::kUltra; ++g) {
    EXPECT_TRUE(standsShown(s, g)) << g;
    EXPECT_TRUE(s.titles().button(g)->isEnabled()) << g;
  }
  EXPECT_FALSE(s.titles().button(TitleButtons::kTime)->isEnabled());
}

TEST(TitleButtons, TheChosenGroupsLabelTitlesItsGridAndGoesBackWithIt) {
  Title s;
  s.runner.advance(1);
  s.openGroupMenu();
  s.tapTitle(TitleButtons::kHard);
  s.runner.advance(1);
  const qe::Sprite& hard = *s.titles().label(TitleButtons::kHard);
  EXPECT_GT(hard.getPositionY(), 1700);
  EXPECT_FLOAT_EQ(hard.getScaleX(), 1.2f);
  EXPECT_FALSE(s.titles().label(TitleButtons::kEasy)->isVisible());
  for (int g = TitleButtons::kEasy; g <= TitleButtons::kUltra; ++g) {
    EXPECT_FALSE(s.titles().button(g)->isEnabled()) << g;  // the plates went off the right
  }

  s.scene->closestage(3);
  s.runner.advance(1.5);
  EXPECT_FLOAT_EQ(hard.getPositionY(), TitleButtons::kGroupY[2]);
  EXPECT_FLOAT_EQ(hard.getScaleX(), 1);
  EXPECT_TRUE(s.titles().label(TitleButtons::kEasy)->isVisible());
  EXPECT_TRUE(s.titles().button(TitleButtons::kHard)->isEnabled());
}

TEST(TitleButtons, ALevelTakesTheTitleAwayAndHomeBringsItBack) {
  Title s;
  s.runner.advance(1);
  s.openGrid(TitleButtons::kEasy);
  s.scene->level(1);
  s.runner.advance(2.5);
  for (int i = 0; i < TitleButtons::kCount; ++i) {
    EXPECT_FALSE(s.runner.isOnScreen(*s.titles().label(i))) << i;
    EXPECT_FALSE(s.titles().button(i)->isEnabled()) << i;
  }
  EXPECT_FALSE(s.runner.isOnScreen(*s.bar().menuArea()));  // no menu button in a level
  EXPECT_FALSE(s.runner.isOnScreen(*s.bar().bar(0)));

  s.scene->callhome();
  s.runner.advance(1.5);
  EXPECT_TRUE(s.runner.isOnScreen(*s.bar().menuArea()));
  for (int i : {TitleButtons::kClassic, TitleButtons::kTime}) {
    EXPECT_TRUE(standsShown(s, i)) << i;
    EXPECT_TRUE(s.titles().button(i)->isEnabled()) << i;
  }
  EXPECT_FALSE(s.runner.isOnScreen(*s.titles().label(TitleButtons::kEasy)));
  s.tapTitle(TitleButtons::kClassic);  // and the way in works again
  s.runner.advance(1.5);
  EXPECT_TRUE(standsShown(s, TitleButtons::kEasy));
}

}  // namespace
