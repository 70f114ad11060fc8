#pragma once
// Actions built from other actions: one after another, all at once, repeated.
//
//   node->runAction(Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create(done)));
//   node->runAction(Sequence::create({DelayTime::create(0.8f), Show::create()}));
//
// Null parts (such as the reverse() of an action that has none) are left out.

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace qe {

// Runs its parts back to back; the time left when a part ends flows into the next part in the
// same frame. Each part starts (reads its start values) when it is reached.
class Sequence : public Action {
 public:
  static Ptr<Sequence> create(std::vector<Ptr<Action>> parts);
  static Ptr<Sequence> create(std::initializer_list<Ptr<Action>> parts) {
    return create(std::vector<Ptr<Action>>(parts));
  }
  template <class... Parts>
    requires(sizeof...(Parts) >= 1 && (std::convertible_to<Parts, Ptr<Action>> && ...))
  static Ptr<Sequence> create(Parts&&... parts) {
    return create(std::vector<Ptr<Action>>{Ptr<Action>(std::forward<Parts>(parts))...});
  }

  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // reversed parts in reverse order; nullptr if one has none
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  float getDuration() const override { return duration_; }

 protected:
  explicit Sequence(std::vector<Ptr<Action>> parts);

 private:
  std::vector<Ptr<Action>> parts_;
  float duration_ = 0;
  std::size_t current_ = 0;
  friend class Action;  // makeAction builds it
};

// Runs its parts side by side, all starting together; it ends when the longest ends.
class Spawn : public Action {
 public:
  static Ptr<Spawn> create(std::vector<Ptr<Action>> parts);
  static Ptr<Spawn> create(std::initializer_list<Ptr<Action>> parts) {
    return create(std::vector<Ptr<Action>>(parts));
  }
  template <class... Parts>
    requires(sizeof...(Parts) >= 1 && (std::convertible_to<Parts, Ptr<Action>> && ...))
  static Ptr<Spawn> create(Parts&&... parts) {
    return create(std::vector<Ptr<Action>>{Ptr<Action>(std::forward<Parts>(parts))...});
  }

  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  float getDuration() const override { return duration_; }

 protected:
  explicit Spawn(std::vector<Ptr<Action>> parts);

 private:
  std::vector<Ptr<Action>> parts_;
  float duration_ = 0;
  friend class Action;  // makeAction builds it
};

// Runs `inner` `times` times in a row; each loop restarts it (a MoveBy repeated moves on).
class Repeat : public Action {
 public:
  static Ptr<Repeat> create(const Ptr<Action>& inner, unsigned times);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  float getDuration() const override;
  unsigned getLoopsDone() const { return loops_; }

 protected:
  Repeat(Ptr<Action> inner, unsigned times) : inner_(std::move(inner)), times_(times) {}

 private:
  Ptr<Action> inner_;
  unsigned times_;
  unsigned loops_ = 0;
  friend class Action;  // makeAction builds it
};

// Runs `inner` again and again until stopped. A loop that takes no time (a lone CallFunc)
// runs once per frame.
class RepeatForever : public Action {
 public:
  static Ptr<RepeatForever> create(const Ptr<Action>& inner);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void stop() override;
  float getDuration() const override { return kInfiniteDuration; }

 protected:
  explicit RepeatForever(Ptr<Action> inner) : inner_(std::move(inner)) {}

 private:
  Ptr<Action> inner_;
  double loopTime_ = 0;  // time the running loop has taken so far
  friend class Action;  // makeAction builds it
};

}  // namespace qe
