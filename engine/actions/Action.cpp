/*
 * Keeps one action's run state: starting binds the target and clears done, advancing returns the
 * time left over, and stopping drops the target so that further advances do nothing.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace qe {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  done_ = false;
  ++epoch_;
}

void Action::stop() {
  target_ = nullptr;
  ++epoch_;
}

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

double IntervalAction::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  elapsed_ += dt;
  // A zero duration ends here, so the division below never has a zero divisor. Ending within the
  // epsilon makes the difference negative, hence the max.
  if (elapsed_ + kTimeEpsilon >= duration_) {
    markDone();
    update(1.0f);
    return std::max(0.0, elapsed_ - duration_);
  }
  update(static_cast<float>(elapsed_ / duration_));
  return 0;
}

double InstantAction::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  // Done before the work: a call-back that runs this action again starts a fresh run.
  markDone();
  execute();
  return dt;
}

Ptr<DelayTime> DelayTime::create(float duration) {
  return makeAction<DelayTime>(duration);
}

Ptr<Action> DelayTime::clone() const { return create(getDuration()); }

Ptr<Action> DelayTime::reverse() const { return create(getDuration()); }

}  // namespace qe
