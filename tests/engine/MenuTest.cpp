// Menus: a press activates only when the finger is lifted on the item; a scroll view that
// starts dragging takes the finger away from the menu inside it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

class Menus : public EngineTest {
 protected:
  Menus() {
    menu = Menu::create();
    menu->setPosition(0, 0);
    scene->addChild(menu);
  }

  // A 100 x 100 item centred at (x, y) built from plain nodes (no image files needed).
  Ptr<MenuItemSprite> item(float x, float y, int tag) {
    auto normal = box(0, 0, 100, 100);
    auto pressed = box(0, 0, 100, 100);
    auto disabled = box(0, 0, 100, 100);
    auto it = MenuItemSprite::create(normal, pressed, disabled,
                                     [this](MenuItem* m) { activated.push_back(m->getTag()); });
    it->setPosition(x, y);
    it->setTag(tag);
    return it;
  }

  Ptr<Menu> menu;
  std::vector<int> activated;
};

TEST_F(Menus, ActivatesOnReleaseInsideOnly) {
  auto a = item(100, 100, 1);
  menu->addChild(a);
  runner.touchDown({100, 100});
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  EXPECT_TRUE(activated.empty());  // nothing happens on the way down
  runner.touchUp({120, 90});
  EXPECT_EQ(activated, (std::vector<int>{1}));
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(a->getNormalImage()->isVisible());

  // Dragged off the item and lifted outside: nothing.
  runner.stroke({100, 100}, {400, 400}, 3);
  EXPECT_EQ(activated.size(), 1u);
}

TEST_F(Menus, TheSelectionFollowsTheFinger) {
  menu->addChild(item(100, 100, 1));
  menu->addChild(item(300, 100, 2));
  runner.stroke({100, 100}, {300, 100}, 4);
  EXPECT_EQ(activated, (std::vector<int>{2}));
}

TEST_F(Menus, DisabledItemsAndMenusIgnoreTouches) {
  auto a = item(100, 100, 1);
  menu->addChild(a);
  a->setEnabled(false);
  EXPECT_TRUE(a->getDisabledImage()->isVisible());
  runner.tap({100, 100});
  EXPECT_TRUE(activated.empty());

  a->setEnabled(true);
  menu->setEnabled(false);
  runner.tap({100, 100});
  EXPECT_TRUE(activated.empty());
  menu->setEnabled(true);
  runner.tap({100, 100});
  EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(Menus, AMenuSwallowsTheFingerItClaims) {
  menu->addChild(item(100, 100, 1));
  int below = 0;
  auto l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&below](Touch*, Event*) {
    ++below;
    return true;
  };
  runner.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, scene.get());
  runner.tap({100, 100});  // on the item
  runner.tap({500, 500});  // beside it
  EXPECT_EQ(below, 1);
}

