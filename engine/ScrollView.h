#pragma once
// A window (the view, `viewSize` from the node's origin) onto a larger container node that the
// finger drags. The content offset is the container's position in the view's space: offset 0
// shows the container's bottom-left corner at the view's bottom-left corner, and scrolling to
// the container's top means an offset of viewSize - contentSize (negative).
//
// A finger that goes down inside the view and moves more than kDragThreshold units along the
// scroll direction starts a drag: from then on the container follows the finger, and every
// other listener that claimed that finger (a menu button under it) is cancelled, so a scroll is
// never taken for a tap. The content then catches up with the finger at once, so it has always
// moved by as much as the finger. Dragged past an end, the content follows at half speed and springs
// back into range when the finger lifts. There is no fling.
//
// setContentSize sets the size of what scrolls (the container), as the game expects; the
// scroll view node's own size stays the view size (its bounding box is the view). Children
// added to the scroll view go into the container. Drawing is clipped to the view.

#include "engine/EventListener.h"
#include "engine/Node.h"

namespace qe {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
  virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public Node {
 public:
  enum class Direction { None, Horizontal, Vertical, Both };
  static constexpr float kDragThreshold = 5;
  static constexpr float kBounceSeconds = 0.2f;

  static Ptr<ScrollView> create(Size viewSize, const Ptr<Node>& container = nullptr);

  void setViewSize(Size size);
  Size getViewSize() const { return viewSize_; }
  void setContainer(const Ptr<Node>& container);
  Node* getContainer() const { return container_.get(); }
  void setContentSize(Size size) override;  // the container's size
  Size getContainerSize() const;
  void setDirection(Direction d) { direction_ = d; }
  Direction getDirection() const { return direction_; }
  void setBounceable(bool b) { bounceable_ = b; }
  bool isBounceable() const { return bounceable_; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setClippingToBounds(bool clip) { clipping_ = clip; }
  bool isClippingToBounds() const { return clipping_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // animated: slides there in kBounceSeconds instead of jumping.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }

  using Node::addChild;
  void addChild(const Ptr<Node>& child, int zOrder) override;

  void visit(DrawContext& ctx, const Affine& parentWorld, Color4B parentLook) override;
  void onEnter() override;
  // A drag in progress ends with the listener it loses, so the view scrolls again when re-added.
  void cleanup() override;

 protected:
  // Its clip follows the view size: it is walked every frame (its container need not be).
  ScrollView() { setRedrawnEveryFrame(true); }
  friend class Node;

 private:
  bool initWithView(Size viewSize, const Ptr<Node>& container);
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded();
  void moveContainer(Vec2 offset);
  Vec2 clampOffset(Vec2 offset) const;
  void startSlide(Vec2 target);
  void stopSlide();

  Ptr<Node> container_;
  Ptr<EventListenerTouchOneByOne> listener_;
  ScrollViewDelegate* delegate_ = nullptr;
  Size viewSize_;
  Direction direction_ = Direction::Both;
  bool bounceable_ = true;
  bool touchEnabled_ = true;
  bool clipping_ = true;
  bool tracking_ = false;
  bool dragging_ = false;
  bool touchMoved_ = false;
  int touchId_ = -1;

  // A slide (bounce back or animated offset) in progress.
  bool sliding_ = false;
  Vec2 slideFrom_, slideTo_;
  float slideElapsed_ = 0;
};

}  // namespace qe
