/*
 * Turns one finger at a time into the press and activation of a child item, and lays children out
 * in a column or a row. init builds a touch listener whose handlers forward to the four onTouch
 * methods, and onEnter registers it. onTouchBegan sets tracking_ and selectedItem_, onTouchMoved
 * changes the selection, and ending or cancelling clears both through releaseSelection. An item is
 * activated from onTouchEnded, after that state has been cleared.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ScrollView.h"

namespace qe {

namespace {

const ScrollView* enclosingScrollView(const Node* node) {
  for (const Node* n = node->getParent(); n; n = n->getParent()) {
    if (auto* view = dynamic_cast<const ScrollView*>(n)) return view;
  }
  return nullptr;
}

bool insideScrollView(const Node* node) { return enclosingScrollView(node) != nullptr; }

// Items scrolled out of a scroll view's window cannot be seen, so they cannot be pressed.
bool outsideEnclosingView(const Node* menu, Vec2 worldPoint) {
  const ScrollView* view = enclosingScrollView(menu);
  if (!view) return false;
  const Affine world = view->getNodeToWorldTransform();
  if (!world.isInvertible()) return true;  // a view scaled to nothing shows nothing
  // Tested in the view's own space, so a moved, scaled or turned view is still a plain rectangle
  // from (0, 0) to its size.
  const Vec2 local = world.inverse().apply(worldPoint);
  const Size s = view->getViewSize();
  return !Rect(0, 0, s.width, s.height).containsPoint(local);
}

}  // namespace

Ptr<Menu> Menu::create() { return makeNode<Menu>(); }

Ptr<Menu> Menu::create(std::initializer_list<Ptr<MenuItem>> items) {
  return createWithArray(std::vector<Ptr<MenuItem>>(items));
}

Ptr<Menu> Menu::createWithArray(const std::vector<Ptr<MenuItem>>& items) {
  Ptr<Menu> menu = create();
  if (!menu) return nullptr;
  // addChild ignores a null item and one that already has a parent, so such entries are left out.
  for (const auto& item : items) menu->addChild(item);
  return menu;
}

bool Menu::init() {
  if (Director* d = Director::getInstance()) {
    const Size design = d->getWinSize();
    setContentSize(design);
    setPosition(design.width / 2, design.height / 2);
  }
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The listener holds the menu weakly: the dispatcher must not keep a removed menu alive.
  std::weak_ptr<Node> weak = weak_from_this();
  // Used only after weak has locked; keep then holds the menu until the handler returns, even if a
  // call-back removes it.
  Menu* self = this;
  listener_->onTouchBegan = [self, weak](Touch* t, Event* e) {
    const auto keep = weak.lock();
    if (!keep) return false;
    const bool claimed = self->onTouchBegan(t, e);
    // Decided at each claimed press, since the menu may have moved into or out of a scroll view
    // since the last one.
    if (claimed) self->listener_->setSwallowTouches(!insideScrollView(self));
    return claimed;
  };
  listener_->onTouchMoved = [self, weak](Touch* t, Event* e) {
    if (const auto keep = weak.lock()) self->onTouchMoved(t, e);
  };
  listener_->onTouchEnded = [self, weak](Touch* t, Event* e) {
    if (const auto keep = weak.lock()) self->onTouchEnded(t, e);
  };
  listener_->onTouchCancelled = [self, weak](Touch* t, Event* e) {
    if (const auto keep = weak.lock()) self->onTouchCancelled(t, e);
  };
  return true;
}

void Menu::onEnter() {
  Node::onEnter();
  // Again after a cleanup took the listener away; the dispatcher ignores a registered one.
  if (Director* d = Director::getInstance()) {
    d->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
  }
}

void Menu::cleanup() {
  // Node::cleanup can remove the listener, and then no end or cancel would reset tracking_; while
  // that is set, onTouchBegan refuses every finger.
  releaseSelection();
  Node::cleanup();
}

// Does not end a press in progress: the finger stays tracked, but onTouchEnded activates nothing
// if the menu is still disabled then.
void Menu::setEnabled(bool enabled) { enabled_ = enabled; }

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
  const auto& kids = getChildren();
  // getChildren sorts by z-order, then arrival, so going backwards meets the child drawn on top
  // first.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    // Most children of a big menu (a level grid's pages) are hidden: that is told before the
    // costlier look at the child's type.
    if (!(*it)->isVisible()) continue;
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->isEnabled()) continue;
    // An item scaled to nothing (popping in from 0) covers no point of the screen.
    const Affine world = item->getNodeToWorldTransform();
    if (!world.isInvertible()) continue;
    const Vec2 local = world.inverse().apply(touch->getLocation());
    const Size s = item->getContentSize();
    if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
  if (outsideEnclosingView(this, touch->getLocation())) return false;
  MenuItem* item = getItemForTouch(touch);
  if (!item) return false;
  tracking_ = true;
  selectedItem_ = std::static_pointer_cast<MenuItem>(item->shared_from_this());
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (!tracking_) return;
  MenuItem* item = getItemForTouch(touch);
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  // Off all items the selection is empty but tracking_ stays set, so the finger can slide back
  // onto an item.
  selectedItem_ = item ? std::static_pointer_cast<MenuItem>(item->shared_from_this()) : nullptr;
  if (selectedItem_) selectedItem_->selected();
}

Ptr<MenuItem> Menu::releaseSelection() {
  // Both fields are reset before unselected() runs, so an override sees a menu with no press.
  Ptr<MenuItem> item = std::move(selectedItem_);
  selectedItem_ = nullptr;
  tracking_ = false;
  if (item) item->unselected();
  return item;
}

void Menu::onTouchEnded(Touch*, Event*) {
  if (!tracking_) return;
  const Ptr<Node> keepAlive = shared_from_this();
  const Ptr<MenuItem> item = releaseSelection();
  // An item taken out of the menu while pressed does nothing.
  if (item && item->getParent() == this && enabled_) item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
  if (tracking_) releaseSelection();
}

void Menu::alignItemsVertically(float padding) {
  // Starting at -padding cancels the gap counted after the last child. Two children 40 high with
  // padding 5 give 85, so y starts at 42.5 and they are centred at 22.5 and -22.5.
  float height = -padding;
  for (const auto& child : getChildren()) {
    height += child->getContentSize().height * child->getScaleY() + padding;
  }
  float y = height / 2;
  for (const auto& child : getChildren()) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  float width = -padding;
  for (const auto& child : getChildren()) {
    width += child->getContentSize().width * child->getScaleX() + padding;
  }
  // Widths 100 and 50 with padding 10 give 160: x starts at -80 and the centres are -30 and 55.
  float x = -width / 2;
  for (const auto& child : getChildren()) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

}  // namespace qe
