// The design resolution chosen for each device frame, and what the board does with it.

#include <gtest/gtest.h>

#include "app/DesignLayout.h"
#include "board/CardSprite.h"
#include "engine/Director.h"
#include "tests/board/scene/GameFixture.h"

namespace {

// Checks which design resolution a frame size gets and where a board then lands on the screen. The
// table test calls chooseDesignLayout directly, while the fixtures hand a frame size to GameTest
// and read the layout back from the running scene. Each scene test sets a 3 x 3 board with setxy
// before it asks for cell positions.
struct LayoutCase {
  float w, h;
  int mode;
  int designWidth, designHeight;
  bool tall;
  int margin;
};

TEST(DesignLayoutTest, EachFrameGetsItsMode) {
  // Frames at or near 9:16, even 1000 x 1778, get 1080 x 1920. Longer ones keep the width and grow
  // in height, and 3:4 frames keep the height and widen to 1440. 1080 x 2160 shares mode 2 with
  // 1080 x 2340 but is not tall, so the flag does not follow from the mode.
  const LayoutCase cases[] = {
      {1080, 1920, 1, 1080, 1920, false, 0}, {720, 1280, 1, 1080, 1920, false, 0},
      {540, 960, 1, 1080, 1920, false, 0},   {1440, 2560, 1, 1080, 1920, false, 0},
      {1080, 2340, 2, 1080, 2340, true, 30}, {1080, 2160, 2, 1080, 2160, false, 30},
      {1536, 2048, 3, 1440, 1920, false, 15}, {1000, 1778, 1, 1080, 1920, false, 0},
      {768, 1024, 3, 1440, 1920, false, 15},
  };
  for (const LayoutCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
    const DesignLayout d = chooseDesignLayout({k.w, k.h});
    EXPECT_EQ(d.mode, k.mode);
    EXPECT_EQ(d.designWidth, k.designWidth);
    EXPECT_EQ(d.designHeight, k.designHeight);
    EXPECT_EQ(d.tallScreen, k.tall);
    EXPECT_EQ(d.margin, k.margin);
  }
}

class TallScreenTest : public boardtest::GameTest {
 protected:
  TallScreenTest() : GameTest({1080, 2340}) {}
};

TEST_F(TallScreenTest, TheSceneUsesTheTallLayout) {
  EXPECT_EQ(scene->layout.mode, 2);
  EXPECT_TRUE(scene->layout.tallScreen);
  EXPECT_EQ(scene->layout.visibleSize, qe::Size(1080, 2340));
  EXPECT_EQ(runner.director().getDesignResolutionSize(), qe::Size(1080, 2340));
  EXPECT_FLOAT_EQ(scene->screens.background->getScaleX(), 0.5f);
  // Width and height scale apart, so the picture fills the screen unevenly: 0.5 across and about
  // 0.61 up.
  EXPECT_FLOAT_EQ(scene->screens.background->getScaleY(), 2340.0f / 3840);
  scene->setxy(3, 3);
  // Pitch (1080 - 100) / 5 = 196; bottom row at 2340 * 8 / 24 + 120.
  EXPECT_EQ(scene->cellCentre(0, 0), qe::Vec2(344, 900));
  // Two pitches on from cell (0, 0) both ways: 344 + 392 and 900 + 392.
  EXPECT_EQ(scene->cellCentre(2, 2), qe::Vec2(736, 1292));
}

class WideScreenTest : public boardtest::GameTest {
 protected:
  WideScreenTest() : GameTest({1536, 2048}) {}
};

TEST_F(WideScreenTest, TheSceneUsesTheWideLayout) {
  EXPECT_EQ(scene->layout.mode, 3);
  EXPECT_EQ(scene->layout.designWidth, 1440);
  EXPECT_FLOAT_EQ(scene->screens.background->getScaleX(), 1440.0f / 2160);
  EXPECT_FLOAT_EQ(scene->screens.background->getScaleY(), 0.5f);
  scene->setxy(3, 3);
  // The pitch still comes from a width of 1080; taken from 1440 it would be 268.
  EXPECT_EQ(scene->cardPitch(), 196);
  EXPECT_EQ(scene->leftMargin(), 230);
  EXPECT_EQ(scene->cellCentre(1, 0), qe::Vec2(720, 760));  // the grid is centred
}

using StandardScreenTest = boardtest::GameTest;

TEST_F(StandardScreenTest, TheBoardSitsAThirdUpTheScreen) {
  EXPECT_EQ(scene->layout.mode, 1);
  scene->setxy(3, 3);
  // The middle column stands at 1080 / 2 = 540 and column 0 one pitch left of it; row 0 is at 1920
  // * 8 / 24 + 120 = 760.
  EXPECT_EQ(scene->cellCentre(0, 0), qe::Vec2(344, 760));
  EXPECT_EQ(scene->cellCentre(1, 1), qe::Vec2(540, 956));
  EXPECT_EQ(scene->cardAt(1, 1).getCardLayer()->getPosition(), qe::Vec2(540, 956));
  EXPECT_FLOAT_EQ(scene->screens.background->getScaleY(), 0.5f);
  // The Extra Card slot one pitch left of column 0 and below row 0.
  EXPECT_EQ(scene->board.extraCard->getCardLayer()->getPosition(), qe::Vec2(148, 564));
}

}  // namespace
