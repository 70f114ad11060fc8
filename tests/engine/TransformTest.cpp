// Transforms, conversions, bounding boxes and the colour and opacity cascade.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

using Transform = EngineTest;

// The expected values are whole numbers, but turning goes through sine and cosine in float, so the
// comparison allows an absolute error of 1e-3 on both axes.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A row describes one node with no parent, so "world" here is the space its position is given in.
// The row is read in both directions: local must map to world, and world back to local where an
// inverse exists.
struct Case {
  const char* what;
  Vec2 position, anchor;
  Size size;
  float scaleX, scaleY, rotation, rotationX;
  Vec2 local, world;
};

TEST_F(Transform, NodeToWorldTable) {
  // The anchor is a fraction of the size and is the point that lands on the position; scaling and
  // turning happen around it. In "scale about anchor" the anchor is (50, 25), so local (0, 0) is
  // (-50, -25) from it, (-100, -75) after scaling by 2 and 3, and (0, 25) after adding the
  // position (100, 100).
  const Case cases[] = {
      {"plain move", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, 0, {1, 2}, {11, 22}},
      {"anchor centre", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, {50, 25}, {100, 100}},
      {"anchor corner", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, {0, 0}, {50, 75}},
      {"scale about anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, 0, {0, 0}, {0, 25}},
      // Clockwise on screen: the +x axis turns to point down.
      {"rotate 90", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, 0, {1, 0}, {0, -1}},
      {"rotate -90", {0, 0}, {0, 0}, {10, 10}, 1, 1, -90, 0, {1, 0}, {0, 1}},
      {"rotate 180 about centre", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 180, 0, {0, 0}, {60, 60}},
      // Turning about the horizontal axis shortens the height by cos(angle).
      {"depth turn 60", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 60, {4, 10}, {4, 5}},
      {"depth turn 90 flat", {0, 100}, {0.5f, 0.5f}, {10, 10}, 1, 1, 0, 90, {5, 10}, {0, 100}},
      {"depth turn 180 mirrored", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 180, {0, 10}, {0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    n->setRotationX(c.rotationX);
    expectNear(n->convertToWorldSpace(c.local), c.world);
    // At a depth turn of 90 the cosine is 0 and every height falls onto one line, so there is no
    // way back to the local point. The 60 and 180 rows have cosines 0.5 and -1 and are still
    // checked.
    if (std::fabs(std::cos(c.rotationX * 3.14159265f / 180)) > 1e-3f) {
      expectNear(n->convertToNodeSpace(c.world), c.local);
    }
  }
}

TEST_F(Transform, ConversionsComposeThroughParents) {
  auto parent = Node::create();
  parent->setPosition(100, 200);
  parent->setScale(2);
  parent->setRotation(90);
  auto child = box(10, 0, 5, 5);
  parent->addChild(child);
  scene->addChild(parent);
  // (1, 0) in the child is (11, 0) in the parent, (22, 0) scaled, turned to (0, -22).
  expectNear(child->convertToWorldSpace({1, 0}), {100, 178});
  // The way back undoes the steps in reverse: minus the parent's position gives (0, -22), turned
  // back (22, 0), halved (11, 0), less the child's offset (1, 0).
  expectNear(child->convertToNodeSpace({100, 178}), {1, 0});
}

TEST_F(Transform, BoundingBoxIsAxisAlignedInTheParent) {
  auto n = Node::create();
  n->setContentSize({100, 50});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 300);
  // The centre anchor puts the lower corner at 200 - 50 and 300 - 25. Nothing is turned yet, so
  // exact comparison works.
  EXPECT_EQ(n->getBoundingBox(), Rect(150, 275, 100, 50));
  // A quarter turn about the centre swaps the extents: 50 wide and 100 high, from 200 - 25 = 175
  // and 300 - 50 = 250.
  n->setRotation(90);
  const Rect r = n->getBoundingBox();
  EXPECT_NEAR(r.minX(), 175, 1e-3f);
  EXPECT_NEAR(r.minY(), 250, 1e-3f);
  EXPECT_NEAR(r.size.width, 50, 1e-3f);
  EXPECT_NEAR(r.size.height, 100, 1e-3f);
}

TEST_F(Transform, OpacityAndColourCascade) {
  auto a = Node::create();
  auto b = Node::create();
  auto c = Node::create();
  a->addChild(b);
  b->addChild(c);
  // The values are set after the tree is built, so a change has to reach descendants that are
  // already attached, here two levels down.
  a->setOpacity(128);
  b->setOpacity(128);
  a->setColor({255, 0, 128});
  b->setColor({128, 255, 255});
  EXPECT_EQ(c->getDisplayedOpacity(), 64);  // 255 * 128/255 * 128/255, rounded
  EXPECT_EQ(c->getOpacity(), 255);
  // Channels multiply separately: red 255 * 128/255 = 128, green stays 0 because the top node has
  // none, blue 128 * 255/255 = 128.
  EXPECT_EQ(c->getDisplayedColor(), (Color3B{128, 0, 128}));
}

TEST_F(Transform, VisibilityOfTheTree) {
  auto a = Node::create();
  auto b = Node::create();
  a->addChild(b);
  EXPECT_TRUE(b->isVisibleInTree());
  a->setVisible(false);
  // Hiding the parent leaves the child's own flag alone; only the question about the whole tree
  // takes the ancestors into account.
  EXPECT_TRUE(b->isVisible());
  EXPECT_FALSE(b->isVisibleInTree());
}

}  // namespace
}  // namespace qe::test
