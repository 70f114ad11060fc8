#pragma once
// Actions that act once and take no time; in a Sequence they fire the moment the part before
// them ends.

#include <functional>

#include "engine/actions/Action.h"

namespace qe {

// Calls any callable. The call-back may stop this action, its node's actions, remove the node
// or run new actions (see the timing contract in Action.h).
class CallFunc : public InstantAction {
 public:
  static Ptr<CallFunc> create(std::function<void()> callback);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // the same call

 protected:
  explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
  void execute() override;

 private:
  std::function<void()> callback_;
  friend class Action;  // makeAction builds it
};

class Show : public InstantAction {
 public:
  static Ptr<Show> create();
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // Hide

 protected:
  Show() = default;
  void execute() override;
  friend class Action;  // makeAction builds it
};

class Hide : public InstantAction {
 public:
  static Ptr<Hide> create();
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;  // Show

 protected:
  Hide() = default;
  void execute() override;
  friend class Action;  // makeAction builds it
};

// Puts the node at a position.
class Place : public InstantAction {
 public:
  static Ptr<Place> create(Vec2 position);
  Ptr<Action> clone() const override;

 protected:
  explicit Place(Vec2 position) : position_(position) {}
  void execute() override;

 private:
  Vec2 position_;
  friend class Action;  // makeAction builds it
};

// Removes the node from its parent (with cleanup by default, which stops all its actions, so
// nothing after this part runs).
class RemoveSelf : public InstantAction {
 public:
  static Ptr<RemoveSelf> create(bool cleanup = true);
  Ptr<Action> clone() const override;

 protected:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  void execute() override;

 private:
  bool cleanup_;
  friend class Action;  // makeAction builds it
};

}  // namespace qe
