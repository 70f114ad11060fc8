// Mouse, keys and window events pushed into SDL's queue come out of pollInput as the touches,
// key presses and application events the director dispatches.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "engine/sdl/KeySwipes.h"
#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

// Pushes hand-built SDL events into the queue and checks the batch that pollInput makes of them:
// touches scaled from window to frame pixels, key presses and application events, kept in the
// order pushed. The SdlInput fixture holds a live backend that has already drawn one frame, and
// helpers that stamp events with its window id. Later tests create their own backend where
// start-up, the virtual clock or the writable folder is the subject. A list's size is asserted
// before its items are indexed, so a short batch fails instead of reading past the end.
bool samePoint(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::useHeadlessDrivers();
    recreate(0.5f);
  }

  // A 108 x 192 frame (design 1080 x 1920 at scale 0.1) in a window `windowScale` its size.
  void recreate(float windowScale) {
    // Destroys the old backend before the new one is created. Assigning alone would run create
    // while the old one still lives, because the old object goes only after the right-hand side is
    // built.
    backend_.reset();
    backend_ = SdlBackend::create(sdltest::quietOptions(scratch_.path(), windowScale));
    ASSERT_NE(backend_, nullptr);
    drainEvents();
    // One frame has to be drawn here: a hide before the first frame is not reported as a trip to
    // the background, and the window event test expects one that is.
    backend_->beginFrame(0.1f, 0.1f, {0, 0});
    backend_->endFrame();
  }

  // Polls at least once and stops at the first batch without touches. Keys and application events
  // in those batches are thrown away too.
  void drainEvents() {
    while (!backend_->pollInput().touches.empty()) {}
  }

  void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = backend_->windowId();
      e.motion.x = x;
      e.motion.y = y;
      // The left-button bit is set on all moves, even one pushed after the release. The drag test
      // still expects no touch from that one, so the held state must come from the button events,
      // not from this mask.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = backend_->windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    // SDL copies the event into its queue, so the local may go out of scope at once.
    SDL_PushEvent(&e);
  }

  // Sends only the key-down half; no release follows, so a press has to be reported on the down
  // event alone.
  void pushKey(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = backend_->windowId();
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = backend_->windowId();
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  // Every touch of the next `frames` polls.
  std::vector<TouchInput> poll(int frames) {
    // Only touches are collected. A test that also needs keys or application events calls
    // pollInput itself, since a batch is not delivered twice.
    std::vector<TouchInput> all;
    for (int i = 0; i < frames; ++i) {
      const InputBatch b = backend_->pollInput();
      all.insert(all.end(), b.touches.begin(), b.touches.end());
    }
    return all;
  }

  sdltest::ScratchFolder scratch_{"sdl-input"};
  // Declared after scratch_ so that it is destroyed first: the backend is gone before its writable
  // folder is removed.
  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlInput, AMouseDragIsOneFingerInFramePixels) {
  // The window is half the frame: window pixels count double.
  pushMouse(SDL_MOUSEBUTTONDOWN, 27, 48);
  // At window scale 0.5, y = 40 becomes 40 / 0.5 = 80 in the frame; y grows downwards in both, so
  // nothing is flipped.
  pushMouse(SDL_MOUSEMOTION, 27, 40);
  pushMouse(SDL_MOUSEMOTION, 20, 30);
  pushMouse(SDL_MOUSEBUTTONUP, 20, 30);
  pushMouse(SDL_MOUSEMOTION, 0, 0);  // no button held: not a touch
  const auto touches = poll(1);
  ASSERT_EQ(touches.size(), 4u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(samePoint(touches[0].framePoint, {54, 96}));
  EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
  EXPECT_TRUE(samePoint(touches[1].framePoint, {54, 80}));
  EXPECT_EQ(touches[2].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[3].phase, TouchPhase::Ended);
  EXPECT_TRUE(samePoint(touches[3].framePoint, {40, 60}));
  for (const auto& t : touches) EXPECT_EQ(t.id, 0);
}

struct KeyCase {
  SDL_Keycode key;
  Uint16 mod;
  KeyInput expected;
};

// Adds a parameter to the existing fixture, so the key cases reuse its backend and pushKey.
class SdlKey : public SdlInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKey, AKeyPressComesOutAsOneKeyEventAndNoTouch) {
  pushKey(GetParam().key, 0, GetParam().mod);
  const InputBatch b = backend_->pollInput();
  EXPECT_TRUE(b.touches.empty());
  ASSERT_EQ(b.keys.size(), 1u);
  EXPECT_EQ(b.keys[0], GetParam().expected);
}

