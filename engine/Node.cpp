// The scene graph's node: children, drawing order, transforms and the colour cascade.
// Actions and schedules of a node live in actions/NodeActions.cpp.

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Director.h"
#include "engine/DrawContext.h"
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
  const std::vector<Ptr<Node>>& list() const { return detached ? *snapshot : node.children_; }

  const Node& node;
  ChildWalk* outer;
  bool detached = false;
  // Owned, and held by a plain pointer: a walk that copies nothing (almost every one) ends
  // with one test, not a destructor call.
  std::vector<Ptr<Node>>* snapshot = nullptr;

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
    w->snapshot = new std::vector<Ptr<Node>>(children_);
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
  std::vector<Ptr<Node>> old;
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

const std::vector<Ptr<Node>>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

std::size_t Node::getChildrenCount() const { return children_.size(); }

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  childrenWillChange();
  std::stable_sort(children_.begin(), children_.end(), [](const Ptr<Node>& l, const Ptr<Node>& r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  if (parent_) {
    // Re-ordering puts the node last among its new z-order's peers.
    arrival_ = nextArrival();
    parent_->childrenDirty_ = true;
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

void Node::setOpacity(std::uint8_t opacity) { look_.a = opacity; }

std::uint8_t Node::getDisplayedOpacity() const {
  return parent_ ? mul255(look_.a, parent_->getDisplayedOpacity()) : look_.a;
}

void Node::setColor(Color3B color) { look_ = withOpacity(color, look_.a); }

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

void Node::draw(DrawContext&, const Affine&, Color4B) {}

void Node::visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  // Many children of a drawn node are hidden: they are turned away before any of the walk's
  // set-up is paid for.
  if (visible_) visitShown(ctx, parentWorld, parentLook);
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
    draw(ctx, world, look);
    return;
  }
  visitChildren(ctx, world, look);
}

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
  const std::vector<Ptr<Node>>* list = &walk.list();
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
