/*
 * Turns the travel of one finger into a position for the container node and clips what is drawn to
 * the view. Touch handling keeps its state between calls: began claims a finger, moved drags the
 * container once the threshold is passed, and ended starts a slide back if the container was left
 * out of range. Drags, slides and jumps all move the container through moveContainer, which also
 * tells the delegate. A slide is a scheduled call-back under one key, and a new touch or a jump
 * stops it first so that two sources never move the container at once.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/DrawContext.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"

namespace qe {

namespace {
constexpr const char* kSlideKey = "qe.ScrollView.slide";
}

Ptr<ScrollView> ScrollView::create(Size viewSize, const Ptr<Node>& container) {
  Ptr<ScrollView> view = allocateNode<ScrollView>();
  if (!view->initWithView(viewSize, container)) return nullptr;
  return view;
}

bool ScrollView::initWithView(Size viewSize, const Ptr<Node>& container) {
  if (!init()) return false;
  viewSize_ = viewSize;
  Node::setContentSize(viewSize);
  setContainer(container ? container : Node::create());

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The view owns the listener, so a strong pointer in these call-backs would keep the view alive
  // for good. The lock holds the view only while a call-back runs, since the delegate may drop it
  // meanwhile.
  std::weak_ptr<Node> weak = weak_from_this();
  ScrollView* self = this;
  listener_->onTouchBegan = [self, weak](Touch* t, Event*) {
    const auto keep = weak.lock();
    return keep && self->onTouchBegan(t);
  };
  listener_->onTouchMoved = [self, weak](Touch* t, Event*) {
    if (const auto keep = weak.lock()) self->onTouchMoved(t);
  };
  listener_->onTouchEnded = [self, weak](Touch*, Event*) {
    if (const auto keep = weak.lock()) self->onTouchEnded();
  };
  listener_->onTouchCancelled = listener_->onTouchEnded;
  return true;
}

void ScrollView::onEnter() {
  Node::onEnter();
  // Again after a cleanup took the listener away; the dispatcher ignores a registered one.
  if (Director* d = Director::getInstance()) {
    d->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
  }
}

void ScrollView::cleanup() {
  // If tracking_ stayed true, onTouchBegan would refuse each later finger.
  tracking_ = false;
  dragging_ = false;
  sliding_ = false;  // cleanup takes the slide's schedule too
  Node::cleanup();
}

void ScrollView::setViewSize(Size size) {
  viewSize_ = size;
  // Node's version is named because the override here would resize the container instead.
  Node::setContentSize(size);
}

void ScrollView::setContainer(const Ptr<Node>& container) {
  if (!container || container == container_) return;
  if (container_) Node::removeChild(container_.get(), true);
  container_ = container;
  // With the anchor at the bottom-left corner, the container's position is the content offset
  // itself, which the range computed in minContainerOffset relies on.
  container_->setAnchorPoint({0, 0});
  container_->setPosition(0, 0);
  Node::addChild(container_, 0);
}

void ScrollView::addChild(const Ptr<Node>& child, int zOrder) {
  // The container itself must go to the view; passing it on would add it to itself.
  if (child == container_ || !container_) {
    Node::addChild(child, zOrder);
  } else {
    container_->addChild(child, zOrder);
  }
}

void ScrollView::setContentSize(Size size) {
  if (container_) container_->setContentSize(size);
}

Size ScrollView::getContainerSize() const {
  return container_ ? container_->getContentSize() : Size{};
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  // The drag in progress ends here, as if lifted: content dragged past an end springs back.
  if (!enabled) onTouchEnded();
}

Vec2 ScrollView::getContentOffset() const {
  return container_ ? container_->getPosition() : Vec2{};
}

Vec2 ScrollView::minContainerOffset() const {
  if (!container_) return {};
  const Size c = container_->getContentSize();
  // The scaled content size counts: a view 100 high over content 300 high gives -200, and at scale
  // 0.5 it gives -50. Content 60 high gives 40, which is above the maximum of 0.
  return {viewSize_.width - c.width * container_->getScaleX(),
          viewSize_.height - c.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::clampOffset(Vec2 o) const {
  // Content shorter than the view stays against the view's top (or left) edge.
  const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  // The lower bound is applied last, so it wins when the two cross. For content 60 high in a view
  // 100 high, y = 10 becomes 0 and then 40, which puts the content's top at 100.
  return {std::max(std::min(o.x, hi.x), lo.x), std::max(std::min(o.y, hi.y), lo.y)};
}

void ScrollView::moveContainer(Vec2 offset) {
  if (!container_) return;
  container_->setPosition(offset);
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  // With bouncing on, an offset out of range is kept as given, and nothing here brings it back.
  if (!bounceable_) offset = clampOffset(offset);
  if (animated) {
    startSlide(offset);
  } else {
    stopSlide();
    moveContainer(offset);
  }
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (!touchEnabled_ || tracking_ || !isVisibleInTree()) return false;
  const Affine world = getNodeToWorldTransform();
  // inverse() answers identity for such a transform, so the test below would compare the
  // unconverted touch point with the view's rectangle.
  if (!world.isInvertible()) return false;  // scaled to nothing: no window to touch
  const Vec2 local = world.inverse().apply(touch->getLocation());
  if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
  stopSlide();
  tracking_ = true;
  dragging_ = false;
  // Cleared here and not when the finger lifts, so it can still be read after the touch has ended.
  touchMoved_ = false;
  touchId_ = touch->getID();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (!tracking_ || touch->getID() != touchId_ || direction_ == Direction::None) return;
  const bool alongX = direction_ != Direction::Vertical;
  const bool alongY = direction_ != Direction::Horizontal;
  // Points are converted before they are subtracted, so the distances are in the view's own units
  // even when the view is scaled or rotated.
  const Vec2 here = convertToNodeSpace(touch->getLocation());
  Vec2 delta = here - convertToNodeSpace(touch->getPreviousLocation());
  if (!dragging_) {
    const Vec2 moved = here - convertToNodeSpace(touch->getStartLocation());
    // Only movement along the scroll direction counts: for Vertical, (20, 4) measures 4 and starts
    // no drag. For Both the larger axis decides, so (4, 4) also measures 4.
    const float along = std::max(alongX ? std::fabs(moved.x) : 0.0f, alongY ? std::fabs(moved.y) : 0.0f);
    if (along <= kDragThreshold) return;
    dragging_ = true;
    touchMoved_ = true;
    delta = moved;  // the content catches up with the finger
    // From now on the finger scrolls: a button it started on must not fire.
    if (Director* d = Director::getInstance()) {
      d->getEventDispatcher().cancelTouchForOthers(touch, listener_.get());
    }
  }
  if (!alongX) delta.x = 0;
  if (!alongY) delta.y = 0;
  const Vec2 current = getContentOffset();
  Vec2 next = current + delta;
  if (bounceable_) {
    // Past an end the content follows the finger at half speed.
    if (clampOffset(next) != next) next = current + delta * 0.5f;
  } else {
    next = clampOffset(next);
  }
  if (next != current) moveContainer(next);
}

void ScrollView::onTouchEnded() {
  // setTouchEnabled also calls this when no finger is tracked, and then nothing may slide.
  if (!tracking_) return;
  tracking_ = false;
  dragging_ = false;
  const Vec2 current = getContentOffset();
  const Vec2 inRange = clampOffset(current);
  if (inRange != current) startSlide(inRange);
}

void ScrollView::startSlide(Vec2 target) {
  Director* d = Director::getInstance();
  if (!d) {
    moveContainer(target);
    return;
  }
  sliding_ = true;
  slideFrom_ = getContentOffset();
  slideTo_ = target;
  slideElapsed_ = 0;
  // The delegate may remove the view while it is told of a step: hold it until the step ends.
  std::weak_ptr<Node> weak = weak_from_this();
  d->getScheduler().schedule(
      [this, weak](float dt) {
        const auto keep = weak.lock();
        if (!keep) return;
        slideElapsed_ += dt;
        const float t = std::min(1.0f, slideElapsed_ / kBounceSeconds);
        // Fast at first and slow at the end: halfway through the time, eased is 0.75, so a slide
        // from 30 to 0 stands at 7.5.
        const float eased = 1 - (1 - t) * (1 - t);
        moveContainer(slideFrom_ + (slideTo_ - slideFrom_) * eased);
        if (t >= 1) stopSlide();
      },
      this, 0, Scheduler::kRepeatForever, 0, isPaused() || !isRunning(), kSlideKey);
}

void ScrollView::stopSlide() {
  if (!sliding_) return;
  sliding_ = false;
  if (Director* d = Director::getInstance()) d->getScheduler().unschedule(kSlideKey, this);
}

void ScrollView::visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) {
  if (!isVisible()) return;
  if (!clipping_) {
    Node::visit(ctx, parentWorld, parentLook);
    return;
  }
  const Affine world = parentWorld * getNodeToParentTransform();
  // The clip is an axis-aligned rectangle, so a rotated view clips to the box around it. The push
  // needs its pop below, or the clip would stay on for nodes drawn later.
  ctx.pushClip(transformedBounds(world, viewSize_));
  Node::visit(ctx, parentWorld, parentLook);
  ctx.popClip();
}

}  // namespace qe
