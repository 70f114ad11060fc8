// The scene graph's node: children, drawing order, transforms and the colour cascade.
// Actions and schedules of a node live in actions/NodeActions.cpp.

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/actions/ActionManager.h"

namespace qe {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Every attach gets a fresh number, so equal z-orders draw in order of insertion.
unsigned long long nextArrival() {
  static unsigned long long counter = 0;
  return ++counter;
}

// Counts every change of which nodes a walk turns away and of a child's z-order, so that a
// drawing walk can tell that the children it has yet to reach are as it listed them.
unsigned long long walkFlagChanges = 0;

// Numbers the world transforms the drawing walk composes.
unsigned long long worldVersions = 0;

std::uint8_t mul255(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

Color3B mulColor(Color3B a, Color3B b) {
  return {mul255(a.r, b.r), mul255(a.g, b.g), mul255(a.b, b.b)};
}

// One 4-byte compare (memcpy: the browser build's library has no std::bit_cast).
bool isOpaqueWhite(Color4B c) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof c);
  std::memcpy(&bits, &c, sizeof bits);
  return bits == 0xffffffffu;
}

// The look a node is drawn with: its own under its parent's. White at full opacity leaves the
// other factor as it is (mul255(a, 255) == a), and most of the tree is drawn untinted, so most
// nodes skip the products.
Color4B cascade(Color4B own, Color4B parent) {
  if (isOpaqueWhite(parent)) return own;
  if (isOpaqueWhite(own)) return parent;
  return {mul255(own.r, parent.r), mul255(own.g, parent.g), mul255(own.b, parent.b),
          mul255(own.a, parent.a)};
}

}  // namespace

// A walk over a node's children (drawing, entering, leaving, cleanup) that stays sound while
// call-backs edit the tree: the first change to the children while it runs hands it a copy of
// the list as it was, which also keeps every child it has yet to reach alive. Walks that meet
// no change copy nothing.
struct Node::ChildWalk {
  explicit ChildWalk(const Node& n) : node(n), outer(n.walks_) { n.walks_ = this; }
  ~ChildWalk() {
    node.walks_ = outer;
    if (detached) dropSnapshot();
  }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;
  const ChildList& list() const { return detached ? *snapshot : node.children_; }

  const Node& node;
  ChildWalk* outer;
  bool detached = false;
  // Owned, and held by a plain pointer: a walk that copies nothing (almost every one) ends
  // with one test, not a destructor call.
  ChildList* snapshot = nullptr;

 private:
  [[gnu::noinline]] void dropSnapshot() { delete snapshot; }
};

template <class F>
void Node::forEachChildAsItWas(F&& f) {
  const ChildWalk walk(*this);
  for (std::size_t i = 0; i < walk.list().size(); ++i) f(walk.list()[i].get());
}

void Node::childrenWillChange() const {
  callsStale_ = true;
  for (ChildWalk* w = walks_; w; w = w->outer) {
    if (w->detached) continue;
    w->snapshot = new ChildList(children_);
    w->detached = true;
  }
}

Node::Node() = default;

Node::~Node() {
  for (auto& child : children_) {
    if (child->parent_ == this) child->parent_ = nullptr;
  }
  // A node dropped without cleanup must not leave call-backs or listeners pointing at it
  // (while the director tears the scene down, they all go with it).
  if (Director* director = Director::getInstance(); director && !director->isTearingDown()) {
    director->getScheduler().unscheduleAllForTarget(this);
    director->getEventDispatcher().removeEventListenersForTarget(this, false);
  }
}

Ptr<Node> Node::create() { return makeNode<Node>(); }

// --- Children ---

