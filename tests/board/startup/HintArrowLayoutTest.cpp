// The hint arrow stays beside the board on every layout: on wider screens the board is centred
// and the arrow moves right with it.

#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "tests/board/scene/GameFixture.h"

namespace {

struct FrameCase {
  qe::Size frame;
  int mode;
  float offset;  // how far right of its 1080-design place the arrow starts
};

class HintArrowLayout : public boardtest::GameTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  HintArrowLayout() : GameTest(GetParam().frame) {}

  // The first level whose stored solution starts with `direction`.
  int levelStartingWith(int direction) const {
    for (int n = 1; n <= 160; ++n)
      if (scene->hintdirection(n, 0) == direction) return n;
    return 0;
  }
  qe::Node* arrowFor(int direction) {
    const int level = levelStartingWith(direction);
    if (level == 0) return nullptr;
    layOut(boardtest::boardWithRow(1, 2, 0, 3), 5, level);
    scene->hint.display = true;
    scene->hint.mode = 3;
    scene->checkhint();
    return scene->getChildByTag(99);
  }
};

TEST_P(HintArrowLayout, ArrowStartsBesideTheBoard) {
  ASSERT_EQ(scene->layout.mode, GetParam().mode);
  const float m = static_cast<float>(scene->layout.margin);
  const float dx = GetParam().offset;
  qe::Node* up = arrowFor(1);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->getPosition(), qe::Vec2(900 + dx, 380 + m));
  qe::Node* right = arrowFor(4);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->getPosition(), qe::Vec2(800 + dx, 380 + m));
  // The arrow travels and jumps back to the shifted place.
  const double t0 = runner.now();
  runner.runUntil(t0 + 1.5);
  EXPECT_EQ(right->getPosition(), qe::Vec2(920 + dx, 380 + m));
  runner.runUntil(t0 + 1.65);
  EXPECT_EQ(right->getPosition(), qe::Vec2(800 + dx, 380 + m));
  // And the offset is the one the board's left margin gets.
  EXPECT_EQ(scene->leftMargin(), 50 + static_cast<int>(dx));
}

INSTANTIATE_TEST_SUITE_P(Frames, HintArrowLayout,
                         ::testing::Values(FrameCase{{1080, 1920}, 1, 0}, FrameCase{{1080, 2340}, 2, 0},
                                           FrameCase{{1536, 2048}, 3, 180}),
                         [](const auto& tc) { return "Mode" + std::to_string(tc.param.mode); });

}  // namespace
