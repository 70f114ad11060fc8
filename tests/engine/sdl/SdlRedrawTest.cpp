// The window keeps its last frame while the scene rests, except when it lost that picture
// (uncovered, resized, shown again) or an automatic capture is due.

#include <gtest/gtest.h>

#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

class SdlRedraw : public ::testing::Test {
 protected:
  void SetUp() override { sdltest::useHeadlessDrivers(); }

  std::unique_ptr<SdlBackend> make(SdlBackendOptions o) {
    auto backend = SdlBackend::create(std::move(o));
    if (backend) backend->pollInput();  // the window's own start-up events
    return backend;
  }
  static void drawFrame(SdlBackend& b) {
    b.beginFrame(0.1f, 0.1f, {0, 0});
    b.endFrame();
  }
  void pushWindowEvent(const SdlBackend& b, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = b.windowId();
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  sdltest::ScratchFolder scratch_{"sdl-redraw"};
};

TEST_F(SdlRedraw, TheFirstFrameAndEveryLostPictureAreDrawn) {
  auto backend = make(sdltest::quietOptions(scratch_.path(), 0.5f));
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(backend->mayKeepLastFrame());  // nothing shown yet
  drawFrame(*backend);
  EXPECT_TRUE(backend->mayKeepLastFrame());
  for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                      SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
    pushWindowEvent(*backend, event);
    backend->pollInput();
    EXPECT_FALSE(backend->mayKeepLastFrame()) << int(event);
    drawFrame(*backend);
    EXPECT_TRUE(backend->mayKeepLastFrame()) << int(event);
  }
}

TEST_F(SdlRedraw, AnAutomaticCaptureGetsItsFrameDrawn) {
  SdlBackendOptions o = sdltest::quietOptions(scratch_.path(), 0.5f);
  o.virtualClock = true;
  o.autoCapture = SdlBackendOptions::AutoCapture{scratch_.path() / "shot.png", 0.05};
  auto backend = make(std::move(o));
  ASSERT_NE(backend, nullptr);
  drawFrame(*backend);  // before the capture is due: not drawn, nobody sees it
  EXPECT_FALSE(backend->autoCaptureResult().has_value());
  backend->waitForNextFrame(0.06);
  EXPECT_FALSE(backend->mayKeepLastFrame());
  drawFrame(*backend);
  ASSERT_TRUE(backend->autoCaptureResult().has_value());
  EXPECT_EQ(*backend->autoCaptureResult(), CaptureResult::Ok);
}

}  // namespace
}  // namespace qe
