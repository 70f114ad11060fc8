// Key presses from the backend reach the keyboard listeners of the running scene, after the
// frame's touches, whatever the scene's touch pause says; listeners that are paused, disabled,
// removed or off the scene hear nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "tests/engine/EngineFixture.h"

namespace qe {
namespace {

class KeyDispatch : public test::EngineTest {
 protected:
  Ptr<EventListenerKeyboard> listen(Node* node, std::vector<std::string>& log, std::string name) {
    auto l = EventListenerKeyboard::create();
    l->onKeyPressed = [&log, name](const KeyInput& k) {
      log.push_back(name + ":" + std::to_string(static_cast<int>(k.code)) + (k.ctrl ? "c" : ""));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }
  EventDispatcher& dispatcher() { return Director::getInstance()->getEventDispatcher(); }
};

TEST_F(KeyDispatch, EveryListeningNodeOfTheSceneHearsEachPressInOrder) {
  std::vector<std::string> log;
  auto a = Node::create();
  auto b = Node::create();
  b->setVisible(false);  // keys have no place on screen: hidden nodes hear them too
  scene->addChild(a);
  scene->addChild(b);
  listen(a.get(), log, "a");
  listen(b.get(), log, "b");
  runner.backend().queueKey({KeyCode::Escape, false});
  runner.backend().queueKey({KeyCode::Z, true});
  runner.runFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:9", "b:9", "a:11c", "b:11c"}));
}

TEST_F(KeyDispatch, OnlyListenersThatHearAndAreOnTheSceneGetKeys) {
  std::vector<std::string> log;
  auto paused = Node::create();
  auto disabled = Node::create();
  auto removed = Node::create();
  auto offScene = Node::create();  // never added to the scene
  for (const Ptr<Node>& n : {paused, disabled, removed}) scene->addChild(n);
  listen(paused.get(), log, "paused");
  listen(disabled.get(), log, "disabled")->setEnabled(false);
  listen(removed.get(), log, "removed");
  listen(offScene.get(), log, "off");
  dispatcher().pauseEventListenersForTarget(paused.get());
  removed->removeFromParent();
  dispatcher().pauseTouchInput();  // holds fingers, not keys
  auto hearing = Node::create();
  scene->addChild(hearing);
  listen(hearing.get(), log, "hearing");
  runner.pressKey(KeyCode::F11);
  EXPECT_EQ(log, (std::vector<std::string>{"hearing:17"}));
}

TEST_F(KeyDispatch, AListenerMayRemoveItselfWhileItHears) {
  std::vector<std::string> log;
  auto node = Node::create();
  scene->addChild(node);
  auto l = EventListenerKeyboard::create();
  Node* self = node.get();
  l->onKeyPressed = [&log, self](const KeyInput&) {
    log.push_back("heard");
    self->removeFromParent();
  };
  dispatcher().addEventListenerWithSceneGraphPriority(l, node.get());
  node.reset();  // the scene holds the only reference
  runner.pressKey(KeyCode::Enter);
  runner.pressKey(KeyCode::Enter);
  EXPECT_EQ(log, (std::vector<std::string>{"heard"}));
}

}  // namespace
}  // namespace qe
