#pragma once
// Tweens of a node's place, size and angle. The "By" forms are relative to where the node is
// when they start; MoveBy and JumpBy also add up with anything else that moves the node at
// the same time (two MoveBys at once move it by their sum).

#include "engine/actions/Action.h"

namespace qe {

class MoveBy : public IntervalAction {
 public:
  static Ptr<MoveBy> create(float duration, Vec2 delta);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}

 private:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;  // where this action last put the node
  friend class Action;  // makeAction builds it
};

class MoveTo : public IntervalAction {
 public:
  static Ptr<MoveTo> create(float duration, Vec2 position);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  MoveTo(float duration, Vec2 position) : IntervalAction(duration), end_(position) {}

 private:
  Vec2 end_;
  Vec2 start_;
  friend class Action;  // makeAction builds it
};

// Moves by `delta` in `jumps` hops of `height` above the straight line (a parabola each).
class JumpBy : public IntervalAction {
 public:
  static Ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 1) {}

 private:
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 start_;
  Vec2 previous_;
  friend class Action;  // makeAction builds it
};

class JumpTo : public IntervalAction {
 public:
  static Ptr<JumpTo> create(float duration, Vec2 position, float height, int jumps);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  JumpTo(float duration, Vec2 position, float height, int jumps)
      : IntervalAction(duration), end_(position), height_(height), jumps_(jumps > 0 ? jumps : 1) {}

 private:
  Vec2 end_;
  float height_;
  int jumps_;
  Vec2 start_;
  friend class Action;  // makeAction builds it
};

class ScaleTo : public IntervalAction {
 public:
  static Ptr<ScaleTo> create(float duration, float scale);
  static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}

  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
  friend class Action;  // makeAction builds it
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
 public:
  static Ptr<ScaleBy> create(float duration, float factor);
  static Ptr<ScaleBy> create(float duration, float factorX, float factorY);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}

 private:
  float factorX_, factorY_;
  friend class Action;  // makeAction builds it
};

// Clockwise degrees, as Node::setRotation.
class RotateBy : public IntervalAction {
 public:
  static Ptr<RotateBy> create(float duration, float degrees);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}

 private:
  float delta_;
  float start_ = 0;
  friend class Action;  // makeAction builds it
};

// Turns from the current angle straight to `degrees` (no wrapping: from 350 to 10 turns back
// by 340) and ends at exactly `degrees`.
class RotateTo : public IntervalAction {
 public:
  static Ptr<RotateTo> create(float duration, float degrees);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}

 private:
  float end_;
  float start_ = 0;
  friend class Action;  // makeAction builds it
};

// Spins the node about its horizontal axis (Node::setRotationX) from one angle to another: a
// card turning over in depth. Eight full turns are 0 to 2880 degrees.
class OrbitX : public IntervalAction {
 public:
  static Ptr<OrbitX> create(float duration, float fromDegrees, float toDegrees);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void update(float progress) override;

 protected:
  OrbitX(float duration, float from, float to) : IntervalAction(duration), from_(from), to_(to) {}

 private:
  float from_, to_;
  friend class Action;  // makeAction builds it
};

}  // namespace qe
