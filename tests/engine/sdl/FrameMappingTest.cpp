// Design units -> frame pixels -> window pixels, and back for the mouse.

#include <gtest/gtest.h>

#include "engine/sdl/FrameMapping.h"

namespace qe::sdl {
namespace {

FrameMapping mapping(Size frame, Size output) {
  FrameMapping m;
  m.designScaleX = m.designScaleY = 0.5f;  // design 2160 x 3840 shown in a 1080 x 1920 frame
  m.frame = frame;
  m.output = output;
  return m;
}

TEST(FrameMapping, DesignYGrowsUpFrameYGrowsDown) {
  const FrameMapping m = mapping({1080, 1920}, {1080, 1920});
  EXPECT_EQ(m.designToWindow({0, 0}), Vec2(0, 1920));
  EXPECT_EQ(m.designToWindow({2160, 3840}), Vec2(1080, 0));
}

TEST(FrameMapping, AWindowOfAnotherShapeShowsTheWholeFrameCentred) {
  // The window manager gave 600 x 800 instead of 540 x 960: the frame fits the height.
  const FrameMapping m = mapping({1080, 1920}, {600, 800});
  EXPECT_FLOAT_EQ(m.windowScale(), 800.0f / 1920);
  const Vec2 topLeft = m.frameToWindow({0, 0});
  const Vec2 bottomRight = m.frameToWindow({1080, 1920});
  EXPECT_NEAR(topLeft.x, 75, 1e-3);
  EXPECT_NEAR(topLeft.y, 0, 1e-3);
  EXPECT_NEAR(bottomRight.x, 525, 1e-3);
  EXPECT_NEAR(bottomRight.y, 800, 1e-3);
  const Vec2 back = m.windowToFrame(m.frameToWindow({333, 777}));
  EXPECT_NEAR(back.x, 333, 1e-3);
  EXPECT_NEAR(back.y, 777, 1e-3);
}

TEST(FrameMapping, ARectangleKeepsItsEdgesOnScreen) {
  const FrameMapping m = mapping({1080, 1920}, {540, 960});
  const auto r = m.designRectToWindow(Rect(200, 400, 400, 800));  // frame x 100..300, y up 200..600
  EXPECT_FLOAT_EQ(r.x, 50);
  EXPECT_FLOAT_EQ(r.y, 960 - 300);
  EXPECT_FLOAT_EQ(r.w, 100);
  EXPECT_FLOAT_EQ(r.h, 200);
}

}  // namespace
}  // namespace qe::sdl
