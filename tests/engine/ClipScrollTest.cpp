// Clipping nodes clip to their stencil's rectangle; scroll views to their view.

#include <gtest/gtest.h>

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

using Clipping = EngineTest;

TEST_F(Clipping, ChildrenOutsideTheStencilAreClippedAway) {
  // The stencil lies in the clipping node's own space: with the node at (200, 200) its 100 x 100
  // box covers 200 to 300 on both axes in the world. The second label, at local x 500, stands at
  // world x 700, well outside.
  auto stencil = box(0, 0, 100, 100);
  auto clip = ClippingNode::create(stencil);
  clip->setPosition(200, 200);
  auto inside = Label::createWithTTF("in", "jp.ttf", 20);
  inside->setPosition(50, 50);
  auto outside = Label::createWithTTF("out", "jp.ttf", 20);
  outside->setPosition(500, 50);
  clip->addChild(inside);
  clip->addChild(outside);
  scene->addChild(clip);
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"in"}));
  EXPECT_EQ(runner.visibleLabels(), (std::vector<Label*>{inside.get()}));
  EXPECT_EQ(clip->stencilWorldRect(clip->getNodeToWorldTransform()), Rect(200, 200, 100, 100));

  // The stencil follows its own transform (it scales with an action in the menu button).
  stencil->setScale(5);
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"in", "out"}));

  // The stencil goes back to its small size in the same step, so the second label would vanish
  // again if clipping still applied.
  clip->setInverted(true);  // drawn without clipping
  stencil->setScale(1);
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts().size(), 2u);
}

TEST_F(Clipping, ScrollViewsShowOnlyTheirView) {
  auto view = ScrollView::create({400, 300});
  view->setPosition(100, 100);
  // The size goes to the inner container, as do children added to the view; the view's own size
  // stays 400 x 300. At offset 0 the window covers container heights 0 to 300, which takes in the
  // label at 100 and not the one at 900.
  view->setContentSize({400, 1000});
  auto low = Label::createWithTTF("low", "jp.ttf", 20);
  low->setPosition(200, 100);
  auto high = Label::createWithTTF("high", "jp.ttf", 20);
  high->setPosition(200, 900);
  view->addChild(low);
  view->addChild(high);
  scene->addChild(view);
  EXPECT_EQ(low->getParent(), view->getContainer());
  EXPECT_EQ(view->getContentSize(), Size(400, 300));  // the node is its view
  EXPECT_EQ(view->getContainerSize(), Size(400, 1000));
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"low"}));
  EXPECT_EQ(runner.visibleLabels(), (std::vector<Label*>{low.get()}));
  // What the window hides is not even handed to the backend.
  EXPECT_EQ(runner.backend().lastFrame().size(), 1u);
  // The lowest offset is view height less container height, 300 - 1000 = -700. It brings the upper
  // label to 900 - 700 = 200, inside the window, and the lower one to -600.
  view->setContentOffset(view->minContainerOffset());
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"high"}));
}

TEST_F(Clipping, AnimatedOffsetArrivesExactly) {
  auto view = ScrollView::create({400, 300});
  view->setContentSize({400, 1000});
  scene->addChild(view);
  // The second argument asks for a move over time, so after one frame the offset must still be
  // short of -500.
  view->setContentOffset({0, -500}, true);
  runner.runFrames(1);
  EXPECT_GT(view->getContentOffset().y, -500);
  // Together with the frame already run this outlasts the animation. The end is compared exactly,
  // so the last step has to land on the target and not merely near it.
  runner.advance(static_cast<double>(ScrollView::kBounceSeconds));
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -500));
}

}  // namespace
}  // namespace qe::test
