/*
 * Builds menus from item lists and filters the base menu's touch handling at both ends of a press.
 * onTouchBegan refuses a finger outside the limit before the base menu can select an item, then
 * stores where the menu stands. onTouchEnded compares that place with the current one before it
 * activates the item.
 */
#include "levels/select/NMenu.h"

#include <cmath>

#include "engine/Touch.h"

qe::Ptr<NMenu> NMenu::create() { return makeNode<NMenu>(); }

qe::Ptr<NMenu> NMenu::create(std::initializer_list<qe::Ptr<qe::MenuItem>> items) {
  return createWithArray(std::vector<qe::Ptr<qe::MenuItem>>(items));
}

qe::Ptr<NMenu> NMenu::createWithArray(const std::vector<qe::Ptr<qe::MenuItem>>& items) {
  qe::Ptr<NMenu> menu = create();
  if (!menu) return nullptr;
  for (const auto& item : items) menu->addChild(item);
  return menu;
}

void NMenu::setTouchlimit(qe::Node* limit) {
  limit_ = limit;
  limited_ = limit != nullptr;
}

bool NMenu::isInTouchLimit(const qe::Touch* touch) const {
  if (!limited_) return false;
  const qe::Affine world = limit_->getNodeToWorldTransform();
  if (!world.isInvertible()) return true;  // a limit scaled to nothing holds no point
  const qe::Vec2 local = world.inverse().apply(touch->getLocation());
  const qe::Size size = limit_->getBoundingBox().size;
  return !qe::Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool NMenu::onTouchBegan(qe::Touch* touch, qe::Event* event) {
  if (isInTouchLimit(touch)) return false;
  if (!qe::Menu::onTouchBegan(touch, event)) return false;
  if (limited_) beganAt_ = convertToWorldSpace(qe::Vec2());
  return true;
}

void NMenu::onTouchEnded(qe::Touch*, qe::Event*) {
  if (!isTrackingTouch()) return;
  // Activating the item may drop the last other reference to this menu; the local pointer keeps it
  // alive until the method returns.
  const qe::Ptr<qe::Node> keepAlive = shared_from_this();
  const qe::Ptr<qe::MenuItem> item = releaseSelection();
  if (!item || item->getParent() != this || !isEnabled()) return;
  if (limited_) {
    const qe::Vec2 now = convertToWorldSpace(qe::Vec2());
    // A menu that went from y 100 to y 106 under the finger presses nothing, since 6 > 5; at y 105
    // the item still fires.
    if (std::abs(now.x - beganAt_.x) > kTapSlop || std::abs(now.y - beganAt_.y) > kTapSlop) {
      return;  // the view scrolled under the finger
    }
  }
  item->activate();
}