void Node::addChild(const Ptr<Node>& child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(const Ptr<Node>& child, int zOrder) {
  if (!child || child.get() == this || child->parent_ != nullptr) return;
  childrenWillChange();
  // Most parents hold a few children: room for four at once spares two regrowths.
  if (children_.capacity() == 0) children_.reserve(4);
  // The newest child comes last among its z-order's peers: a list in order stays in order
  // unless the child goes behind the last one (most children are added in drawing order, so
  // a built scene's first frame has nothing to sort).
  if (!children_.empty() && children_.back()->zOrder_ > zOrder) childrenDirty_ = true;
  children_.push_back(child);
  drawingChanged();
  child->attach(this, zOrder);
}

void Node::addChild(const Ptr<Node>& child, int zOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, zOrder);
}

void Node::addChild(const Ptr<Node>& child, int zOrder, std::string_view name) {
  if (child) child->setName(name);
  addChild(child, zOrder);
}

void Node::attach(Node* parent, int zOrder) {
  parent_ = parent;
  zOrder_ = zOrder;
  arrival_ = nextArrival();
  if (parent->running_) onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Take the list first: call-backs run by onExit/cleanup may add or remove children.
  childrenWillChange();
  drawingChanged();
  changedChildren_.clear();  // may name nodes about to go: the next walk calls every child
  ChildList old;
  old.swap(children_);
  for (auto& child : old) {
    child->parent_ = nullptr;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
  }
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
  // The child stays alive until it has left the tree, even when only its parent held it.
  Ptr<Node> child = children_[index];
  childrenWillChange();
  drawingChanged();
  changedChildren_.clear();  // may name the node going: the next walk calls every child
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
}

Node* Node::getChildByTag(int tag) const {
  if (tag == kInvalidTag) return nullptr;
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

const Node::ChildList& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

std::size_t Node::getChildrenCount() const { return children_.size(); }

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  childrenWillChange();
  const auto before = [](const Ptr<Node>& l, const Ptr<Node>& r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->arrival_ < r->arrival_;
  };
  // Usually one child was added or re-ordered into an ordered list: an insertion sort moves
  // just it, with no buffer to allocate. Long lists in disorder get the general sort.
  if (children_.size() > 256) {
    std::stable_sort(children_.begin(), children_.end(), before);
  } else {
    for (std::size_t i = 1; i < children_.size(); ++i) {
      if (!before(children_[i], children_[i - 1])) continue;
      Ptr<Node> moving = std::move(children_[i]);
      std::size_t j = i;
      for (; j > 0 && before(moving, children_[j - 1]); --j) children_[j] = std::move(children_[j - 1]);
      children_[j] = std::move(moving);
    }
  }
  childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  if (parent_) {
    // Re-ordering puts the node last among its new z-order's peers.
    arrival_ = nextArrival();
    parent_->childrenDirty_ = true;
    placeInParentChanged();
    ++walkFlagChanges;  // a walk under way reads the z-orders it has yet to reach as they are
  }
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- Transform ---

void Node::setPosition(Vec2 p) {
  position_ = p;
  transformChanged();
}
void Node::setAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
  transformChanged();
}
void Node::setContentSize(Size size) {
  contentSize_ = size;
  transformChanged();
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  transformChanged();
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }
float Node::getScale() const { return scaleX_; }
void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformChanged();
}
void Node::setRotationX(float degrees) {
  rotationX_ = degrees;
  transformChanged();
}

const Affine& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return localTransform_;
  transformDirty_ = false;
  const float rad = rotation_ * kDegToRad;
  const float cosR = std::cos(rad);
  const float sinR = std::sin(rad);
  const float sx = scaleX_;
  const float sy = scaleY_ * std::cos(rotationX_ * kDegToRad);  // depth turn as foreshortening
  Affine t;
  // Scale, then turn clockwise (y points up), then move the anchor point to the position.
  t.a = cosR * sx;
  t.b = -sinR * sx;
  t.c = sinR * sy;
  t.d = cosR * sy;
  const float ax = anchor_.x * contentSize_.width;
  const float ay = anchor_.y * contentSize_.height;
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  localTransform_ = t;
  return localTransform_;
}

