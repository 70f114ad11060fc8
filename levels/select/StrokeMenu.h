#pragma once
// A menu whose buttons stand where the player also swipes (the level grid, the title
// buttons): a finger that strays a swipe's length (6 units on either axis) from where it went
// down presses nothing and goes to the scene's stroke handler instead, so a swipe that starts
// on a button is still a swipe and never presses it.

#include <functional>

#include "engine/Menu.h"

class StrokeMenu : public qe::Menu {
 public:
  static constexpr float kSwipeDistance = 6;

  static qe::Ptr<StrokeMenu> create(std::function<void(qe::Touch*)> began,
                                    std::function<void(qe::Touch*)> ended);

  bool onTouchBegan(qe::Touch* touch, qe::Event* event) override;
  void onTouchEnded(qe::Touch* touch, qe::Event* event) override;

 protected:
  StrokeMenu() = default;
  friend class qe::Node;

 private:
  std::function<void(qe::Touch*)> began_;
  std::function<void(qe::Touch*)> ended_;
};
