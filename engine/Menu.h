#pragma once
// A container of menu items that turns touches into presses. A finger that goes down on an
// enabled, visible item presses it (the selection follows the finger from item to item); the
// item under the finger when it is lifted is activated. A cancelled finger (a scroll view
// started dragging, the menu was hidden or paused) activates nothing.
//
// A new menu covers the design area and has its origin at the design area's centre, so items
// at (0, 0) sit in the middle of the screen; most screens set the position to (0, 0).
// Inside a scroll view a menu lets the scroll view see its touches too (it does not swallow
// them there), so the view can scroll from a finger that starts on an item; and a finger
// outside the view's window presses nothing, as the items there cannot be seen.

#include <initializer_list>
#include <vector>

#include "engine/EventListener.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"

namespace qe {

class Menu : public Node {
 public:
  static Ptr<Menu> create();
  static Ptr<Menu> create(std::initializer_list<Ptr<MenuItem>> items);
  static Ptr<Menu> createWithArray(const std::vector<Ptr<MenuItem>>& items);

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  void alignItemsVertically(float padding = 5);
  void alignItemsHorizontally(float padding = 5);

  // Touch handling; a subclass may refine it and call these.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // The enabled, visible item under the finger (the top-most one), or nullptr.
  MenuItem* getItemForTouch(const Touch* touch) const;
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }
  bool isTrackingTouch() const { return tracking_; }
  EventListenerTouchOneByOne* getTouchListener() const { return listener_.get(); }

  void onEnter() override;
  // A press in progress ends with the listener it loses, so the menu works again when re-added.
  void cleanup() override;

 protected:
  Menu() = default;
  bool init() override;
  // Ends the press in progress: the pressed item is unselected and handed back (alive), or
  // nullptr. onTouchEnded activates what this returns; a subclass may decide otherwise.
  Ptr<MenuItem> releaseSelection();
  friend class Node;

 private:
  Ptr<EventListenerTouchOneByOne> listener_;
  Ptr<MenuItem> selectedItem_;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace qe
