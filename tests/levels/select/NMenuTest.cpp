// The touch-limited menu: a finger outside the limit presses nothing, and a tap is cancelled
// when the menu moved more than 5 units under the finger (a scroll in between).

#include <gtest/gtest.h>

#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/headless/HeadlessRunner.h"
#include "levels/select/NMenu.h"

namespace {

// A window (the limit) at (100, 100) of 400 x 400, and inside it a "page" node carrying the
// menu with one 200 x 200 item at the window's centre; the test moves the page as a scroll
// view moves its container.
struct Window {
  explicit Window(bool limited) {
    qe::Ptr<qe::Scene> scene = qe::Scene::create();
    window = qe::Node::create();
    window->setPosition(100, 100);
    window->setContentSize({400, 400});
    scene->addChild(window);
    page = qe::Node::create();
    window->addChild(page);
    item = qe::MenuItemImage::create("tmmenu.png", "", [this](qe::MenuItem*) { ++presses; });
    item->setContentSize({200, 200});
    item->setPosition(200, 200);
    menu = NMenu::create({item});
    menu->setPosition(0, 0);
    if (limited) menu->setTouchlimit(window.get());
    page->addChild(menu);
    runner.runWithScene(scene);
    runner.runFrames(1);
  }

  // Down on the item's centre, the page moved by `scroll`, up where the item now is.
  void pressWhileScrolling(qe::Vec2 scroll) {
    runner.touchDown({300, 300});
    page->setPosition(page->getPosition() + scroll);
    runner.touchUp(qe::Vec2(300, 300) + scroll);
    page->setPosition(0, 0);
  }

  qe::HeadlessRunner runner;
  qe::Ptr<qe::Node> window;
  qe::Ptr<qe::Node> page;
  qe::Ptr<qe::MenuItemImage> item;
  qe::Ptr<NMenu> menu;
  int presses = 0;
};

TEST(NMenu, WithALimitATapCountsOnlyIfTheMenuMovedAtMostFiveUnits) {
  struct Case {
    qe::Vec2 scroll;
    int presses;
  };
  const Case cases[] = {{{0, 0}, 1},  {{5, 0}, 1},   {{0, -5}, 1},  {{5, 5}, 1},
                        {{6, 0}, 0},  {{0, 6}, 0},   {{-40, 0}, 0}, {{0, -120}, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.scroll.x) + "," + std::to_string(k.scroll.y));
    Window w(true);
    w.pressWhileScrolling(k.scroll);
    EXPECT_EQ(w.presses, k.presses);
    EXPECT_FALSE(w.item->isSelected());
    EXPECT_FALSE(w.menu->isTrackingTouch());
  }
}

TEST(NMenu, WithoutALimitAScrolledTapStillPresses) {
  Window w(false);
  w.pressWhileScrolling({0, -120});
  EXPECT_EQ(w.presses, 1);
}

TEST(NMenu, AFingerOutsideTheLimitPressesNothingThere) {
  Window w(true);
  w.page->setPosition(0, 200);  // the item (y 400..600) now pokes out above the window (..500)
  w.runner.tap({300, 550});
  EXPECT_EQ(w.presses, 0);
  w.runner.tap({300, 450});  // the part still inside the window
  EXPECT_EQ(w.presses, 1);

  qe::Touch outside(0, {300, 550});
  qe::Touch inside(0, {300, 450});
  EXPECT_TRUE(w.menu->isInTouchLimit(&outside));
  EXPECT_FALSE(w.menu->isInTouchLimit(&inside));
  w.menu->setTouchlimit(nullptr);
  EXPECT_FALSE(w.menu->isInTouchLimit(&outside));
  w.runner.tap({300, 550});
  EXPECT_EQ(w.presses, 2);
}

TEST(NMenu, ACancelledFingerPressesNothing) {
  Window w(true);
  w.runner.touchDown({300, 300});
  EXPECT_TRUE(w.item->isSelected());
  w.runner.touchCancel({300, 300});
  EXPECT_FALSE(w.item->isSelected());
  EXPECT_EQ(w.presses, 0);
}

}  // namespace
