// A frame copies what an unchanged subtree drew in the frame before instead of walking it. So
// every change that shows on screen must show in the very next frame exactly as a walk of the
// whole scene draws it, and what is copied must be the part at rest.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::test {
namespace {

// Two groups under a holder, each a few levels deep, with sprites, a label, a hidden sprite and
// a clipped branch; the tree is drawn and at rest.
struct RestingTree {
  HeadlessRunner runner;
  Ptr<Scene> scene = Scene::create();
  Ptr<Node> holder = Node::create();
  Ptr<Node> group = Node::create();
  Ptr<Sprite> card = Sprite::create("cardb1.png");
  Ptr<Sprite> cardChild = Sprite::create("cardb2.png");
  Ptr<Label> label = Label::createWithTTF("12", "Nanami-Thin.otf", 60);
  Ptr<Sprite> hidden = Sprite::create("cardb3.png");
  Ptr<Node> still = Node::create();
  Ptr<Sprite> stillCard = Sprite::create("cardb6.png");
  Ptr<Sprite> stencil = Sprite::create("cardb1.png");
  Ptr<ClippingNode> clip = ClippingNode::create(stencil);
  Ptr<Sprite> clipped = Sprite::create("cardb2.png");
  Ptr<Sprite> clippedChild = Sprite::create("cardb3.png");
  Ptr<Label> itemText = Label::createWithTTF("OK", "Nanami-Thin.otf", 40);
  Ptr<MenuItemLabel> item = MenuItemLabel::create(itemText);

  RestingTree() {
    runner.runWithScene(scene);
    holder->setPosition(40, 60);
    group->setPosition(200, 300);
    card->setPosition(100, 100);
    cardChild->setPosition(30, 30);
    label->setPosition(300, 80);
    hidden->setPosition(50, 400);
    hidden->setVisible(false);
    still->setPosition(600, 900);
    stillCard->setPosition(10, 20);
    clip->setPosition(100, 1400);
    stencil->setContentSize({100, 100});
    clipped->setPosition(60, 60);
    clippedChild->setPosition(-80, 0);
    clipped->addChild(clippedChild);
    card->addChild(cardChild);
    group->addChild(card);
    group->addChild(label);
    group->addChild(hidden);
    still->addChild(stillCard);
    clip->addChild(clipped);
    holder->addChild(group);
    holder->addChild(still);
    holder->addChild(clip);
    item->setPosition(500, 200);
    still->addChild(item);
    scene->addChild(holder);
    runner.runFrames(3);
  }