Affine Node::getNodeToWorldTransform() const {
  Affine t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::getBoundingBox() const {
  return transformedBounds(getNodeToParentTransform(), contentSize_);
}

// --- Look ---

void Node::setVisible(bool visible) { setWalkFlags(visible, visitedWhenHidden_); }

void Node::setWalkFlags(bool visible, bool visitedWhenHidden) {
  const bool wasSkipped = skippedByWalk();
  if (visible != visible_) placeInParentChanged();
  visible_ = visible;
  visitedWhenHidden_ = visitedWhenHidden;
  if (skippedByWalk() == wasSkipped) return;
  ++walkFlagChanges;
  if (parent_) parent_->callsStale_ = true;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

void Node::setOpacity(std::uint8_t opacity) {
  look_.a = opacity;
  drawingChanged();
}

std::uint8_t Node::getDisplayedOpacity() const {
  return parent_ ? mul255(look_.a, parent_->getDisplayedOpacity()) : look_.a;
}

void Node::setColor(Color3B color) {
  look_ = withOpacity(color, look_.a);
  drawingChanged();
}

Color3B Node::getDisplayedColor() const {
  return parent_ ? mulColor(getColor(), parent_->getDisplayedColor()) : getColor();
}

// --- Pause, cleanup, enter and exit ---

namespace {

// Listeners are left alone when a node merely leaves or joins the scene: the dispatcher ignores
// nodes off the running scene anyway, and a listener the game paused must stay paused.
enum class Listeners { Keep, Too };

void pauseServices(Node* node, Listeners listeners) {
  if (Director* d = Director::getInstance(); d && !d->isTearingDown()) {
    d->getScheduler().pauseTarget(node);
    d->getActionManager().pauseTarget(node);
    if (listeners == Listeners::Too) d->getEventDispatcher().pauseEventListenersForTarget(node, false);
  }
}

void resumeServices(Node* node, Listeners listeners) {
  if (Director* d = Director::getInstance()) {
    d->getScheduler().resumeTarget(node);
    d->getActionManager().resumeTarget(node);
    if (listeners == Listeners::Too) d->getEventDispatcher().resumeEventListenersForTarget(node, false);
  }
}

}  // namespace

void Node::pause() {
  paused_ = true;
  pauseServices(this, Listeners::Too);
}

void Node::resume() {
  paused_ = false;
  if (running_) {
    resumeServices(this, Listeners::Too);
  } else if (Director* d = Director::getInstance()) {
    d->getEventDispatcher().resumeEventListenersForTarget(this, false);  // the rest on entering
  }
}

void Node::cleanup() {
  // While the director takes the scene down for good, it drops every action, schedule and
  // listener itself once the walk is over (Director::destroy).
  Director* d = Director::getInstance();
  if (d && !d->isTearingDown()) {
    stopAllActions();
    unscheduleAllCallbacks();
    d->getEventDispatcher().removeEventListenersForTarget(this, false);
  }
  // A child's cleanup may remove its siblings: the walk goes over the children there were.
  forEachChildAsItWas([](Node* child) { child->cleanup(); });
}

void Node::onEnter() {
  running_ = true;
  // A node off the running scene keeps its actions and schedules paused until it joins.
  if (!paused_) resumeServices(this, Listeners::Keep);
  forEachChildAsItWas([this](Node* child) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  });
}

void Node::onExit() {
  forEachChildAsItWas([](Node* child) {
    if (child->running_) child->onExit();
  });
  pauseServices(this, Listeners::Keep);
  running_ = false;
}

// --- Drawing ---

// What a subtree drew in the frame walk that last drew it, and what that depended on. A node's
// block sits inside its parent's as one of the parent's parts (see marks): the parent tells
// each child where its part lay in the last frame, so a parent that copies its block moves its
// children's with it, unchanged.
struct Node::DrawnBlock {
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::size_t count = kUnknown;  // commands; unknown while its part may hold something else
  unsigned long long frame = 0;  // the frame walk (DrawList::walk) that drew or copied it last
  // What the commands depend on besides the subtree's own state.
  unsigned long long worldVersion = 0;
  Color4B look;
  std::size_t clipDepth = 0;
  Rect clip;
  // Where each part of the block began, counted from its first command: the calls behind the
  // node, its own draw(), the calls in front, in calls_ order, then the end. Valid after a walk
  // over calls_ that nothing interrupted, while calls_ stays as it was.
  std::vector<std::uint32_t, nodememory::Allocator<std::uint32_t, Node>> marks;
  bool marksValid = false;
  // While the subtree is walked: its block's first place in this frame, and where its block
  // of the last frame starts, when known; and for the child called now, where its part of the
  // last block lay (`childKnown` when it is known).
  bool walking = false;
  std::size_t start = 0;
  bool lastKnown = false;
  std::size_t lastStart = 0;
  bool childKnown = false;
  std::size_t childLastStart = 0;
  std::size_t childLastCount = 0;
  std::size_t childPartStart = 0;  // where the child's part begins in this frame
  // Commands its parent's part for it holds before its block (a clipping node's clip).
  std::size_t lead = 0;
  // Scratch: the parts a walk must call.
  std::vector<std::uint32_t, nodememory::Allocator<std::uint32_t, Node>> changedParts;
};

void Node::draw(DrawContext&, const Affine&, Color4B) {}

void Node::visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  // Many children of a drawn node are hidden: they are turned away before any of the walk's
  // set-up is paid for.
  if (visible_) {
    visitShown(ctx, parentWorld, parentLook);
  } else if (drawn_) {
    // Called hidden (setVisitedWhenHidden): its part of this frame holds nothing.
    drawn_->count = DrawnBlock::kUnknown;
  }
}

