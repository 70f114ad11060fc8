#pragma once
// A scripted swipe played as a finger would: a stroke of 100 design units from the centre of
// the screen, one touch point per frame, so the game sees exactly the touches a real swipe
// gives. (Keys reach the game as key presses; a script's "swipe" is a finger.)

#include <deque>
#include <optional>

#include "engine/Backend.h"

namespace qe::sdl {

enum class SwipeKey { Up, Down, Left, Right };

class KeySwipes {
 public:
  static constexpr float kStrokeLength = 100;  // design units
  static constexpr int kSteps = 4;              // touch points per stroke: began, 2 moves, ended
  static constexpr std::size_t kMaxQueued = 4;  // presses beyond this are dropped

  void press(SwipeKey key);
  bool busy() const { return !queue_.empty(); }
  // The stroke's next touch point for this frame, or nothing when no stroke is due.
  // centre: the frame pixel at the centre of the design area; scale: frame pixels per design
  // unit along each axis.
  std::optional<TouchInput> next(Vec2 centre, float scaleX, float scaleY);

 private:
  std::deque<SwipeKey> queue_;
  int step_ = 0;
};

}  // namespace qe::sdl