// Arrows and letters keep separate codes, while Return and keypad Enter share one. The Ctrl cases
// use the left key once and the right key once, and both must set the flag after the code.
INSTANTIATE_TEST_SUITE_P(
    GameKeys, SdlKey,
    ::testing::Values(KeyCase{SDLK_UP, 0, {KeyCode::Up}}, KeyCase{SDLK_w, 0, {KeyCode::W}},
                      KeyCase{SDLK_DOWN, 0, {KeyCode::Down}}, KeyCase{SDLK_s, 0, {KeyCode::S}},
                      KeyCase{SDLK_LEFT, 0, {KeyCode::Left}}, KeyCase{SDLK_a, 0, {KeyCode::A}},
                      KeyCase{SDLK_RIGHT, 0, {KeyCode::Right}}, KeyCase{SDLK_d, 0, {KeyCode::D}},
                      KeyCase{SDLK_ESCAPE, 0, {KeyCode::Escape}},
                      KeyCase{SDLK_BACKSPACE, 0, {KeyCode::Backspace}},
                      KeyCase{SDLK_z, KMOD_LCTRL, {KeyCode::Z, true}},
                      KeyCase{SDLK_r, 0, {KeyCode::R}}, KeyCase{SDLK_h, 0, {KeyCode::H}},
                      KeyCase{SDLK_RETURN, 0, {KeyCode::Enter}},
                      KeyCase{SDLK_KP_ENTER, 0, {KeyCode::Enter}},
                      KeyCase{SDLK_SPACE, 0, {KeyCode::Space}},
                      KeyCase{SDLK_F11, 0, {KeyCode::F11}},
                      KeyCase{SDLK_q, KMOD_RCTRL, {KeyCode::Q, true}}),
    [](const auto& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique. "Keypad Enter" becomes "Keypad_Enter", and Z with Ctrl becomes "Ctrl_Z".
      std::string name = SDL_GetKeyName(param.param.key);
      if (param.param.mod != 0) name = "Ctrl_" + name;
      for (char& c : name) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(SdlInput, RepeatsAndOtherKeysAreNoPresses) {
  pushKey(SDLK_UP);
  pushKey(SDLK_UP, 1);  // auto-repeat: ignored
  pushKey(SDLK_F1);     // a key the game has no use for
  pushKey(SDLK_RIGHT);
  const InputBatch b = backend_->pollInput();
  // Four pushes leave two presses, still in the order they were pushed.
  ASSERT_EQ(b.keys.size(), 2u);
  EXPECT_EQ(b.keys[0].code, KeyCode::Up);
  EXPECT_EQ(b.keys[1].code, KeyCode::Right);
}

TEST_F(SdlInput, KeysAndTheMouseDoNotHoldEachOtherBack) {
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  pushKey(SDLK_UP);  // while the mouse is held: still a key press
  pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
  const InputBatch b = backend_->pollInput();
  EXPECT_EQ(b.touches.size(), 2u);
  EXPECT_EQ(b.keys.size(), 1u);
}

// A scripted swipe (KeySwipes) is the stroke a finger makes: 100 design units from the centre
// over four frames, the same touches the mouse gives along it.
TEST_F(SdlInput, AScriptedSwipeIsTheSameTouchesAsTheMouseDragAlongIt) {
  recreate(1.0f);  // window pixels = frame pixels, so the mouse can retrace every point
  sdl::KeySwipes swipes;
  swipes.press(sdl::SwipeKey::Left);
  std::vector<TouchInput> fromKey;
  while (auto t = swipes.next({54, 96}, 0.1f, 0.1f)) fromKey.push_back(*t);
  ASSERT_EQ(fromKey.size(), 4u);
  EXPECT_TRUE(samePoint(fromKey[0].framePoint, {54, 96}));
  // 100 design units at scale 0.1 are 10 frame pixels, so the stroke ends at x = 54 - 10 = 44.
  EXPECT_TRUE(samePoint(fromKey[3].framePoint, {44, 96}));
  for (const auto& t : fromKey) {
    // The cast drops fractions, and the comparison below allows less than 0.01, so the match holds
    // only while the swipe's points lie on whole pixels.
    const int x = static_cast<int>(t.framePoint.x), y = static_cast<int>(t.framePoint.y);
    pushMouse(t.phase == TouchPhase::Began   ? SDL_MOUSEBUTTONDOWN
              : t.phase == TouchPhase::Ended ? SDL_MOUSEBUTTONUP
                                             : SDL_MOUSEMOTION,
              x, y);
  }
  const auto fromMouse = poll(1);
  ASSERT_EQ(fromMouse.size(), fromKey.size());
  for (std::size_t i = 0; i < fromKey.size(); ++i) {
    EXPECT_EQ(fromMouse[i].phase, fromKey[i].phase);
    EXPECT_TRUE(samePoint(fromMouse[i].framePoint, fromKey[i].framePoint)) << i;
  }
}

TEST_F(SdlInput, WindowEventsBecomeApplicationEvents) {
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pushWindow(SDL_WINDOWEVENT_HIDDEN);  // still the same trip to the background
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const InputBatch b = backend_->pollInput();
  // Four pushes give three events, because minimizing and hiding in a row count as one departure.
  ASSERT_EQ(b.appEvents.size(), 3u);
  EXPECT_EQ(b.appEvents[0], AppEvent::EnterBackground);
  EXPECT_EQ(b.appEvents[1], AppEvent::EnterForeground);
  EXPECT_EQ(b.appEvents[2], AppEvent::Quit);
}

// Creating the renderer makes the window send SHOWN, HIDDEN, SHOWN before the first frame;
// that is no trip to the background. A hide after the first frame is.
TEST(SdlStartUp, TheWindowsOwnShowHideShowBeforeTheFirstFrameIsNoTripToTheBackground) {
  sdltest::useHeadlessDrivers();
  sdltest::ScratchFolder data("sdl-startup");
  // Does not use the SdlInput fixture, whose SetUp has already drawn the first frame and so ended
  // the phase under test.
  auto b = SdlBackend::create(sdltest::quietOptions(data.path()));
  ASSERT_NE(b, nullptr);
  auto pushWindow = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = b->windowId();
    e.window.event = event;
    SDL_PushEvent(&e);
  };
  // The burst on every driver; pushed as well, so the test does not rest on the driver's.
  pushWindow(SDL_WINDOWEVENT_SHOWN);
  pushWindow(SDL_WINDOWEVENT_HIDDEN);
  pushWindow(SDL_WINDOWEVENT_SHOWN);
  EXPECT_TRUE(b->pollInput().appEvents.empty());
  b->beginFrame(0.1f, 0.1f, {0, 0});
  b->endFrame();
  // Polled again after the frame to show that the early hide was dropped, not merely held back
  // until drawing began.
  EXPECT_TRUE(b->pollInput().appEvents.empty());

  pushWindow(SDL_WINDOWEVENT_HIDDEN);
  pushWindow(SDL_WINDOWEVENT_SHOWN);
  const InputBatch later = b->pollInput();
  ASSERT_EQ(later.appEvents.size(), 2u);
  EXPECT_EQ(later.appEvents[0], AppEvent::EnterBackground);
  EXPECT_EQ(later.appEvents[1], AppEvent::EnterForeground);
}

TEST_F(SdlInput, LosingFocusCancelsAHeldFinger) {
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
  const auto t = poll(1);
  // The press and the cancel make two touches; the release after the cancel adds none, so the
  // finger does not end twice.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].phase, TouchPhase::Cancelled);
}

TEST_F(SdlInput, TheFrameFollowsAResizedWindow) {
  EXPECT_EQ(backend_->frameSize(), Size(108, 192));
  // The window was 54 x 96, so only its width doubles. The new frame size is read after a poll,
  // which lets the backend handle the resize.
  SDL_SetWindowSize(SDL_GetWindowFromID(backend_->windowId()), 108, 96);
  (void)backend_->pollInput();
  // Same pixel density as before (half): the frame is now twice the window.
  EXPECT_EQ(backend_->frameSize(), Size(216, 192));
  // x = 100 lies beyond the old 54-pixel width, so the point exists only in the resized window.
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 90);
  const auto t = poll(1);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_TRUE(samePoint(t[0].framePoint, {200, 180}));
}

