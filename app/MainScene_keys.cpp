// The desktop keys. A swipe key plays the stroke a finger would, held while the board still
// moves so quick key play is not lost; every other key presses the button it stands for,
// through that button's own gates: a key does nothing where its button could not be pressed.

#include <algorithm>
#include <cmath>

#include "app/MainScene.h"
#include "economy/hint/HintPanel.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "levels/ScreenValue.h"
#include "shell/menu/MenuBar.h"

namespace {

constexpr char kHeldSwipes[] = "keys.heldswipes";

int swipeDirection(qe::KeyCode code) {
  switch (code) {
    case qe::KeyCode::Up: case qe::KeyCode::W: return 1;
    case qe::KeyCode::Down: case qe::KeyCode::S: return 2;
    case qe::KeyCode::Left: case qe::KeyCode::A: return 3;
    case qe::KeyCode::Right: case qe::KeyCode::D: return 4;
    default: return 0;
  }
}

bool touchInputHeld() {
  return qe::Director::getInstance()->getEventDispatcher().isTouchInputPaused();
}

// The part of a node that stands inside the visible area.
bool onScreen(const qe::Node& node) {
  const qe::Director* d = qe::Director::getInstance();
  const qe::Vec2 o = d->getVisibleOrigin();
  const qe::Size size = d->getVisibleSize();
  const qe::Rect visible(o.x, o.y, size.width, size.height);
  const qe::Rect box = node.getBoundingBox();
  const qe::Node* parent = node.getParent();
  if (parent == nullptr) return false;
  const qe::Vec2 a = parent->convertToWorldSpace(box.origin);
  const qe::Vec2 b = parent->convertToWorldSpace(box.origin + qe::Vec2(box.size.width,
                                                                      box.size.height));
  const qe::Rect world(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                       std::abs(b.y - a.y));
  return visible.intersectsRect(world);
}

// Presses `item` as a tap would: only an enabled button the player can see, in an enabled
// menu that hears touches.
bool press(qe::MenuItem* item) {
  if (item == nullptr || !item->isEnabled() || !item->isVisibleInTree() || !onScreen(*item)) {
    return false;
  }
  const auto* menu = dynamic_cast<const qe::Menu*>(item->getParent());
  if (menu == nullptr || !menu->isEnabled() || touchInputHeld()) return false;
  const qe::EventListener* listener = menu->getTouchListener();
  if (listener != nullptr && (listener->isPaused() || !listener->isEnabled())) return false;
  item->activate();
  return true;
}

}  // namespace

void MainScene::onKeyPressed(const qe::KeyInput& key) {
  qe::Director* director = qe::Director::getInstance();
  if (key.code == qe::KeyCode::F11) {
    director->backend().toggleFullScreen();
    return;
  }
  if (key.code == qe::KeyCode::Q && key.ctrl) {
    director->end();
    return;
  }

  if (const int direction = swipeDirection(key.code); direction != 0) {
    // A stroke reaches the scene only while its listener hears touches.
    if (touchInputHeld() || !touch.swipes || touch.swipes->isPaused() ||
        !touch.swipes->isEnabled()) {
      return;
    }
    if (!board.moving && touch.heldSwipes.empty()) {
      handleStroke(direction);
      return;
    }
    if (touch.heldSwipes.size() >= TouchState::kMaxHeldSwipes) return;
    touch.heldSwipes.push_back(direction);
    schedule(
        [this](float) {
          if (board.moving) return;
          const int next = touch.heldSwipes.front();
          touch.heldSwipes.pop_front();
          if (touch.heldSwipes.empty()) unschedule(kHeldSwipes);
          if (!touchInputHeld() && touch.swipes && !touch.swipes->isPaused()) handleStroke(next);
        },
        kHeldSwipes, 0);
    return;
  }

  MenuBar* bar = mainMenu.bar.get();
  switch (key.code) {
    case qe::KeyCode::Escape:
      // Back: the open panel closes, else the level is left, else the menu opens.
      if (economy.hintPanel && economy.hintPanel->isOpen()) {
        press(economy.hintPanel->closeButton());
      } else if (economy.storeOpen) {
        if (!touchInputHeld()) cstore();
      } else if (mainMenu.open) {
        if (bar) press(bar->iconArea(MenuBar::kClose));
      } else if (flow.screen == screenvalue::kInLevel) {
        press(screens.home.get());
      } else if (bar) {
        press(bar->menuArea());
      }
      break;
    case qe::KeyCode::Backspace:
      press(screens.undo.get());
      break;
    case qe::KeyCode::Z:
      if (key.ctrl) press(screens.undo.get());
      break;
    case qe::KeyCode::R:
      press(screens.regame.get());
      break;
    case qe::KeyCode::H:
      press(screens.hint.get());
      break;
    case qe::KeyCode::Enter:
    case qe::KeyCode::Space:
      // Where a tap continues: the win overlay.
      if (flow.winOverlay && !touchInputHeld() && touch.swipes && !touch.swipes->isPaused()) {
        handleStroke(0);
      }
      break;
    default:
      break;
  }
}
