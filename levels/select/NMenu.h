#pragma once
// A menu whose touches may be limited to a node's rectangle (the visible window of a scroll
// view). With a limit set, a finger that goes down outside it presses nothing, and a tap is
// cancelled when the menu itself moved more than 5 units while the finger was down: the
// finger was scrolling the view, not pressing a button.

#include <initializer_list>
#include <vector>

#include "engine/Menu.h"

class NMenu : public qe::Menu {
 public:
  static qe::Ptr<NMenu> create();
  static qe::Ptr<NMenu> create(std::initializer_list<qe::Ptr<qe::MenuItem>> items);
  static qe::Ptr<NMenu> createWithArray(const std::vector<qe::Ptr<qe::MenuItem>>& items);

  // Touches count only inside (0, 0)-(size of limit's bounding box) in the limit's space.
  // The menu does not own the limit node; it must outlive the menu (or be cleared with null).
  void setTouchlimit(qe::Node* limit);
  // True when a limit is set and the touch lies outside it.
  bool isInTouchLimit(const qe::Touch* touch) const;

  bool onTouchBegan(qe::Touch* touch, qe::Event* event) override;
  void onTouchEnded(qe::Touch* touch, qe::Event* event) override;

  // The most a tap may see the menu move (on each axis) and still press its item.
  static constexpr float kTapSlop = 5;

 protected:
  NMenu() = default;
  friend class qe::Node;

 private:
  qe::Node* limit_ = nullptr;
  bool limited_ = false;
  qe::Vec2 beganAt_;  // the menu's world position when the press began
};