inline const Affine& Node::worldUnder(const Affine& parentWorld) {
  const bool underParent = parent_ != nullptr && &parentWorld == &parent_->world_;
  if (underParent && !worldStale_ && parentWorldSeen_ == parent_->worldVersion_) return world_;
  return composeWorld(parentWorld, underParent);
}

const Affine& Node::composeWorld(const Affine& parentWorld, bool underParent) {
  const Affine world = parentWorld * getNodeToParentTransform();
  // A new number only for another value (to the bit), so that the scene, composed afresh every
  // frame, leaves what is below it as it was.
  if (worldVersion_ == 0 || std::memcmp(&world, &world_, sizeof world) != 0) {
    world_ = world;
    worldVersion_ = ++worldVersions;
  }
  worldStale_ = false;
  parentWorldSeen_ = underParent ? parent_->worldVersion_ : 0;
  return world_;
}

void Node::visitShown(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  // Children are drawn under world_ itself, so each can tell whether it moved since.
  const Affine& world = worldUnder(parentWorld);
  const Color4B look = cascade(look_, parentLook);
  if (children_.empty()) {
    // Most drawn nodes are leaves; what a leaf's draw hook adds is drawn from the next frame.
    if (redrawnEveryFrame_) ctx.metRedrawnEveryFrame = true;
    drawDirty_ = false;  // drawn as it now stands: its next change must reach the parents
    visitsEveryFrame_ = redrawnEveryFrame_;
    draw(ctx, world, look);
    return;
  }
  if (ctx.frame != nullptr) {
    visitOrCopy(ctx, parentWorld, world, look);
    return;
  }
  visitChildren(ctx, world, look);
}

void Node::ReleaseDrawnBlock::operator()(DrawnBlock* block) const {
  block->~DrawnBlock();
  nodememory::release(block, sizeof(DrawnBlock));
}

