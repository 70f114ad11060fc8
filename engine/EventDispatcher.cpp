/*
 * Delivers touches and keys to listeners attached to nodes. A finger going down is offered to the
 * touch listeners from the top-most node down, and those that accept become its claimers; its
 * later phases go to the claimers alone, through a table keyed by finger id. Keys go to every
 * eligible keyboard listener. Call-backs may add, remove or cancel anything, so the loops that
 * make them run over copies and look shared state up again after each call.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"

namespace qe {

namespace {

// A call-back may remove its own node; the node stays alive until the call-back returns.
Ptr<Node> holdNode(const EventListener& l) {
  Node* node = l.getSceneGraphNode();
  return node ? node->weak_from_this().lock() : nullptr;
}

// The root counts as part of its own subtree.
bool isInSubtree(const Node* node, const Node* root) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (n == root) return true;
  }
  return false;
}

}  // namespace

Ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
  return Ptr<EventListenerTouchOneByOne>(new EventListenerTouchOneByOne());
}

Ptr<EventListenerKeyboard> EventListenerKeyboard::create() {
  return Ptr<EventListenerKeyboard>(new EventListenerKeyboard());
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// A listener belongs to one node at a time: adding a registered one again does nothing until it is
// removed. It starts out paused if its node is paused at that moment.
void EventDispatcher::addEventListenerWithSceneGraphPriority(const Ptr<EventListener>& listener,
                                                             Node* node) {
  if (!listener || !node || listener->registered_) return;
  listener->registered_ = true;
  listener->node_ = node;
  listener->order_ = ++nextOrder_;
  listener->paused_ = node->isPaused();
  listeners_.push_back(listener);
  ++listenersPerNode_[node];
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // The count is found through node_, so this must come before node_ is cleared. The entry goes at
  // zero, because forEachListenerOf takes its mere presence to mean that the node has listeners.
  if (auto it = listenersPerNode_.find(listener->node_);
      it != listenersPerNode_.end() && --it->second == 0) {
    listenersPerNode_.erase(it);
  }
  listener->registered_ = false;
  listener->node_ = nullptr;
  std::erase_if(listeners_, [listener](const Ptr<EventListener>& l) { return l.get() == listener; });
}

template <class F>
void EventDispatcher::forEachListenerOf(Node* node, bool recursive, F&& f) {
  if (!node) return;
  const auto isOf = [node, recursive](const Ptr<EventListener>& l) {
    return l->registered_ && (l->node_ == node || (recursive && isInSubtree(l->node_, node)));
  };
  // Most nodes (every one a scene tears down or cleans up) have no listener: that is told
  // without a look at the list, which is copied for the call-backs only when one is there.
  if (!recursive && !listenersPerNode_.contains(node)) return;
  if (std::none_of(listeners_.begin(), listeners_.end(), isOf)) return;
  const auto snapshot = listeners_;
  for (const auto& l : snapshot) {
    // Tested again because an earlier call of f may have removed this listener; the snapshot still
    // keeps it alive.
    if (isOf(l)) f(*l);
  }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  forEachListenerOf(node, recursive, [this](EventListener& l) { removeEventListener(&l); });
}

// Whoever still holds a listener finds it unregistered and can add it again. Fingers that are down
// are forgotten without onTouchCancelled.
void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) {
    l->registered_ = false;
    l->node_ = nullptr;
  }
  listeners_.clear();
  listenersPerNode_.clear();
  touches_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  forEachListenerOf(node, recursive, [](EventListener& l) { l.paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  forEachListenerOf(node, recursive, [](EventListener& l) { l.paused_ = false; });
}

bool EventDispatcher::stillHears(const EventListener& l) const {
  return !touchInputPaused_ && l.registered_ && l.enabled_ && !l.paused_ && l.node_;
}

// Asked only when a finger goes down. Hiding a node later does not end a claim, since continued()
// checks hearing and running but not visibility.
bool EventDispatcher::mayClaim(const EventListener& l, const Scene* scene) const {
  if (!stillHears(l) || !scene || !l.node_->isRunning()) return false;
  // Shown in the scene: visible up to the root, and the root is the scene.
  const Node* n = l.node_;
  for (; n->getParent(); n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  // A detached subtree ends at some other root and fails here.
  return n == scene && n->isVisible();
}

void EventDispatcher::dispatchTouch(int id, TouchPhase phase, Vec2 point, Scene* scene) {
  if (phase == TouchPhase::Began) {
    began(id, point, scene);
  } else {
    continued(id, phase, point);
  }
}

// Builds the list of candidates, sorts it, then asks each until one that swallows touches accepts.
// The finger stays in the table only if somebody claimed it.
void EventDispatcher::began(int id, Vec2 point, Scene* scene) {
  if (touches_.count(id)) continued(id, TouchPhase::Cancelled, point);  // a lost end
  ActiveTouch& active = touches_[id];
  active.touch = std::make_shared<Touch>(id, point);
  // Held separately because a call-back may erase the table entry, and compared later to tell this
  // touch from a newer one with the same id.
  const Ptr<Touch> touch = active.touch;

  // The listeners that may claim the finger, top-most node first. Only their nodes are placed
  // in the drawing order, each by its path from the scene (appendDrawingOrderKey), so the many
  // nodes without a listener cost nothing. The keys are all read before the first call-back.
  struct Claimant {
    TouchListenerPtr listener;
    std::size_t keyBegin, keyEnd;  // in drawingKeys_
  };
  std::vector<Claimant> order;
  order.reserve(listeners_.size());
  drawingKeys_.clear();
  for (const auto& l : listeners_) {
    if (l->kind_ != EventListener::Kind::TouchOneByOne || !mayClaim(*l, scene)) continue;
    // Places are kept as indices, since appending the next key may move the vector's storage.
    const std::size_t begin = drawingKeys_.size();
    appendDrawingOrderKey(*l->node_, drawingKeys_);
    order.push_back({std::static_pointer_cast<EventListenerTouchOneByOne>(l), begin,
                     drawingKeys_.size()});
  }
  const auto key = [this](std::size_t i) {
    return drawingKeys_.begin() + static_cast<std::ptrdiff_t>(i);
  };
  // listeners_ is in the order of adding: the stable sort keeps it among one node's listeners.
  std::stable_sort(order.begin(), order.end(), [&key](const Claimant& a, const Claimant& b) {
    // The arguments are swapped to sort descending: a key 1 5 comes before 1 2, and 1 2 before its
    // own prefix 1, so the longer key is asked first.
    return std::lexicographical_compare(key(b.keyBegin), key(b.keyEnd), key(a.keyBegin),
                                        key(a.keyEnd));
  });

  for (const Claimant& claimant : order) {
    const TouchListenerPtr& l = claimant.listener;
    if (!mayClaim(*l, scene) || !l->onTouchBegan) continue;  // an earlier call-back changed things
    const Ptr<Node> keep = holdNode(*l);
    Event event(l->node_);
    if (!l->onTouchBegan(touch.get(), &event)) continue;
    auto it = touches_.find(id);
    if (it == touches_.end() || it->second.touch != touch) return;  // cancelled meanwhile
    it->second.claimers.push_back(l);
    // Reached only after a claim: a swallowing listener that declines lets the finger pass on to
    // those below.
    if (l->isSwallowTouches()) break;
  }
  auto it = touches_.find(id);
  if (it != touches_.end() && it->second.touch == touch && it->second.claimers.empty()) {
    touches_.erase(it);  // nobody wants this finger
  }
}

// Carries a move, end or cancel to the claimers; a finger nobody claimed has no entry and is
// ignored.
void EventDispatcher::continued(int id, TouchPhase phase, Vec2 point) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  const Ptr<Touch> touch = it->second.touch;
  const auto claimers = it->second.claimers;
  touch->moveTo(point);
  // The entry goes before the call-backs, so a handler that cancels all touches cannot cancel this
  // finger a second time.
  if (phase != TouchPhase::Moved) touches_.erase(it);

  // For a move the current claims decide: if A's handler cancels the touch for B and C, both were
  // already told and are skipped here. For an end or cancel the entry is gone, so only
  // registration counts.
  auto stillClaims = [&](const TouchListenerPtr& l) {
    if (phase != TouchPhase::Moved) return l->registered_;
    auto cur = touches_.find(id);
    if (cur == touches_.end() || cur->second.touch != touch) return false;
    const auto& now = cur->second.claimers;
    return std::find(now.begin(), now.end(), l) != now.end();
  };
  auto dropClaim = [&](const TouchListenerPtr& l) {
    auto cur = touches_.find(id);
    if (cur != touches_.end() && cur->second.touch == touch) std::erase(cur->second.claimers, l);
  };

  for (const auto& l : claimers) {
    if (!stillClaims(l)) continue;
    const Ptr<Node> keep = holdNode(*l);
    Event event(l->node_);
    // A listener removed since its claim also lands here and loses the claim, but gets no
    // call-back.
    if (!stillHears(*l) || !l->node_->isRunning()) {
      // It stopped hearing, or its node left the scene, while the finger was down: the finger
      // is over for it.
      dropClaim(l);
      if (l->registered_ && l->onTouchCancelled) l->onTouchCancelled(touch.get(), &event);
      continue;
    }
    const auto& handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                          : phase == TouchPhase::Ended ? l->onTouchEnded
                                                       : l->onTouchCancelled;
    if (handler) handler(touch.get(), &event);
  }
  auto cur = touches_.find(id);
  if (cur != touches_.end() && cur->second.touch == touch && cur->second.claimers.empty()) {
    touches_.erase(cur);
  }
}

// Leaves the finger to the keeper alone; if the keeper is not among the claimers, all of them are
// cancelled and the finger is dropped.
void EventDispatcher::cancelTouchForOthers(const Touch* touch, const EventListener* keeper) {
  for (auto& [id, active] : touches_) {
    if (active.touch.get() != touch) continue;
    const Ptr<Touch> keep = active.touch;
    // Copied because call-backs may erase the entry that id and active refer to.
    const int touchId = id;
    std::vector<TouchListenerPtr> others;
    for (const auto& l : active.claimers) {
      if (l.get() != keeper) others.push_back(l);
    }
    // Claims are trimmed before the call-backs, so a nested call does not cancel the same
    // listeners again.
    std::erase_if(active.claimers, [keeper](const TouchListenerPtr& l) { return l.get() != keeper; });
    for (const auto& l : others) {
      const Ptr<Node> hold = holdNode(*l);
      Event event(l->node_);
      if (l->registered_ && l->onTouchCancelled) l->onTouchCancelled(keep.get(), &event);
    }
    auto cur = touches_.find(touchId);
    if (cur != touches_.end() && cur->second.touch == keep && cur->second.claimers.empty()) {
      touches_.erase(cur);
    }
    // The loop must end here, as its iterator may no longer be valid.
    return;
  }
}

void EventDispatcher::cancelAllTouches() {
  // The table is emptied first, so call-backs see no finger down and a touch begun by one of them
  // survives.
  auto active = std::move(touches_);
  touches_.clear();
  for (auto& [id, a] : active) {
    for (const auto& l : a.claimers) {
      const Ptr<Node> keep = holdNode(*l);
      Event event(l->node_);
      // Paused and disabled listeners are told too; only removed ones are skipped.
      if (l->registered_ && l->onTouchCancelled) l->onTouchCancelled(a.touch.get(), &event);
    }
  }
}

void EventDispatcher::dispatchKey(const KeyInput& key, Scene* scene) {
  // A snapshot: call-backs may add or remove listeners.
  std::vector<Ptr<EventListenerKeyboard>> hearers;
  for (const Ptr<EventListener>& l : listeners_) {
    if (l->kind_ == EventListener::Kind::Keyboard) {
      hearers.push_back(std::static_pointer_cast<EventListenerKeyboard>(l));
    }
  }
  // Listeners hear the key in the order they were added and none can consume it. Each is checked
  // just before its turn, so one removed or paused by an earlier call-back is skipped. Neither
  // touchInputPaused_ nor the node's visibility is consulted.
  for (const Ptr<EventListenerKeyboard>& l : hearers) {
    if (!l->registered_ || !l->enabled_ || l->paused_ || !l->node_ || !l->onKeyPressed) continue;
    if (!scene || !l->node_->isRunning() || l->node_->getScene() != scene) continue;
    const Ptr<Node> keep = holdNode(*l);
    l->onKeyPressed(key);
  }
}

}  // namespace qe
