/*
 * Sorts the end of a touch into a press or a swipe by comparing the points where the finger went
 * down and came up. A press goes on to the base menu, a swipe to the ended_ callback.
 */
#include "levels/select/StrokeMenu.h"

#include <cmath>

#include "engine/MenuItem.h"
#include "engine/Touch.h"

qe::Ptr<StrokeMenu> StrokeMenu::create(std::function<void(qe::Touch*)> began,
                                       std::function<void(qe::Touch*)> ended) {
  qe::Ptr<StrokeMenu> menu = makeNode<StrokeMenu>();
  if (menu) {
    menu->began_ = std::move(began);
    menu->ended_ = std::move(ended);
  }
  return menu;
}

bool StrokeMenu::onTouchBegan(qe::Touch* touch, qe::Event* event) {
  if (!qe::Menu::onTouchBegan(touch, event)) return false;
  if (began_) began_(touch);
  return true;
}

void StrokeMenu::onTouchEnded(qe::Touch* touch, qe::Event* event) {
  const qe::Vec2 d = touch->getLocation() - touch->getStartLocation();
  // A finger that moved by (5, 5) still presses, because neither axis reaches 6; (6, 0) is a
  // swipe.
  if (std::abs(d.x) < kSwipeDistance && std::abs(d.y) < kSwipeDistance) {
    qe::Menu::onTouchEnded(touch, event);
    return;
  }
  const qe::Ptr<qe::Node> keepAlive = shared_from_this();
  // Lets go of the selected item without activating it, before the handler runs.
  releaseSelection();
  if (ended_) ended_(touch);
}
