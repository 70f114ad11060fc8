// The harness game tests stand on: whole frames of exactly 1/60 s, and a screen that slides
// in, is tapped and answers with a sound, checked at the times the player would see them.

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

using Runner = EngineTest;

TEST_F(Runner, AdvanceRunsWholeFrames) {
  runner.advance(0.5);
  EXPECT_EQ(runner.frame(), 30u);
  runner.advance(0.01);  // rounds to one frame
  EXPECT_EQ(runner.frame(), 31u);
  runner.advance(0.004);  // rounds to none
  EXPECT_EQ(runner.frame(), 31u);
  runner.runUntil(1.0);
  EXPECT_EQ(runner.now(), 1.0);
  runner.tap({1, 1});
  EXPECT_EQ(runner.frame(), 62u);
}

TEST_F(Runner, APanelSlidesInAndItsButtonAnswersATap) {
  // A panel waits 1240 units left of its place and slides in over 0.65 s.
  auto panel = Node::create();
  panel->setPosition(-1240, 0);
  scene->addChild(panel);
  auto back = Sprite::create("panel.png");
  back->setPosition(540, 960);
  panel->addChild(back);
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  panel->addChild(menu);
  auto button = MenuItemImage::create("ok.png", "ok.png", [](MenuItem*) {
    Director::getInstance()->getAudioEngine().playEffect("pop.mp3");
  });
  button->setPosition(540, 700);
  menu->addChild(button);
  panel->runAction(EaseIn::create(MoveBy::create(0.65f, {1240, 0}), 5));

  runner.advance(0.3);
  EXPECT_FALSE(runner.isTextureVisible("panel.png"));  // still left of the screen
  runner.tap({540, 700});                                  // nothing there yet
  EXPECT_TRUE(runner.effectsSince(0).empty());

  runner.runUntil(0.65);
  EXPECT_EQ(panel->getPosition(), Vec2(0, 0));
  EXPECT_EQ(runner.visibleSprites("panel.png"), (std::vector<Sprite*>{back.get()}));
  ASSERT_EQ(runner.drawnWithTexture("ok.png").size(), 1u);
  const Rect r = runner.drawnWithTexture("ok.png")[0].bounds();
  EXPECT_EQ(Vec2(r.midX(), r.midY()), Vec2(540, 700));

  const double pressed = runner.now();
  runner.tap({540, 700});
  const auto sounds = runner.soundsSince(pressed);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].file, "pop.mp3");
  EXPECT_EQ(sounds[0].time, pressed + 2.0 / 60);  // down in one frame, up (and the sound) in the next
}

}  // namespace
}  // namespace qe::test