TEST_F(Menus, TheCallbackMayRemoveTheMenu) {
  auto a = item(100, 100, 1);
  a->setCallback([this](MenuItem*) {
    menu->removeFromParent();
    menu.reset();
    activated.push_back(9);
  });
  menu->addChild(a);
  a.reset();
  runner.tap({100, 100});
  EXPECT_EQ(activated, (std::vector<int>{9}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Menus, ARemovedAndReaddedMenuStillWorks) {
  menu->addChild(item(100, 100, 1));
  menu->removeFromParent();  // cleanup takes its listener
  scene->addChild(menu);
  runner.tap({100, 100});
  EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(Menus, AnItemScaledToNothingCannotBePressed) {
  auto a = item(500, 500, 1);
  a->setScale(0);
  menu->addChild(a);
  runner.tap({50, 50});  // where a flattened item would seem to lie if it had any size
  runner.tap({500, 500});
  EXPECT_TRUE(activated.empty());
}

TEST_F(Menus, AMenuRemovedWhilePressedWorksWhenReadded) {
  auto a = item(100, 100, 1);
  menu->addChild(a);
  runner.touchDown({100, 100});
  menu->removeFromParent();
  runner.touchUp({100, 100});
  EXPECT_TRUE(activated.empty());
  EXPECT_FALSE(a->isSelected());
  scene->addChild(menu);
  runner.tap({100, 100});
  EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(Menus, LabelItemsGrowWhilePressedAndGreyWhenDisabled) {
  auto label = Label::createWithTTF("Go", "jp.ttf", 40);
  auto it = MenuItemLabel::create(label, [this](MenuItem*) { activated.push_back(5); });
  it->setPosition(200, 200);
  menu->addChild(it);
  runner.touchDown({200, 200});
  EXPECT_FLOAT_EQ(it->getScale(), 1.1f);
  runner.touchUp({200, 200});
  EXPECT_FLOAT_EQ(it->getScale(), 1.0f);
  EXPECT_EQ(activated, (std::vector<int>{5}));
  it->setColor({62, 68, 84});
  it->setEnabled(false);
  EXPECT_EQ(it->getColor(), (Color3B{126, 126, 126}));
  it->setEnabled(true);
  EXPECT_EQ(it->getColor(), (Color3B{62, 68, 84}));
}

TEST_F(Menus, SpriteItemsTakeTheirDisabledColourOnlyWhenGivenOne) {
  auto plain = item(100, 100, 1);
  plain->setEnabled(false);
  EXPECT_EQ(plain->getColor(), kWhite);  // no disabled colour: the disabled node alone

  auto it = item(300, 300, 2);
  it->setColor({200, 100, 50});
  it->setDisabledColor({150, 150, 150});
  EXPECT_EQ(it->getColor(), (Color3B{200, 100, 50}));
  it->setEnabled(false);
  EXPECT_EQ(it->getColor(), (Color3B{150, 150, 150}));
  it->setColor({10, 20, 30});  // a new enabled look waits for the item to be enabled
  EXPECT_EQ(it->getColor(), (Color3B{150, 150, 150}));
  it->setEnabled(true);
  EXPECT_EQ(it->getColor(), (Color3B{10, 20, 30}));
}

class MenuInScrollView : public Menus {
 protected:
  MenuInScrollView() {
    menu->removeFromParent();
    view = ScrollView::create({600, 400});
    view->setDirection(ScrollView::Direction::Vertical);
    view->setPosition(100, 100);
    view->setContentSize({600, 1200});
    view->setContentOffset({0, 400 - 1200});  // the top of the content in view
    view->addChild(menu);
    scene->addChild(view);
    // Item at the content's top-left area: content (200, 1000) is in view at world (300, 300).
    first = item(200, 1000, 1);
    menu->addChild(first);
  }
  Ptr<ScrollView> view;
  Ptr<MenuItemSprite> first;
};

TEST_F(MenuInScrollView, ATapStillActivates) {
  runner.tap({300, 300});
  EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(MenuInScrollView, AJitterBelowTheThresholdIsStillATap) {
  runner.stroke({300, 300}, {300, 304}, 2);
  EXPECT_EQ(activated, (std::vector<int>{1}));
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
}

TEST_F(MenuInScrollView, AScrollCancelsThePress) {
  MenuItem* it = first.get();
  runner.touchDown({300, 300});
  EXPECT_TRUE(it->isSelected());
  runner.touchMove({300, 320});
  EXPECT_FALSE(it->isSelected());
  EXPECT_TRUE(view->isDragging());
  runner.touchMove({300, 360});
  runner.touchUp({300, 300});  // even back on the item
  EXPECT_TRUE(activated.empty());
  // The drag started after 5 units; from then the content followed the finger.
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800 + 20 + 40));
}

TEST_F(MenuInScrollView, AViewRemovedMidDragScrollsWhenReadded) {
  runner.touchDown({300, 300});
  runner.touchMove({300, 360});
  view->removeFromParent();
  runner.touchUp({300, 360});
  scene->addChild(view);
  const Vec2 before = view->getContentOffset();
  runner.stroke({300, 300}, {300, 340}, 4);
  EXPECT_EQ(view->getContentOffset(), before + Vec2(0, 40));
}

TEST_F(MenuInScrollView, AViewScaledToNothingIsNeitherScrolledNorPressed) {
  view->setScale(0);
  runner.stroke({50, 50}, {50, 150}, 4);  // inside the view's size, from the world origin
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
  EXPECT_FALSE(view->isDragging());
  EXPECT_TRUE(activated.empty());
}

TEST_F(MenuInScrollView, SlowStartsScrollByTheWholeMove) {
  runner.touchDown({300, 300});
  runner.touchMove({300, 304});  // under the threshold: nothing moves yet
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
  runner.touchMove({300, 307});  // past it: the content has moved as far as the finger
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -793));
  runner.touchUp({300, 307});
  EXPECT_TRUE(activated.empty());
}

TEST_F(MenuInScrollView, DraggedPastTheEndItSpringsBack) {
  struct Counter : ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override {}
  } counter;
  view->setDelegate(&counter);
  // Down at the top of the range already: dragging down goes past the end at half speed.
  runner.stroke({300, 300}, {300, 200}, 5);
  const float past = view->getContentOffset().y;
  EXPECT_LT(past, -800);
  EXPECT_GT(past, -800 - 100);
  runner.advance(static_cast<double>(ScrollView::kBounceSeconds) + 0.05);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
  EXPECT_GT(counter.scrolls, 5);
  view->setDelegate(nullptr);
}

TEST_F(MenuInScrollView, TouchTurnedOffMidDragStillSpringsBack) {
  runner.touchDown({300, 300});
  runner.touchMove({300, 250});
  runner.touchMove({300, 200});
  EXPECT_LT(view->getContentOffset().y, -800);
  view->setTouchEnabled(false);
  runner.touchUp({300, 200});
  runner.advance(static_cast<double>(ScrollView::kBounceSeconds) + 0.05);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
  EXPECT_FALSE(view->isDragging());
}

TEST_F(MenuInScrollView, ItemsScrolledOutOfTheWindowCannotBePressed) {
  view->setContentOffset({0, -1000});  // the item now sits at world y 100, half below the view
  runner.tap({300, 80});                // on the item, but outside the window
  EXPECT_TRUE(activated.empty());
  runner.tap({300, 120});  // the part still in view
  EXPECT_EQ(activated, (std::vector<int>{1}));
}

TEST_F(MenuInScrollView, TouchesOutsideTheViewAreNotScrolls) {
  runner.stroke({300, 600}, {300, 700}, 4);  // above the view
  EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
}

}  // namespace
}  // namespace qe::test
