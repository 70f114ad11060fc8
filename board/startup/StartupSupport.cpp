/*
 * Gives the start-up modes their touch handlers and delayed calls. A handler is registered on one
 * node but tests the finger against the grab node's rectangle in scene space, then passes the
 * touch to the caller's callbacks. The caller keeps the returned pointer and hands it back to be
 * paused or dropped.
 */
#include "board/startup/StartupSupport.h"

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/actions/Actions.h"

namespace startup {
namespace {

qe::EventDispatcher& dispatcher() { return qe::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// Neither index nor slot is checked: the cell must be in the grid and its mover must exist.
CardSprite& moverCard(MainScene& scene, int column, int row) {
  return *scene.board.movers[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}
bool inGrid(const MainScene& scene, int column, int row) {
  return column >= 0 && column < scene.board.columns && row >= 0 && row < scene.board.rows;
}

// False leaves the children out; with true the handlers on the cards would pause too.
void pauseSwipes(MainScene& scene) { dispatcher().pauseEventListenersForTarget(&scene, false); }
void resumeSwipes(MainScene& scene) { dispatcher().resumeEventListenersForTarget(&scene, false); }

qe::Rect sceneRect(const qe::Node& node) {
  // The scene's own transform is the identity, so world space is scene space.
  return qe::transformedBounds(node.getNodeToWorldTransform(), node.getContentSize());
}

qe::Rect cardRect(const CardSprite& card) { return sceneRect(*card.getCardLayer()); }

qe::Ptr<qe::EventListenerTouchOneByOne> addDragListener(qe::Node& node, qe::Node& grab, Drag drag) {
  auto listener = qe::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  qe::Node* grabbed = &grab;
  // The grab node is held as a bare pointer, so it must live as long as the listener.
  listener->onTouchBegan = [grabbed, began = drag.began](qe::Touch* touch, qe::Event*) {
    if (!grabbed->isVisibleInTree()) return false;
    // Worked out anew at each touch, so a card that has moved or been scaled is hit where it now
    // is.
    if (!sceneRect(*grabbed).containsPoint(touch->getLocation())) return false;
    if (began) began(touch);
    return true;
  };
  listener->onTouchMoved = [moved = drag.moved](qe::Touch* touch, qe::Event*) {
    if (moved) moved(touch);
  };
  // A finger taken away (a pause, the board left) ends the drag where it is, like a lift.
  listener->onTouchEnded = [ended = drag.ended](qe::Touch* touch, qe::Event*) {
    if (ended) ended(touch);
  };
  listener->onTouchCancelled = listener->onTouchEnded;
  dispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
  return listener;
}

void dropListener(qe::Ptr<qe::EventListenerTouchOneByOne>& listener) {
  if (listener && listener->isRegistered()) dispatcher().removeEventListener(listener.get());
  listener.reset();
}

void pauseListener(const qe::Ptr<qe::EventListenerTouchOneByOne>& listener, bool paused) {
  if (!listener || !listener->isRegistered()) return;
  qe::Node* node = listener->getSceneGraphNode();
  if (node == nullptr) return;
  if (paused) {
    // Pausing goes by node, so other listeners on the same node stop with this one.
    dispatcher().pauseEventListenersForTarget(node, false);
  } else {
    dispatcher().resumeEventListenersForTarget(node, false);
  }
}

// Stopping all of the node's actions before the time is up cancels the call.
void after(qe::Node& node, float seconds, std::function<void()> then) {
  node.runAction(qe::Sequence::create(qe::DelayTime::create(seconds),
                                      qe::CallFunc::create(std::move(then))));
}

}  // namespace startup