// Gestures measure strokes in the mouse's own pixels: the window shows the frame at its scale.
TEST_F(SdlInput, WindowPixelsPerFramePixelFollowTheWindowScale) {
  EXPECT_FLOAT_EQ(backend_->windowPixelsPerFramePixel(), 0.5f);
  SDL_SetWindowSize(SDL_GetWindowFromID(backend_->windowId()), 108, 96);
  (void)backend_->pollInput();
  EXPECT_FLOAT_EQ(backend_->windowPixelsPerFramePixel(), 0.5f);  // the frame followed the window
  recreate(2.0f);
  EXPECT_FLOAT_EQ(backend_->windowPixelsPerFramePixel(), 2.0f);
}

TEST(SdlClock, TheVirtualClockMovesByExactFrames) {
  sdltest::useHeadlessDrivers();
  sdltest::ScratchFolder data("sdl-clock");
  SdlBackendOptions o = sdltest::quietOptions(data.path());
  auto b = SdlBackend::create(o);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->now(), 0.0);
  for (int i = 0; i < 90; ++i) b->waitForNextFrame(1.0 / 60);
  // Adding 1/60 ninety times gathers rounding error, hence a tolerance instead of equality.
  EXPECT_NEAR(b->now(), 1.5, 1e-9);
}

TEST(SdlClock, TheAutomaticCaptureSavesTheFrameDueAndThenQuits) {
  sdltest::useHeadlessDrivers();
  sdltest::ScratchFolder data("sdl-autocapture");
  SdlBackendOptions o = sdltest::quietOptions(data.path());
  o.autoCapture = SdlBackendOptions::AutoCapture{data / "shot.png", 0.05};
  auto b = SdlBackend::create(o);
  ASSERT_NE(b, nullptr);
  int frames = 0;
  bool quit = false;
  // The limit of 100 turns a quit that never arrives into a failed count instead of an endless
  // loop.
  while (!quit && frames < 100) {
    b->waitForNextFrame(1.0 / 60);
    for (AppEvent e : b->pollInput().appEvents) quit = quit || e == AppEvent::Quit;
    if (quit) break;
    b->beginFrame(0.1f, 0.1f, {0, 0});
    // Fills the whole design area with a blue of ten times the frame index, so the saved picture
    // tells which frame was captured: index 2 gives 20.
    b->drawQuad(kNoTexture, Quad{{{0, 0}, {1080, 0}, {1080, 1920}, {0, 1920}}},
                {0, 0, static_cast<std::uint8_t>(frames * 10), 255});
    b->endFrame();
    ++frames;
  }
  // The clock moves before drawing, so the third frame is drawn at 0.05 s. The quit is seen on the
  // fourth pass, which breaks off before drawing or counting.
  EXPECT_EQ(frames, 3);  // 3 / 60 s = 0.05 s
  ASSERT_EQ(b->autoCaptureResult(), CaptureResult::Ok);
  sdltest::Picture shot(data / "shot.png");
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.at(50, 50), (sdltest::Rgba{0, 0, 20, 255}));  // the third frame's blue
}

}  // namespace
}  // namespace qe

namespace qe {
namespace {

TEST(SdlDataFolder, FollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer getenv returned. Afterwards
  // that pointer serves only to tell whether the variable was set.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(defaultWritableFolder(), std::filesystem::path("/srv/data/qarnel"));
  // A relative path is passed over, so the lookup falls through to HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(defaultWritableFolder(), std::filesystem::path("/home/player/.local/share/qarnel"));
  // The environment belongs to the whole process, so later tests would see the change. A variable
  // that was unset is removed again, not left as an empty string.
  if (oldXdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST(SdlDataFolder, TheChosenFolderIsCreated) {
  sdltest::useHeadlessDrivers();
  sdltest::ScratchFolder scratch("sdl-data");
  SdlBackendOptions o;
  o.frame = {108, 192};
  o.windowScale = 1;
  o.audio = false;
  // Neither level exists yet, so create has to make the parent as well as the folder itself.
  o.writableFolder = scratch / "nested" / "data";
  auto b = SdlBackend::create(o);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->writableFolder(), o.writableFolder);
  EXPECT_TRUE(std::filesystem::is_directory(o.writableFolder));
}

}  // namespace
}  // namespace qe
