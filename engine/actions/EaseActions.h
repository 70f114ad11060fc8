#pragma once
// Easing: the wrapped action runs on a bent clock over the same duration. With rate r and
// progress t in [0, 1]:
//   EaseIn     t^r                                  (starts slow)
//   EaseOut    t^(1/r)                              (ends slow)
//   EaseInOut  (2t)^r / 2 for t < 1/2, mirrored after (slow at both ends)
// A rate of 0 or below counts as 1 (no easing). Any action can be eased, a Sequence too: its
// parts and call-backs come at the eased times. An action that never ends is not eased.

#include "engine/actions/Action.h"

namespace qe {

float easeInValue(float t, float rate);
float easeOutValue(float t, float rate);
float easeInOutValue(float t, float rate);

class EaseRateAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  float getDuration() const override { return inner_->getDuration(); }
  float getRate() const { return rate_; }
  // The bent progress for progress t.
  virtual float ease(float t) const = 0;

 protected:
  EaseRateAction(Ptr<Action> inner, float rate) : inner_(std::move(inner)), rate_(rate > 0 ? rate : 1) {}

  Ptr<Action> inner_;
  float rate_;

 private:
  double elapsed_ = 0;    // on the plain clock
  double innerTime_ = 0;  // on the bent clock, what the inner action has been given
};

class EaseIn : public EaseRateAction {
 public:
  static Ptr<EaseIn> create(const Ptr<Action>& inner, float rate);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // EaseOut of the inner reversed
  float ease(float t) const override { return easeInValue(t, rate_); }

 protected:
  using EaseRateAction::EaseRateAction;
  friend class Action;  // makeAction builds it
};

class EaseOut : public EaseRateAction {
 public:
  static Ptr<EaseOut> create(const Ptr<Action>& inner, float rate);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // EaseIn of the inner reversed
  float ease(float t) const override { return easeOutValue(t, rate_); }

 protected:
  using EaseRateAction::EaseRateAction;
  friend class Action;  // makeAction builds it
};

class EaseInOut : public EaseRateAction {
 public:
  static Ptr<EaseInOut> create(const Ptr<Action>& inner, float rate);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  float ease(float t) const override { return easeInOutValue(t, rate_); }

 protected:
  using EaseRateAction::EaseRateAction;
  friend class Action;  // makeAction builds it
};

}  // namespace qe
