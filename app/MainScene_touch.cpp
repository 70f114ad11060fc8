// Strokes on the screen: a swipe moves the board or turns the pages of level select.

#include <cstdlib>

#include "app/MainScene.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "levels/ScreenValue.h"
#include "shell/SoundGate.h"

namespace {

constexpr int kSwipeThreshold = 6;  // design units along the stroke's axis, and window pixels

// Window pixels are compared with a little slack: a mouse stroke of exactly 6 pixels comes
// back through the scaling a hair short of it.
constexpr float kPixelSlack = 0.01f;

// 1 up, 2 down, 3 left, 4 right; 0 for a stroke too short to count. Equal magnitudes count
// as vertical. A stroke must pass 6 design units and 6 of the pointer's window pixels, so a
// nudge of the mouse in a scaled-down desktop window is no swipe.
int strokeDirection(qe::Vec2 delta, float windowPixelsPerUnit) {
  const int dx = static_cast<int>(delta.x), dy = static_cast<int>(delta.y);
  const bool horizontal = std::abs(dx) > std::abs(dy);
  const float pixels = std::abs(horizontal ? delta.x : delta.y) * windowPixelsPerUnit;
  if (pixels < kSwipeThreshold - kPixelSlack) return 0;
  if (horizontal) {
    if (dx <= -kSwipeThreshold) return 3;
    if (dx >= kSwipeThreshold) return 4;
    return 0;
  }
  if (dy >= kSwipeThreshold) return 1;
  if (dy <= -kSwipeThreshold) return 2;
  return 0;
}

// First-time guides let only the swipe they teach through.
bool guidedSwipeAllowed(int level, int step, int direction) {
  switch (direction) {
    case 1: return step == 0 && (level == 1 || level == 3);
    case 2: return step == 0 && (level == 2 || level == 4);
    case 3: return step == 1 && level == 3;
    case 4: return step == 1 && level == 4;
    default: return false;
  }
}

}  // namespace

bool MainScene::onTouchBegan(qe::Touch* t, qe::Event* /*event*/) {
  touch.start = t->getLocation();
  return true;
}

void MainScene::onTouchEnded(qe::Touch* t, qe::Event* /*event*/) {
  const qe::Vec2 end = t->getLocation();
  const int dx = static_cast<int>(end.x - touch.start.x);
  const int dy = static_cast<int>(end.y - touch.start.y);
  touch.lastDx = dx;
  touch.lastDy = dy;

  const float pixelsPerUnit = qe::Director::getInstance()->getWindowPixelsPerDesignUnit();
  handleStroke(strokeDirection(end - touch.start, pixelsPerUnit));
}

void MainScene::handleStroke(int direction) {
  if (flow.winOverlay) callnextlevel();  // the same stroke is still a swipe below

  if (direction == 0) return;
  const bool pagesFree = !flow.overlay && !flow.closingGuard;

  if (direction == 1 && screenvalue::isLevelGrid(flow.screen) && pagesFree) {
    closestage(flow.screen);  // a grid's screen value is its group
    soundgate::playEffect("popout.mp3");
  }

  swipeBoard(direction);

  if (direction == 3 && screenvalue::isLevelGrid(flow.screen) && !flow.overlay) callright();
  if (direction == 4 && pagesFree) {
    if (screenvalue::isLevelGrid(flow.screen)) {
      callleft();
    } else if (flow.screen == screenvalue::kGroupMenu) {
      closestage(screenvalue::kGroupMenu);
      soundgate::playEffect("popout.mp3");
    }
  }
}

void MainScene::swipeBoard(int direction) {
  if (!inplay()) return;
  if (flow.guidedPlay && !guidedSwipeAllowed(board.level, board.step, direction)) return;

  // A swipe against the hint turns the arrows off, even when the move is then refused.
  if (hint.display && hintdirection(board.level, board.step) != direction) hint.display = false;
  if (board.moving) return;

  bool moved = false;
  switch (direction) {
    case 1: moved = moveUp(); break;
    case 2: moved = moveDown(); break;
    case 3: moved = moveLeft(); break;
    case 4: moved = moveRight(); break;
    default: break;
  }
  if (!moved) return;

  soundgate::playEffect("paper2.mp3");
  countdown();  // every card ticks, every Rotation Channel turns
  ++board.step;
  savea(board.step);
  checkwin();
  checkhint();
  changestepnow();
}