namespace {

bool sameBits(Color4B a, Color4B b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameClip(const std::vector<Rect>& clips, std::size_t depth, const Rect& clip) {
  if (clips.size() != depth) return false;
  return depth == 0 || std::memcmp(&clips.back(), &clip, sizeof clip) == 0;
}

}  // namespace

void Node::markDrawDirty() {
  // A node's first change since it was drawn lists it with its parent, whose next walk then
  // calls it among children that did not change.
  for (Node* n = this; !n->drawDirty_;) {
    n->drawDirty_ = true;
    Node* p = n->parent_;
    if (p == nullptr) return;
    p->changedChildren_.push_back(n);
    n = p;
  }
}

void Node::visitOrCopy(DrawContext& ctx, const Affine& parentWorld, const Affine& world,
                       Color4B look) {
  DrawList& frame = *ctx.frame;
  if (drawn_ && drawn_->walking) {  // drawn again from inside its own walk: no bookkeeping
    visitChildren(ctx, world, look);
    return;
  }
  // Where this subtree's commands of the last frame are: the root's at the start of the frame,
  // another node's where its parent, walked under it, says its part lay.
  DrawnBlock* parentBlock = nullptr;
  if (parent_ != nullptr && &parentWorld == &parent_->world_ && parent_->drawn_ &&
      parent_->drawn_->walking) {
    parentBlock = parent_->drawn_.get();
  }
  const std::size_t start = frame.recorded();
  const std::size_t lead = parentBlock != nullptr ? start - parentBlock->childPartStart : 0;
  bool known = false;
  std::size_t lastStart = 0;
  std::size_t lastCount = 0;
  if (drawn_ && drawn_->count != DrawnBlock::kUnknown) {
    lastCount = drawn_->count;
    if (parent_ == nullptr) {
      known = drawn_->frame + 1 == frame.walk();
    } else if (parentBlock != nullptr && parentBlock->childKnown) {
      // The part holds what this node drew last, after as many commands as then.
      lastStart = parentBlock->childLastStart + lead;
      known = lead == drawn_->lead && lead + lastCount <= parentBlock->childLastCount;
    }
    known = known && lastStart + lastCount <= frame.lastWalk().size();
  }
  const bool sameInputs = known && drawn_->worldVersion == worldVersion_ &&
                          sameBits(drawn_->look, look) &&
                          sameClip(ctx.clips, drawn_->clipDepth, drawn_->clip);
  if (sameInputs && !drawDirty_ && !visitsEveryFrame_) {
    frame.copyFromLastWalk(lastStart, lastCount);
    drawn_->frame = frame.walk();
    drawn_->lead = lead;
#ifndef NDEBUG
    checkCopiedCommands(ctx, world, look, start);
#endif
    return;
  }
  if (!drawn_) drawn_.reset(::new (nodememory::allocate(sizeof(DrawnBlock))) DrawnBlock());
  DrawnBlock& b = *drawn_;
  // Only some children changed (not this node's own drawing, its children's list or what it
  // is drawn with): the parts of the last block that did not change are copied as they were.
  const bool reuseParts = sameInputs && !ownDrawingChanged_ && !redrawnEveryFrame_;
  b.lastKnown = known;
  b.lastStart = lastStart;
  b.start = start;
  b.walking = true;
  b.childKnown = false;
  // Cleared first: a change made while the subtree is walked is drawn in the next frame.
  drawDirty_ = false;
  ownDrawingChanged_ = false;
  const bool outerMet = ctx.metRedrawnEveryFrame;
  ctx.metRedrawnEveryFrame = redrawnEveryFrame_;
  walkChildrenInFrame(ctx, world, look, reuseParts);
  b.walking = false;
  b.childKnown = false;
  visitsEveryFrame_ = ctx.metRedrawnEveryFrame;
  ctx.metRedrawnEveryFrame = outerMet || visitsEveryFrame_;
  b.count = frame.recorded() - start;
  b.worldVersion = worldVersion_;
  b.look = look;
  b.clipDepth = ctx.clips.size();
  if (!ctx.clips.empty()) b.clip = ctx.clips.back();
  b.frame = frame.walk();
  b.lead = lead;
}

void Node::walkChildrenInFrame(DrawContext& ctx, const Affine& world, Color4B look,
                               bool reuseParts) {
  // visitChildren's walk (see there), noting where each part of the block begins: the calls
  // behind, this node's own draw(), the calls in front. Each child is told where its part lay
  // in the last block. With `reuseParts`, only the children listed as changed (and those drawn
  // every frame) are called; the parts between them are copied from the last block.
  DrawnBlock& b = *drawn_;
  sortChildrenIfNeeded();
  const ChildWalk walk(*this);
  const bool marksWereValid = b.marksValid;
  b.marksValid = false;
  if (walk.outer != nullptr) {  // another walk over these children is under way: no list
    changedChildren_.clear();
    visitRest(ctx, world, look, walk, 0, false);
    return;
  }
  bool listedAgain = false;
  if (callsStale_) {
    listCalls();
    listedAgain = true;
  }
  const bool partsKnown = b.lastKnown && marksWereValid && !listedAgain;
  reuseParts = reuseParts && partsKnown;
  DrawList& frame = *ctx.frame;
  const std::size_t behind = callsBehind_;
  const std::size_t parts = calls_.size() + 1;
  if (!partsKnown) b.marks.assign(parts + 1, 0);
  std::uint32_t* marks = b.marks.data();
  const auto callAt = [&](std::size_t part) -> const Call& {
    return calls_[part < behind ? part : part - 1];
  };
  const unsigned long long changesAtStart = walkFlagChanges;
  const auto changed = [&] { return walk.detached || walkFlagChanges != changesAtStart; };
  // Calls part `part`, which lay at [lastFrom, lastTo) in the last block; false when the tree
  // changed on the way and the rest was walked as it now stands.
  const auto callPart = [&](std::size_t part, std::uint32_t lastFrom, std::uint32_t lastTo) {
    marks[part] = static_cast<std::uint32_t>(frame.recorded() - b.start);
    if (part == behind) {
      draw(ctx, world, look);
      if (!changed()) return true;
      visitRest(ctx, world, look, walk, firstInFront_, true);
      return false;
    }
    const Call call = callAt(part);
    b.childKnown = partsKnown;
    b.childLastStart = b.lastStart + lastFrom;
    b.childLastCount = lastTo - lastFrom;
    b.childPartStart = frame.recorded();
    call.node->visit(ctx, world, look);
    b.childKnown = false;
    if (changed()) {
      visitRest(ctx, world, look, walk, call.index + 1, part > behind);
      return false;
    }
    // Called again next frame: a child drawn every frame, or one its walk left changed.
    if (call.node->drawDirty_ || call.node->visitsEveryFrame_) changedChildren_.push_back(call.node);
    return true;
  };
  if (!reuseParts) {
    changedChildren_.clear();  // every child is called; what changes from now on, next frame
    for (std::size_t part = 0; part < parts; ++part) {
      if (!callPart(part, marks[part], marks[part + 1])) return;
    }
    marks[parts] = static_cast<std::uint32_t>(frame.recorded() - b.start);
    b.marksValid = true;
    return;
  }
  // Only the children listed as changed since the last walk are called; the parts between
  // them are copied from the last block.
  auto& toCall = b.changedParts;
  toCall.clear();
  for (Node* child : changedChildren_) {
    if (child->parent_ == this && child->part_ < parts && child->part_ != behind &&
        callAt(child->part_).node == child) {
      toCall.push_back(child->part_);
    }
  }
  changedChildren_.clear();
  if (toCall.size() > 1) {
    std::sort(toCall.begin(), toCall.end());
    toCall.erase(std::unique(toCall.begin(), toCall.end()), toCall.end());
  }
  // Parts [next, part) are copied from the last block; from `next` on, a part now lies `shift`
  // commands after where it lay.
  std::size_t next = 0;
  std::int64_t shift = 0;
  const auto copyUpTo = [&](std::size_t part) {
    const std::uint32_t from = marks[next];
    const std::uint32_t to = marks[part];
    if (to > from) {
      const std::size_t at = frame.recorded();
      frame.copyFromLastWalk(b.lastStart + from, to - from);
#ifndef NDEBUG
      checkCopiedParts(ctx, world, look, next, part, at);
#else
      (void)at;
#endif
    }
    if (shift != 0) {
      for (std::size_t i = next; i < part; ++i) {
        marks[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(marks[i]) + shift);
      }
    }
  };
  for (const std::uint32_t part : toCall) {
    copyUpTo(part);
    const std::uint32_t lastTo = marks[part + 1];
    if (!callPart(part, marks[part], lastTo)) return;
    shift = static_cast<std::int64_t>(frame.recorded() - b.start) - lastTo;
    next = part + 1;
  }
  copyUpTo(parts);
  marks[parts] = static_cast<std::uint32_t>(frame.recorded() - b.start);
  b.marksValid = true;
}

#ifndef NDEBUG
namespace {

// A walk into a list of its own, for comparing with what a frame copied.
struct FreshWalk {
  explicit FreshWalk(const Node::DrawContext& frame) : list(frame.backend), ctx(list) {
    list.begin(1, 1, {});
    ctx.clips = frame.clips;
  }
  DrawList list;
  Node::DrawContext ctx;
};

}  // namespace

void Node::checkCopiedCommands(DrawContext& ctx, const Affine& world, Color4B look,
                               std::size_t copiedAt) {
  FreshWalk fresh(ctx);
  visitChildren(fresh.ctx, world, look);
  reportCopyDifference(fresh.list, *ctx.frame, copiedAt);
}

void Node::checkCopiedParts(DrawContext& ctx, const Affine& world, Color4B look,
                            std::size_t firstPart, std::size_t endPart, std::size_t copiedAt) {
  FreshWalk fresh(ctx);
  const std::size_t behind = callsBehind_;
  for (std::size_t part = firstPart; part < endPart; ++part) {
    if (part == behind) {
      draw(fresh.ctx, world, look);
    } else {
      calls_[part < behind ? part : part - 1].node->visit(fresh.ctx, world, look);
    }
  }
  reportCopyDifference(fresh.list, *ctx.frame, copiedAt);
}

void Node::reportCopyDifference(const DrawList& fresh, const DrawList& frame,
                                std::size_t copiedAt) const {
  const std::size_t count = frame.recorded() - copiedAt;
  const bool same = fresh.recorded() == count &&
                    (count == 0 || std::memcmp(fresh.recordedAt(0), frame.recordedAt(copiedAt),
                                               count * sizeof(DrawCommand)) == 0);
  if (same) return;
  std::string path;
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    path += std::string(" < ") + typeid(*n).name() + " '" + n->name_ + "' tag " +
            std::to_string(n->tag_);
  }
  std::fprintf(stderr,
               "qarnel: a node was drawn from the last frame's commands, but its subtree now "
               "draws other ones (%zu commands, not %zu): a setter does not call "
               "drawingChanged(), or a draw() reads other state without "
               "setRedrawnEveryFrame(true). The node:%s\n",
               fresh.recorded(), count, path.c_str());
  for (std::size_t i = 0; i < std::min(count, fresh.recorded()); ++i) {
    const DrawCommand& was = *frame.recordedAt(copiedAt + i);
    const DrawCommand& now = *fresh.recordedAt(i);
    std::fprintf(stderr, "  %zu: texture %u -> %u, tint a %d -> %d, corner (%g, %g) -> (%g, %g)\n",
                 i, was.texture, now.texture, was.tint.a, now.tint.a,
                 double(was.quad.corners[0].x), double(was.quad.corners[0].y),
                 double(now.quad.corners[0].x), double(now.quad.corners[0].y));
  }
  std::abort();
}
#endif  // NDEBUG

