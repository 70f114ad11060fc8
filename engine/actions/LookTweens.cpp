/*
 * Tweens of a node's opacity, colour and visibility. startWithTarget stores how the node looks at
 * that moment, and update works out a value from that stored start and the progress it is given,
 * so an action must be started before it is updated. The fades and tints write whole values to the
 * node, so a change made elsewhere while one runs is overwritten by its next update. clone and
 * reverse build new actions from the creation parameters and carry no captured state over.
 */
#include "engine/actions/LookTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace qe {

namespace {

// From progress 1 on the target itself is returned, so a tween lands exactly on it. From 10 to 20
// at 0.25 gives 12.5, which is stored as 13.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
  if (t >= 1.0f) return to;
  const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  // Rounded half away from zero and clamped to a byte, as lround would, without its call (an
  // eased tween may overshoot; NaN gives 0). In double, v + 0.5 is exact for every float v.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint8_t>(static_cast<double>(v) + 0.5);
}

Color3B lerpColor(Color3B from, Color3B to, float t) {
  return {lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t)};
}

// The sum is made in int so that it can leave the byte range before being clamped: 250 + 10 gives
// 255, and 5 - 10 gives 0.
std::uint8_t addClamped(std::uint8_t v, int delta) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(v) + delta, 0, 255));
}

}  // namespace

// --- FadeTo, FadeIn, FadeOut ---

Ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
  return makeAction<FadeTo>(duration, opacity);
}
Ptr<Action> FadeTo::clone() const { return create(getDuration(), end_); }

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float progress) { target_->setOpacity(lerpByte(start_, end_, progress)); }

Ptr<FadeIn> FadeIn::create(float duration) { return makeAction<FadeIn>(duration); }
Ptr<Action> FadeIn::clone() const { return create(getDuration()); }
// The reverse fades to 0, not back to the opacity the node had before: a node faded in from 100
// ends at 0.
Ptr<Action> FadeIn::reverse() const { return FadeOut::create(getDuration()); }

Ptr<FadeOut> FadeOut::create(float duration) { return makeAction<FadeOut>(duration); }
Ptr<Action> FadeOut::clone() const { return create(getDuration()); }
Ptr<Action> FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// --- TintTo, TintBy ---

Ptr<TintTo> TintTo::create(float duration, Color3B color) {
  return makeAction<TintTo>(duration, color);
}
Ptr<TintTo> TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return create(duration, Color3B{r, g, b});
}
Ptr<Action> TintTo::clone() const { return create(getDuration(), end_); }

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float progress) { target_->setColor(lerpColor(start_, end_, progress)); }

Ptr<TintBy> TintBy::create(float duration, int dr, int dg, int db) {
  return makeAction<TintBy>(duration, dr, dg, db);
}
Ptr<Action> TintBy::clone() const { return create(getDuration(), dr_, dg_, db_); }
// This undoes the tint only where no channel was clamped: 250 + 10 stops at 255, and the reverse
// then leaves 245.
Ptr<Action> TintBy::reverse() const { return create(getDuration(), -dr_, -dg_, -db_); }

void TintBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getColor();
  // Clamping the end rather than each step spreads the change over the whole duration: 200 + 100
  // runs from 200 to 255 and passes 228 half way.
  end_ = {addClamped(start_.r, dr_), addClamped(start_.g, dg_), addClamped(start_.b, db_)};
}

void TintBy::update(float progress) { target_->setColor(lerpColor(start_, end_, progress)); }

// --- Blink ---

Ptr<Blink> Blink::create(float duration, int times) { return makeAction<Blink>(duration, times); }
Ptr<Action> Blink::clone() const { return create(getDuration(), times_); }
Ptr<Action> Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float progress) {
  // Tested first because at progress 1 the phase wraps round to 0, which would leave the node
  // hidden.
  if (progress >= 1.0f) {
    target_->setVisible(originalVisible_);
    return;
  }
  // With 3 blinks, progress 0.4 gives 1.2 and so phase 0.2, hidden; progress 0.25 gives phase
  // 0.75, shown. The second half shows the node even if it was hidden at the start.
  const float phase = std::fmod(progress * static_cast<float>(times_), 1.0f);
  target_->setVisible(phase >= 0.5f);
}

void Blink::stop() {
  // A blink cut short may be in its hidden half. The visibility is put back before the base class
  // stops, as this needs target_.
  if (target_ != nullptr && !isDone()) target_->setVisible(originalVisible_);
  IntervalAction::stop();
}

}  // namespace qe
