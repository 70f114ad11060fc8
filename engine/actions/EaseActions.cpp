/*
 * Wraps an action and feeds it time from a bent clock, so its pace changes while its total
 * duration stays the same. Each advance() adds to the plain clock, maps that progress through
 * ease(), and gives the inner action the difference from what it already received. Both clocks
 * restart in startWithTarget(), which lets a repeated ease begin afresh.
 */
#include "engine/actions/EaseActions.h"

#include <algorithm>
#include <cmath>

namespace qe {

float easeInValue(float t, float rate) { return std::pow(t, rate); }

float easeOutValue(float t, float rate) { return std::pow(t, 1.0f / rate); }

// Both halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float easeInOutValue(float t, float rate) {
  const float u = t * 2.0f;
  if (u < 1.0f) return 0.5f * std::pow(u, rate);
  return 1.0f - 0.5f * std::pow(2.0f - u, rate);
}

void EaseRateAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  innerTime_ = 0;
  inner_->startWithTarget(target);
}

double EaseRateAction::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  const unsigned run = epoch();
  // An infinite duration must not reach the formula below: progress would be 0, and infinity times
  // 0 is NaN.
  const double duration = static_cast<double>(inner_->getDuration());
  if (!std::isfinite(duration) || duration <= 0) {
    // Nothing to bend: pass the time straight through.
    const double rest = inner_->advance(dt);
    if (epoch() != run) return 0;
    if (inner_->isDone()) markDone();
    return rest;
  }
  elapsed_ += dt;
  const bool ending = elapsed_ + kTimeEpsilon >= duration;
  // The bent clock only moves forward (every ease here rises), so the inner gets a step >= 0.
  const double bent =
      ending ? duration : duration * static_cast<double>(ease(static_cast<float>(elapsed_ / duration)));
  // For an EaseIn of rate 2 over 1 s, plain times 0.5 and 0.75 bend to 0.25 and 0.5625, so the
  // second step is 0.3125.
  const double step = std::max(0.0, bent - innerTime_);
  innerTime_ = std::max(innerTime_, bent);
  inner_->advance(step);
  if (epoch() != run) return 0;
  if (!ending) return 0;
  // Rounding may leave the inner a hair short of its end; finish it.
  if (!inner_->isDone()) inner_->advance(2 * kTimeEpsilon);
  if (epoch() != run) return 0;
  markDone();
  // The leftover is measured on the plain clock, since the caller passes it on as real time.
  return std::max(0.0, elapsed_ - duration);
}

void EaseRateAction::stop() {
  if (target_ != nullptr && !inner_->isDone()) inner_->stop();
  Action::stop();
}

Ptr<EaseIn> EaseIn::create(const Ptr<Action>& inner, float rate) {
  if (!inner) return nullptr;
  return makeAction<EaseIn>(inner, rate);
}
Ptr<Action> EaseIn::clone() const { return create(inner_->clone(), rate_); }
// A slow start played backwards is a slow end, hence the swap to EaseOut at the same rate.
Ptr<Action> EaseIn::reverse() const {
  Ptr<Action> back = inner_->reverse();
  return back ? EaseOut::create(back, rate_) : nullptr;
}

Ptr<EaseOut> EaseOut::create(const Ptr<Action>& inner, float rate) {
  if (!inner) return nullptr;
  return makeAction<EaseOut>(inner, rate);
}
Ptr<Action> EaseOut::clone() const { return create(inner_->clone(), rate_); }
Ptr<Action> EaseOut::reverse() const {
  Ptr<Action> back = inner_->reverse();
  return back ? EaseIn::create(back, rate_) : nullptr;
}

Ptr<EaseInOut> EaseInOut::create(const Ptr<Action>& inner, float rate) {
  if (!inner) return nullptr;
  return makeAction<EaseInOut>(inner, rate);
}
Ptr<Action> EaseInOut::clone() const { return create(inner_->clone(), rate_); }
Ptr<Action> EaseInOut::reverse() const {
  Ptr<Action> back = inner_->reverse();
  return back ? EaseInOut::create(back, rate_) : nullptr;
}

}  // namespace qe