void Node::visitChildren(DrawContext& ctx, const Affine& world, Color4B look) {
  sortChildrenIfNeeded();
  // Drawing must survive a draw hook that edits the tree: the walk draws the children there
  // were when it began (see ChildWalk), and a child shown or hidden, or given another z-order,
  // on the way counts at once for the children not yet reached. While nothing changes, the
  // walk goes down the list of children to call (hidden ones, many under a drawn screen, are
  // never read); after the first change it carries on over every child as it now stands.
  // A child is called through a plain pointer: the walk's list keeps it alive.
  const ChildWalk walk(*this);
  if (walk.outer != nullptr) {  // another walk over these children is under way: no list
    visitRest(ctx, world, look, walk, 0, false);
    return;
  }
  if (callsStale_) listCalls();
  const unsigned long long changesAtStart = walkFlagChanges;
  const auto changed = [&] { return walk.detached || walkFlagChanges != changesAtStart; };
  std::size_t k = 0;
  for (; k < callsBehind_; ++k) {
    const Call c = calls_[k];
    c.node->visit(ctx, world, look);
    if (changed()) return visitRest(ctx, world, look, walk, c.index + 1, false);
  }
  draw(ctx, world, look);
  if (changed()) return visitRest(ctx, world, look, walk, firstInFront_, true);
  for (; k < calls_.size(); ++k) {
    const Call c = calls_[k];
    c.node->visit(ctx, world, look);
    if (changed()) return visitRest(ctx, world, look, walk, c.index + 1, true);
  }
}

