// The engine's director running a scene on the SDL backend: what the player sees in the saved
// frame, and the touches a listener receives from the mouse and from the arrow keys.

#include <gtest/gtest.h>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

using sdltest::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class SdlScene : public ::testing::Test {
 protected:
  void SetUp() override { sdltest::useHeadlessDrivers(); }
  void TearDown() override { Director::destroy(); }

  // The design is 1080 x 1920 shown whole in `frame` (the window is `windowScale` of it).
  void start(Size frame, float windowScale) {
    SdlBackendOptions o;
    o.frame = frame;
    o.windowScale = windowScale;
    o.virtualClock = true;
    o.audio = false;
    o.resourceFolders = {scratch_.path()};
    o.writableFolder = scratch_.path();
    o.log = [](const std::string&) {};
    backend_ = SdlBackend::create(o);
    ASSERT_NE(backend_, nullptr);
    director_ = Director::reset(*backend_);
    director_->setDesignResolutionSize(1080, 1920, ResolutionPolicy::ShowAll);
    scene_ = Scene::create();
    director_->runWithScene(scene_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director_->mainLoop(1.0f / 60);
  }

  sdltest::ScratchFolder scratch_{"sdl-scene"};
  std::unique_ptr<SdlBackend> backend_;
  Director* director_ = nullptr;
  Ptr<Scene> scene_;
};

TEST_F(SdlScene, SpritesLabelsAndClippingShowInTheSavedFrame) {
  start({108, 192}, 1.0f);  // 10 design units per pixel
  sdltest::writeSolidPng(scratch_ / "red.png", 100, 100, kRed);
  auto sprite = Sprite::create("red.png");
  sprite->setPosition(200, 200);
  scene_->addChild(sprite);

  const std::string font = sdltest::testFont();
  if (!font.empty()) {
    auto label = Label::createWithTTF("W", font, 300);
    label->setPosition(540, 1500);
    scene_->addChild(label);
  }

  auto stencil = Node::create();
  stencil->setContentSize({200, 200});
  stencil->setPosition(700, 200);
  auto clip = ClippingNode::create(stencil);
  auto big = Sprite::create("red.png");
  big->setScale(6);
  big->setPosition(700, 300);  // covers x 400..1000, y 0..600; only 700..900 x 200..400 shows
  clip->addChild(big);
  scene_->addChild(clip);

  frames(1);
  const auto png = scratch_ / "scene.png";
  ASSERT_EQ(backend_->capture(png), CaptureResult::Ok);
  sdltest::Picture pic(png);
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.at(20, 172), kRed);    // the sprite, its centre at (200, 200)
  EXPECT_EQ(pic.at(26, 172), kBlack);  // just right of its 100-unit width
  EXPECT_EQ(pic.at(80, 162), kRed);    // inside the clip
  EXPECT_EQ(pic.at(50, 162), kBlack);  // the clipped-away part of the big sprite
  EXPECT_EQ(pic.at(80, 140), kBlack);
  if (!font.empty()) {
    EXPECT_GT(pic.litPixels(40, 30, 68, 55), 30);  // the label's glyph
  }
}

// Records every touch a full-screen listener sees, in design units.
struct Recorder {
  struct Event {
    char phase;
    Vec2 at;
  };
  std::vector<Event> events;
  void attach(Scene* scene) {
    auto l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch* t, qe::Event*) {
      events.push_back({'b', t->getLocation()});
      return true;
    };
    l->onTouchMoved = [this](Touch* t, qe::Event*) { events.push_back({'m', t->getLocation()}); };
    l->onTouchEnded = [this](Touch* t, qe::Event*) { events.push_back({'e', t->getLocation()}); };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(l, scene);
  }
};

void pushMouse(const SdlBackend& backend, Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = backend.windowId();
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = backend.windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

TEST_F(SdlScene, AKeyReachesTheKeyboardListenerAndTheMouseTheTouchListener) {
  // A tall frame: the design sits between bars, so frame and design differ by an offset.
  start({1080, 2340}, 0.5f);
  frames(1);  // the backend learns the policy
  Recorder recorder;
  recorder.attach(scene_.get());
  std::vector<KeyInput> keys;
  auto keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [&keys](const KeyInput& k) { keys.push_back(k); };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(
      keyboard, scene_.get());

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = backend_->windowId();
  key.key.keysym.sym = SDLK_UP;
  SDL_PushEvent(&key);
  frames(6);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].code, KeyCode::Up);
  EXPECT_TRUE(recorder.events.empty());  // a key is no finger

  // A mouse stroke 100 design units up from the centre: window pixels are half the frame
  // pixels, and the bars shift the design area.
  const float toWindow = 0.5f;
  const float barHeight = (2340.0f - 1920.0f) / 2;
  auto windowY = [&](float designY) {
    return static_cast<int>((2340.0f - (designY + barHeight)) * toWindow);
  };
  pushMouse(*backend_, SDL_MOUSEBUTTONDOWN, static_cast<int>(540 * toWindow), windowY(960));
  pushMouse(*backend_, SDL_MOUSEMOTION, static_cast<int>(540 * toWindow), windowY(1010));
  pushMouse(*backend_, SDL_MOUSEBUTTONUP, static_cast<int>(540 * toWindow), windowY(1060));
  frames(1);
  ASSERT_EQ(recorder.events.size(), 3u);
  EXPECT_EQ(recorder.events.front().phase, 'b');
  EXPECT_NEAR(recorder.events.front().at.x, 540, 0.01);
  EXPECT_NEAR(recorder.events.front().at.y, 960, 0.01);
  EXPECT_EQ(recorder.events.back().phase, 'e');
  EXPECT_NEAR(recorder.events.back().at.y, 1060, 0.01);
}

}  // namespace
}  // namespace qe
