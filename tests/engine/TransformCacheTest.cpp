// A node keeps its transform from frame to frame. Whatever changes after a frame has been drawn
// and its transforms read (the node's position, rotation, scale, anchor, size or depth turn, an
// ancestor's, or the parent itself) shows at once: in world positions, bounds, the next frame's
// quad and hit tests, exactly as on a node given the same change before anything was drawn.

#include <gtest/gtest.h>

#include <functional>

#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

using TransformCache = EngineTest;

// holder -> first (turned and scaled) -> sprite; holder -> second.
struct Branch {
  Ptr<Node> holder = Node::create();
  Ptr<Node> first = Node::create();
  Ptr<Node> second = Node::create();
  Ptr<Sprite> sprite;
  bool hit = false;

  explicit Branch(const char* image) : sprite(Sprite::create(image)) {
    holder->setPosition(50, 100);
    first->setPosition(300, 400);
    first->setRotation(30);
    first->setScale(1.5f);
    second->setPosition(600, 900);
    second->setScale(0.5f);
    sprite->setContentSize({100, 60});
    sprite->setPosition(20, 10);
    holder->addChild(first);
    holder->addChild(second);
    first->addChild(sprite);
  }

  void listen(EventDispatcher& dispatcher) {
    auto l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch* touch, Event*) {
      const Size s = sprite->getContentSize();
      hit = Rect(0, 0, s.width, s.height).containsPoint(sprite->convertTouchToNodeSpace(touch));
      return false;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(l, sprite.get());
  }
};

void expectSameAffine(const Affine& actual, const Affine& expected) {
  EXPECT_FLOAT_EQ(actual.a, expected.a);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.c, expected.c);
  EXPECT_FLOAT_EQ(actual.d, expected.d);
  EXPECT_NEAR(actual.tx, expected.tx, 1e-3f);
  EXPECT_NEAR(actual.ty, expected.ty, 1e-3f);
}

void expectSameRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3f);
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3f);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

TEST_F(TransformCache, AChangeAfterAFrameShowsAsOnANodeThatNeverDrew) {
  struct Case {
    const char* what;
    std::function<void(Branch&)> change;
  };
  const Case cases[] = {
      {"position", [](Branch& b) { b.sprite->setPosition(-40, 70); }},
      {"position x", [](Branch& b) { b.sprite->setPositionX(90); }},
      {"rotation", [](Branch& b) { b.sprite->setRotation(75); }},
      {"scale", [](Branch& b) { b.sprite->setScale(2); }},
      {"scale x", [](Branch& b) { b.sprite->setScaleX(0.5f); }},
      {"scale y", [](Branch& b) { b.sprite->setScaleY(3); }},
      {"anchor", [](Branch& b) { b.sprite->setAnchorPoint({0, 1}); }},
      {"size", [](Branch& b) { b.sprite->setContentSize({30, 200}); }},
      {"depth turn", [](Branch& b) { b.sprite->setRotationX(60); }},
      {"parent moved", [](Branch& b) { b.first->setPosition(100, 150); }},
      {"parent turned", [](Branch& b) { b.first->setRotation(-45); }},
      {"parent scaled", [](Branch& b) { b.first->setScale(0.25f, 2); }},
      {"parent's anchor and size",
       [](Branch& b) {
         b.first->setContentSize({200, 100});
         b.first->setAnchorPoint({0.5f, 0.5f});
       }},
      {"grandparent moved", [](Branch& b) { b.holder->setPosition(-20, 300); }},
      {"new parent",
       [](Branch& b) {
         Ptr<Sprite> keep = b.sprite;
         keep->removeFromParent();
         b.second->addChild(keep);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    // `cached` draws and answers questions before the change; `fresh` only after it.
    Branch cached("cardb1.png");
    scene->addChild(cached.holder);
    runner.runFrames(1);
    const Vec2 before = cached.sprite->convertToWorldSpace({0, 0});
    (void)cached.sprite->getBoundingBox();
    (void)cached.sprite->convertToNodeSpace(before);

    c.change(cached);
    Branch fresh("cardb2.png");
    c.change(fresh);
    scene->addChild(fresh.holder);
    cached.listen(runner.director().getEventDispatcher());
    fresh.listen(runner.director().getEventDispatcher());
    runner.runFrames(1);

    expectSameAffine(cached.sprite->getNodeToWorldTransform(),
                     fresh.sprite->getNodeToWorldTransform());
    expectSameRect(cached.sprite->getBoundingBox(), fresh.sprite->getBoundingBox());
    expectSameRect(HeadlessRunner::worldRect(*cached.sprite),
                   HeadlessRunner::worldRect(*fresh.sprite));
    // The two quads of the frame, the cached branch's first.
    const auto& quads = runner.backend().lastFrame();
    ASSERT_EQ(quads.size(), 2u) << runner.backend().describeLastFrame();
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(quads[0].corners[k].x, quads[1].corners[k].x, 1e-3f) << "corner " << k;
      EXPECT_NEAR(quads[0].corners[k].y, quads[1].corners[k].y, 1e-3f) << "corner " << k;
    }
    // A finger on the fresh sprite's middle lands on the cached one too.
    const Rect target = HeadlessRunner::worldRect(*fresh.sprite);
    runner.tap(target.origin + Vec2(target.size.width / 2, target.size.height / 2));
    EXPECT_TRUE(fresh.hit);
    EXPECT_TRUE(cached.hit);
    scene->removeAllChildren();
  }
}

// The walk keeps each node's world transform while nothing above it moves: moves made while a
// branch was hidden, or while the sprite was off its parent, show once it is drawn again.
TEST_F(TransformCache, MovesMadeWhileABranchWasNotDrawnShowWhenItIsDrawnAgain) {
  Branch cached("cardb1.png");
  scene->addChild(cached.holder);
  runner.runFrames(1);
  struct Step {
    const char* what;
    std::function<void(Branch&)> whileAway;  // done between two frames that do not draw it
  };
  const Step steps[] = {
      {"grandparent moved while the parent was hidden",
       [](Branch& b) { b.holder->setPosition(-20, 300); }},
      {"parent turned while the parent was hidden", [](Branch& b) { b.first->setRotation(-45); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    cached.first->setVisible(false);
    runner.runFrames(1);
    step.whileAway(cached);
    runner.runFrames(1);
    cached.first->setVisible(true);
    // The sprite leaves its parent, the parent moves, the sprite comes back to it.
    Ptr<Sprite> keep = cached.sprite;
    keep->removeFromParent();
    runner.runFrames(1);
    cached.first->setPositionX(cached.first->getPositionX() + 25);
    cached.first->addChild(keep);

    Branch fresh("cardb2.png");
    fresh.holder->setPosition(cached.holder->getPosition());
    fresh.first->setPosition(cached.first->getPosition());
    fresh.first->setRotation(cached.first->getRotation());
    scene->addChild(fresh.holder);
    runner.runFrames(1);
    const auto& quads = runner.backend().lastFrame();
    ASSERT_EQ(quads.size(), 2u) << runner.backend().describeLastFrame();
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(quads[0].corners[k], quads[1].corners[k]) << "corner " << k;
    }
    fresh.holder->removeFromParent();
  }
}

}  // namespace
}  // namespace qe::test
