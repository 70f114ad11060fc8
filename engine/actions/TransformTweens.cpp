/*
 * Tweens that move, hop, scale and turn a node. Starting an action captures the node's present
 * state, and update turns progress into a value between that start and the end; OrbitX captures no
 * angle and runs between the two it was given. At progress 1 or more the end value is used
 * directly, so rounding leaves no remainder. MoveBy and JumpBy compare the node's position with
 * the one they last set and shift their start by the difference, while the other tweens overwrite
 * whatever was set in between.
 */
#include "engine/actions/TransformTweens.h"

#include <cmath>

#include "engine/Node.h"

namespace qe {

namespace {

// The end is returned as it is, since from + (to - from) can miss it by rounding. Progress above 1
// is therefore held at the end, but progress below 0 runs past the start: 0 to 10 at -0.1 gives
// -1.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

// Height above the straight line of `jumps` equal hops at progress t.
float hopHeight(float height, int jumps, float t) {
  if (t >= 1.0f) return 0;
  const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
  // The product 4 * phase * (1 - phase) is 0 at both ends of a hop and 1 in its middle, so height
  // is the peak. With height 50, 2 jumps and t = 0.125 the phase is 0.25 and the node is 37.5 up.
  return height * 4.0f * phase * (1.0f - phase);
}

}  // namespace

// --- MoveBy ---

Ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  return makeAction<MoveBy>(duration, delta);
}
Ptr<Action> MoveBy::clone() const { return create(getDuration(), delta_); }
Ptr<Action> MoveBy::reverse() const { return create(getDuration(), Vec2() - delta_); }

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // previous_ has to begin at the node's position, or the first update would take the gap for
  // outside movement.
  start_ = previous_ = target->getPosition();
}

// Say the node starts at x = 0 with a delta of 100. At 0.5 it is put at 50; something else then
// pushes it to 60. The next update moves start_ to 10, and at 0.75 the node goes to 85.
void MoveBy::update(float progress) {
  // Whatever moved the node since our last step (another action, game code) is kept.
  start_ = start_ + (target_->getPosition() - previous_);
  const Vec2 p = progress >= 1.0f ? start_ + delta_ : start_ + delta_ * progress;
  target_->setPosition(p);
  previous_ = p;
}

// --- MoveTo ---

Ptr<MoveTo> MoveTo::create(float duration, Vec2 position) {
  return makeAction<MoveTo>(duration, position);
}
Ptr<Action> MoveTo::clone() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float progress) { target_->setPosition(lerp(start_, end_, progress)); }

// --- JumpBy ---

Ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return makeAction<JumpBy>(duration, delta, height, jumps);
}
Ptr<Action> JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }
// The travel is turned round but the height is kept, so the way back hops upwards too.
Ptr<Action> JumpBy::reverse() const {
  return create(getDuration(), Vec2() - delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void JumpBy::update(float progress) {
  start_ = start_ + (target_->getPosition() - previous_);
  Vec2 p;
  if (progress >= 1.0f) {
    p = start_ + delta_;
  } else {
    p = start_ + delta_ * progress;
    p.y += hopHeight(height_, jumps_, progress);
  }
  target_->setPosition(p);
  // The stored point includes the hop. Without it the next update would take the hop's height for
  // outside movement and add it to start_.
  previous_ = p;
}

// --- JumpTo ---

Ptr<JumpTo> JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  return makeAction<JumpTo>(duration, position, height, jumps);
}
Ptr<Action> JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void JumpTo::update(float progress) {
  Vec2 p = lerp(start_, end_, progress);
  // The hop is 0 from progress 1 on, so the node ends exactly at end_.
  p.y += hopHeight(height_, jumps_, progress);
  target_->setPosition(p);
}

// --- ScaleTo, ScaleBy ---

Ptr<ScaleTo> ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
Ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
  return makeAction<ScaleTo>(duration, scaleX, scaleY);
}
Ptr<Action> ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
  target_->setScale(lerp(startX_, endX_, progress), lerp(startY_, endY_, progress));
}

Ptr<ScaleBy> ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }
Ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
  return makeAction<ScaleBy>(duration, factorX, factorY);
}
// Built from the factors, because endX_ and endY_ hold start times factor once the action has
// started.
Ptr<Action> ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }
// Callers must be ready for nullptr. Otherwise the reciprocals undo the scaling: a factor of 4 is
// reversed by 0.25.
Ptr<Action> ScaleBy::reverse() const {
  if (factorX_ == 0 || factorY_ == 0) return nullptr;  // nothing scales back from 0
  return create(getDuration(), 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // The constructor passed the factors to ScaleTo as its end scale; they are replaced here by the
  // real end, after the base call has captured the start. A node at 0.5 with factor 3 ends at 1.5.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

// --- RotateBy, RotateTo ---

Ptr<RotateBy> RotateBy::create(float duration, float degrees) {
  return makeAction<RotateBy>(duration, degrees);
}
Ptr<Action> RotateBy::clone() const { return create(getDuration(), delta_); }
Ptr<Action> RotateBy::reverse() const { return create(getDuration(), -delta_); }

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getRotation();
}

// The angle is counted from the start_ captured once, so two RotateBys running together on a node
// do not add up: the later write wins.
void RotateBy::update(float progress) {
  target_->setRotation(progress >= 1.0f ? start_ + delta_ : start_ + delta_ * progress);
}

Ptr<RotateTo> RotateTo::create(float duration, float degrees) {
  return makeAction<RotateTo>(duration, degrees);
}
Ptr<Action> RotateTo::clone() const { return create(getDuration(), end_); }

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateTo::update(float progress) { target_->setRotation(lerp(start_, end_, progress)); }

// --- OrbitX ---

Ptr<OrbitX> OrbitX::create(float duration, float fromDegrees, float toDegrees) {
  return makeAction<OrbitX>(duration, fromDegrees, toDegrees);
}
Ptr<Action> OrbitX::clone() const { return create(getDuration(), from_, to_); }
Ptr<Action> OrbitX::reverse() const { return create(getDuration(), to_, from_); }

// The node's own angle is not read, so the first update puts it near from_ however it was turned
// before.
void OrbitX::update(float progress) { target_->setRotationX(lerp(from_, to_, progress)); }

}  // namespace qe