void Node::visitRest(DrawContext& ctx, const Affine& world, Color4B look, const ChildWalk& walk,
                     std::size_t from, bool selfDrawn) {
  // Only a call can edit the tree, so the list is looked up again after each one.
  const ChildList* list = &walk.list();
  std::size_t i = from;
  if (!selfDrawn) {
    for (; i < list->size(); ++i) {
      Node* child = (*list)[i].get();
      if (child->zOrder_ >= 0) break;
      if (child->skippedByWalk()) continue;
      child->visit(ctx, world, look);
      list = &walk.list();
    }
    draw(ctx, world, look);
    list = &walk.list();
  }
  for (; i < list->size(); ++i) {
    Node* child = (*list)[i].get();
    if (child->skippedByWalk()) continue;
    child->visit(ctx, world, look);
    list = &walk.list();
  }
}

void Node::listCalls() const {
  calls_.clear();
  std::size_t behind = 0;
  std::size_t firstInFront = children_.size();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* child = children_[i].get();
    const bool isBehind = child->zOrder_ < 0;
    if (!isBehind && firstInFront == children_.size()) firstInFront = i;
    if (child->skippedByWalk()) continue;
    // Its part: the calls behind come before this node's own draw(), the others after it.
    child->part_ = static_cast<std::uint32_t>(calls_.size() + (isBehind ? 0 : 1));
    calls_.push_back({child, i});
    if (isBehind) ++behind;
  }
  callsBehind_ = static_cast<std::uint32_t>(behind);
  firstInFront_ = static_cast<std::uint32_t>(firstInFront);
  callsStale_ = false;
}

void appendDrawingOrderKey(const Node& node, std::vector<DrawingOrderStep>& key) {
  // Siblings are drawn by z-order, then arrival (see sortChildrenIfNeeded); a parent between
  // its children of negative z-order and the others.
  const std::size_t first = key.size();
  for (const Node* n = &node; n->parent_; n = n->parent_) {
    key.push_back({2 * static_cast<long long>(n->zOrder_), n->arrival_});
  }
  std::reverse(key.begin() + static_cast<std::ptrdiff_t>(first), key.end());
  key.push_back({-1, 0});
}

// --- Scene and Layer ---

Ptr<Scene> Scene::create() { return makeNode<Scene>(); }

Ptr<Layer> Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
  if (Director* d = Director::getInstance()) setContentSize(d->getVisibleSize());
  return true;
}

}  // namespace qe
