// The director draws a frame only when the picture changes: a screen at rest draws nothing
// while its frames keep running on the clock, and anything that changes what is seen (an
// action moving a node, a label's text, a node added or removed, a resize, a capture) draws.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::test {
namespace {

// A scene with a card and a label, drawn and at rest.
class RestingScreen {
 public:
  RestingScreen() {
    scene = Scene::create();
    runner.runWithScene(scene);
    sprite = Sprite::create("cardb1.png");
    sprite->setPosition(300, 400);
    scene->addChild(sprite);
    label = Label::createWithTTF("12", "Nanami-Thin.otf", 60);
    scene->addChild(label);
    runner.runFrames(2);
  }
  unsigned long long drawn() const { return runner.backend().framesDrawn(); }
  // Frames drawn while `change` runs once and then `frames` frames go by.
  unsigned long long drawnAfter(const std::function<void()>& change, unsigned frames = 10) {
    const auto before = drawn();
    change();
    runner.runFrames(frames);
    return drawn() - before;
  }

  HeadlessRunner runner;
  Ptr<Scene> scene;
  Ptr<Sprite> sprite;
  Ptr<Label> label;
};

TEST(Redraw, ARestingScreenDrawsNoFramesWhileTheClockRuns) {
  RestingScreen s;
  const auto frames = s.runner.director().getTotalFrames();
  EXPECT_EQ(s.drawnAfter([] {}, 120), 0u);
  EXPECT_EQ(s.runner.director().getTotalFrames(), frames + 120);
  EXPECT_FALSE(s.runner.backend().lastFrame().empty());  // still what the screen shows
}

TEST(Redraw, EachChangeToThePictureDrawsOneFrame) {
  struct Case {
    const char* what;
    std::function<void(RestingScreen&)> change;
  };
  const Case cases[] = {
      {"moved", [](RestingScreen& t) { t.sprite->setPosition(310, 400); }},
      {"text", [](RestingScreen& t) { t.label->setString("13"); }},
      {"tint", [](RestingScreen& t) { t.sprite->setColor({150, 150, 150}); }},
      {"hidden", [](RestingScreen& t) { t.sprite->setVisible(false); }},
      {"added", [](RestingScreen& t) { t.scene->addChild(Sprite::create("cardb2.png")); }},
      {"removed", [](RestingScreen& t) { t.sprite->removeFromParent(); }},
      {"an instant action", [](RestingScreen& t) { t.sprite->runAction(Place::create({0, 0})); }},
      {"resized", [](RestingScreen& t) { t.runner.backend().setFrameSize({1080, 2340}); }},
  };
  for (const Case& c : cases) {
    RestingScreen t;
    EXPECT_EQ(t.drawnAfter([&] { c.change(t); }), 1u) << c.what;
  }
}

TEST(Redraw, AnAnimationDrawsEveryFrameAndAWaitDrawsNone) {
  RestingScreen s;
  EXPECT_EQ(s.drawnAfter([&] { s.sprite->runAction(DelayTime::create(1)); }, 30), 0u);
  // A 1 s move: every one of its 60 frames changes the picture, then the screen rests again.
  EXPECT_EQ(s.drawnAfter([&] { s.sprite->runAction(MoveBy::create(1, {600, 0})); }, 60), 60u);
  EXPECT_EQ(s.drawnAfter([] {}, 30), 0u);
}

// The backend keeps the director's recorded frame and reads it out when asked: however late
// that is, the frame reads as it was drawn, with the texts and the window it was drawn with.
TEST(Redraw, TheLastFrameReadsAsItWasDrawnWhenAskedLater) {
  RestingScreen s;
  s.sprite->setPosition(1200, 400);  // right of the 1080-wide window
  s.runner.runFrames(1);
  s.label->setString("13");  // the picture of "12" is released before the next frame
  s.runner.backend().setFrameSize({2000, 1920});
  EXPECT_TRUE(s.runner.isTextVisible("12"));
  EXPECT_FALSE(s.runner.isTextVisible("13"));
  ASSERT_EQ(s.runner.backend().lastFrame().size(), 2u);
  const HeadlessBackend::DrawnQuad& card = s.runner.backend().lastFrame()[0];
  EXPECT_EQ(card.textureName, "cardb1.png");
  EXPECT_FALSE(card.onScreen);
  s.runner.runFrames(1);
  EXPECT_TRUE(s.runner.isTextVisible("13"));
  EXPECT_TRUE(s.runner.backend().lastFrame()[0].onScreen);  // the wider window shows it
}

TEST(Redraw, ACaptureOfARestingScreenDrawsItsPicture) {
  RestingScreen s;
  const auto before = s.drawn();
  s.runner.director().captureScreen("rest.png");
  EXPECT_EQ(s.drawn(), before + 1);
  EXPECT_EQ(s.runner.backend().captures().back().visibleImages.size(), 1u);  // the card
}

}  // namespace
}  // namespace qe::test
