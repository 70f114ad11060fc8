/*
 * Turns queued swipes into single-finger touches, one for each call of next(). The front key sets
 * the direction and step_ the place along the stroke; the key leaves the queue only with its Ended
 * touch, so strokes never overlap.
 */
#include "engine/sdl/KeySwipes.h"

namespace qe::sdl {

void KeySwipes::press(SwipeKey key) {
  if (queue_.size() < kMaxQueued) queue_.push_back(key);
}

std::optional<TouchInput> KeySwipes::next(Vec2 centre, float scaleX, float scaleY) {
  if (queue_.empty()) return std::nullopt;
  // Frame pixels grow downwards: an upward swipe decreases y.
  Vec2 unit;
  switch (queue_.front()) {
    case SwipeKey::Up: unit = {0, -scaleY}; break;
    case SwipeKey::Down: unit = {0, scaleY}; break;
    case SwipeKey::Left: unit = {-scaleX, 0}; break;
    case SwipeKey::Right: unit = {scaleX, 0}; break;
  }
  const int last = kSteps - 1;
  // Steps 0 to 3 give progress 0, 0.5, 1 and 1: the finger lifts where its last move left it.
  const float progress = static_cast<float>(step_ < last ? step_ : last - 1) /
                         static_cast<float>(last - 1);
  TouchInput touch;
  touch.id = 0;
  touch.phase = step_ == 0 ? TouchPhase::Began : step_ == last ? TouchPhase::Ended : TouchPhase::Moved;
  touch.framePoint = centre + unit * (kStrokeLength * progress);
  if (++step_ > last) {
    step_ = 0;
    queue_.pop_front();
  }
  return touch;
}

}  // namespace qe::sdl
