#pragma once
// Tweens of how a node looks: opacity, colour and blinking.

#include <cstdint>

#include "engine/actions/Action.h"

namespace qe {

class FadeTo : public IntervalAction {
 public:
  static Ptr<FadeTo> create(float duration, std::uint8_t opacity);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

 private:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
  friend class Action;  // makeAction builds it
};

// To opacity 255 from wherever the node stands.
class FadeIn : public FadeTo {
 public:
  static Ptr<FadeIn> create(float duration);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;

 protected:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  friend class Action;  // makeAction builds it
};

// To opacity 0.
class FadeOut : public FadeTo {
 public:
  static Ptr<FadeOut> create(float duration);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;

 protected:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  friend class Action;  // makeAction builds it
};

class TintTo : public IntervalAction {
 public:
  static Ptr<TintTo> create(float duration, Color3B color);
  static Ptr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  Ptr<Action> clone() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  TintTo(float duration, Color3B color) : IntervalAction(duration), end_(color) {}

 private:
  Color3B end_;
  Color3B start_;
  friend class Action;  // makeAction builds it
};

// Adds signed amounts to each channel of the colour the node has when it starts (clamped to
// 0..255).
class TintBy : public IntervalAction {
 public:
  static Ptr<TintBy> create(float duration, int dr, int dg, int db);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  TintBy(float duration, int dr, int dg, int db) : IntervalAction(duration), dr_(dr), dg_(dg), db_(db) {}

 private:
  int dr_, dg_, db_;
  Color3B start_;
  Color3B end_;
  friend class Action;  // makeAction builds it
};

// Turns the node off and on `times` times (each blink: hidden for the first half, shown for
// the second); the node's own visibility comes back at the end and when stopped.
class Blink : public IntervalAction {
 public:
  static Ptr<Blink> create(float duration, int times);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

 protected:
  Blink(float duration, int times) : IntervalAction(duration), times_(times > 0 ? times : 1) {}

 private:
  int times_;
  bool originalVisible_ = true;
  friend class Action;  // makeAction builds it
};

}  // namespace qe