  Director& director() { return runner.director(); }
  std::vector<HeadlessBackend::DrawnQuad> frame() { return runner.backend().lastFrame(); }
};

std::string describe(const HeadlessBackend::DrawnQuad& q) {
  return std::string(q.textureName) + "|" + std::string(q.text) + " at " +
         std::to_string(q.corners[0].x) + "," + std::to_string(q.corners[0].y) + " " +
         std::to_string(q.corners[2].x) + "," + std::to_string(q.corners[2].y) + " picture from " +
         std::to_string(q.uv[0].x) + "," + std::to_string(q.uv[0].y) + " tint " +
         std::to_string(q.tint.r) + "," + std::to_string(q.tint.g) + "," +
         std::to_string(q.tint.b) + "," + std::to_string(q.tint.a) +
         (q.clipped ? " clipped" : "");
}

std::vector<std::string> describe(const std::vector<HeadlessBackend::DrawnQuad>& frame) {
  std::vector<std::string> out;
  for (const auto& q : frame) out.push_back(describe(q));
  return out;
}

TEST(DrawReuse, EveryChangeShowsInTheNextFrameAsAWholeWalkDrawsIt) {
  struct Case {
    const char* what;
    std::function<void(RestingTree&)> change;
  };
  const Case cases[] = {
      {"a leaf moved", [](RestingTree& t) { t.cardChild->setPosition(70, 10); }},
      {"a parent moved", [](RestingTree& t) { t.card->setPosition(150, 50); }},
      {"scaled", [](RestingTree& t) { t.card->setScale(1.5f); }},
      {"turned", [](RestingTree& t) { t.cardChild->setRotation(30); }},
      {"turned in depth", [](RestingTree& t) { t.card->setRotationX(60); }},
      {"anchor", [](RestingTree& t) { t.cardChild->setAnchorPoint({0, 0}); }},
      {"size", [](RestingTree& t) { t.cardChild->setContentSize({20, 300}); }},
      {"faded", [](RestingTree& t) { t.group->setOpacity(100); }},
      {"a leaf faded", [](RestingTree& t) { t.cardChild->setOpacity(30); }},
      {"tinted", [](RestingTree& t) { t.card->setColor({255, 0, 0}); }},
      {"hidden", [](RestingTree& t) { t.cardChild->setVisible(false); }},
      {"a parent hidden", [](RestingTree& t) { t.card->setVisible(false); }},
      {"shown", [](RestingTree& t) { t.hidden->setVisible(true); }},
      {"shown, moved while hidden",
       [](RestingTree& t) {
         t.hidden->setPosition(500, 500);
         t.hidden->setVisible(true);
       }},
      {"brought to the back", [](RestingTree& t) { t.label->setLocalZOrder(-1); }},
      {"a child added to a leaf", [](RestingTree& t) { t.stillCard->addChild(Sprite::create("cardb1.png")); }},
      {"a child removed", [](RestingTree& t) { t.cardChild->removeFromParent(); }},
      {"all children removed", [](RestingTree& t) { t.group->removeAllChildren(); }},
      {"moved to another parent",
       [](RestingTree& t) {
         Ptr<Sprite> keep = t.cardChild;
         keep->removeFromParent();
         t.still->addChild(keep);
       }},
      {"another picture", [](RestingTree& t) { t.cardChild->setTexture("cardb5.png"); }},
      {"another picture at a set size",
       [](RestingTree& t) {
         t.card->setContentSize({80, 80});
         t.card->setTexture("cardb5.png");
       }},
      {"flipped", [](RestingTree& t) { t.cardChild->setFlippedX(true); }},
      {"flipped upside down", [](RestingTree& t) { t.cardChild->setFlippedY(true); }},
      {"new text", [](RestingTree& t) { t.label->setString("345"); }},
      {"the text's opacity", [](RestingTree& t) { t.label->setTextColor({255, 255, 255, 90}); }},
      {"the stencil moved", [](RestingTree& t) { t.stencil->setPosition(50, 50); }},
      {"the stencil grew", [](RestingTree& t) { t.stencil->setContentSize({300, 300}); }},
      {"the stencil moved off what it shows",
       [](RestingTree& t) { t.stencil->setPosition(3000, 3000); }},
      {"the clip's child moved", [](RestingTree& t) { t.clipped->setPosition(20, 0); }},
      {"the root moved", [](RestingTree& t) { t.scene->setPosition(5, 5); }},
      {"the clip turned off", [](RestingTree& t) { t.clip->setInverted(true); }},
      {"an item shown again after its text changed while hidden",
       [](RestingTree& t) {
         t.item->setVisible(false);
         t.runner.runFrames(2);
         t.itemText->setString("Cancel");
         t.runner.runFrames(2);
         t.item->setVisible(true);
       }},
      {"a sibling changed in every frame of three",
       [](RestingTree& t) {
         for (float x : {10.0f, 20.0f}) {
           t.stillCard->setPositionX(x);
           t.runner.runFrames(1);
         }
         t.label->setString("7");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestingTree t;
    c.change(t);
    t.runner.runFrames(1);
    const auto copied = describe(t.frame());
    // Once more, walking the whole scene: it draws what was on screen.
    t.director().setCopiesUnchangedDrawing(false);
    t.runner.runFrames(1);
    EXPECT_EQ(copied, describe(t.frame()));
    // And a change back shows as well.
    t.director().setCopiesUnchangedDrawing(true);
    t.runner.runFrames(2);
    EXPECT_EQ(copied, describe(t.frame()));
  }
}

TEST(DrawReuse, WhatRestsIsCopiedAndWhatChangedIsDrawnAfresh) {
  RestingTree t;
  const std::size_t commands = t.director().getLastFrameDrawing().commands;
  ASSERT_GT(commands, 4u);
  // At rest, everything is copied but the clipping node's own commands: it follows its
  // stencil, so it is walked every frame (its clip and the clip's end; its child is copied).
  t.runner.runFrames(1);
  EXPECT_EQ(t.director().getLastFrameDrawing().copied, commands - 2);

  // A moved card draws itself and its child again; the label beside it, the other group (a
  // card and an item's text) and the clipped card with its child are copied.
  t.card->setPosition(120, 100);
  t.runner.runFrames(1);
  EXPECT_EQ(t.director().getLastFrameDrawing().copied, 5u);

  t.director().setCopiesUnchangedDrawing(false);
  t.runner.runFrames(1);
  EXPECT_EQ(t.director().getLastFrameDrawing().copied, 0u);
}

// Draws every frame and counts it: what a draw hook that must run every frame asks for.
class Counter : public Node {
 public:
  static Ptr<Counter> create(bool everyFrame) {
    auto node = makeNode<Counter>();
    node->setRedrawnEveryFrame(everyFrame);
    return node;
  }
  void draw(DrawContext&, const Affine&, Color4B) override { ++draws; }
  int draws = 0;
};

TEST(DrawReuse, ANodeRedrawnEveryFrameIsDrawnEveryFrameDeepInsideAResting) {
  RestingTree t;
  auto counter = Counter::create(true);
  t.stillCard->addChild(counter);
  t.runner.runFrames(5);
  EXPECT_EQ(counter->draws, 5);
}

#ifndef NDEBUG
// Draws from a value it does not own, and says nothing when that value changes.
class Unannounced : public Node {
 public:
  static Ptr<Unannounced> create(const float* x) {
    auto node = makeNode<Unannounced>();
    node->x_ = x;
    return node;
  }
  void draw(DrawContext& ctx, const Affine& world, Color4B look) override {
    Affine moved = world;
    moved.tx += *x_;
    drawTexturedRect(ctx, 1, moved, {10, 10}, look);
  }

 private:
  const float* x_ = nullptr;
};

TEST(DrawReuseDeathTest, ADebugBuildStopsWhenACopyDrawsOtherCommandsThanAWalk) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        RestingTree t;
        float x = 0;
        t.stillCard->addChild(Unannounced::create(&x));
        t.runner.runFrames(2);
        x = 50;
        t.runner.runFrames(1);
      },
      "drawn from the last frame's commands");
}
#endif

}  // namespace
}  // namespace qe::test
