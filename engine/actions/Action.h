#pragma once
// Timed actions run on nodes: the base classes and the timing contract every action keeps.
//
// Timing contract
// 1. Time. Every action advances by the frame's dt (the director passes dt times the time
//    scale). An action's clock starts at the moment it is run. Run before the actions of a
//    frame are advanced (between frames, from a touch handler or a schedule call-back, which
//    the director runs first), its first advance is that frame's whole dt. Run while
//    ActionManager::update is advancing actions (from an action's call-back), it gets no time
//    from that frame: its first advance is the next frame's dt.
// 2. No lost or double time. advance(dt) returns the part of dt the action did not use (0
//    while it runs). A Sequence hands that rest to its next part in the same frame, a Repeat
//    to its next loop, so a chain of parts ends exactly when the sum of their durations has
//    elapsed, however the frames fall.
// 3. Instant actions (CallFunc, Show, Hide, Place, RemoveSelf) and zero-length parts fire
//    exactly once, in the frame in which the time before them runs out, also when one dt
//    spans several parts or the whole Sequence. A dt of 0 still fires the instant parts that
//    are due (those at the start of an action, or right after a part that has just ended).
// 4. Order. Within one frame call-backs run in a fixed order: targets in the order their first
//    action was added, each target's actions in the order they were run, the parts of a
//    Sequence in order, the parts of a Spawn in order.
// 5. Stopping. Stopping an action, all actions of its node, or removing its node, from inside
//    a call-back is safe: nothing of the stopped action runs after the stop, also not the
//    rest of that frame's parts. The node stays alive until the call-back returns.
// 6. End values. When a tween's time is up it is set to exactly its end value (a MoveBy of
//    (10, 0) over 0.25 s ends at +10 exactly after 15 frames of 1/60 s). An action counts as
//    finished when less than kTimeEpsilon of its duration is left, so float frame times that
//    sum to a hair under the duration do not cost an extra frame.
// 7. Start values. A tween reads its start value when it starts: at runAction for the action
//    run, at the moment a Sequence or Repeat reaches it for a part or loop.
// 8. One place at a time. An action object runs on one target and in one place at a time;
//    use clone() to run the same action twice.

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "engine/NodeMemory.h"
#include "engine/Types.h"

namespace qe {

class Node;

// Less than this many seconds left counts as done.
inline constexpr double kTimeEpsilon = 1e-5;
inline constexpr float kInfiniteDuration = std::numeric_limits<float>::infinity();

class Action {
 public:
  static constexpr int kInvalidTag = -1;

  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // A fresh, unstarted copy.
  virtual Ptr<Action> clone() const = 0;
  // The action played backwards, or nullptr when it has none (a MoveTo has no way back).
  virtual Ptr<Action> reverse() const { return nullptr; }

  // Binds the action to `target` and (re)starts it from the beginning.
  virtual void startWithTarget(Node* target);
  // Moves the action on by dt seconds; returns the time it did not use (see the contract).
  virtual double advance(double dt) = 0;
  // Ends the action where it stands; it does nothing more until started again.
  virtual void stop();

  bool isDone() const { return done_; }
  // Seconds from start to end; kInfiniteDuration when it never ends.
  virtual float getDuration() const = 0;

  // The node it runs on (nullptr when not running), and the node it last ran on.
  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  // An action and its shared count in one block from the engine's free lists (a swipe starts
  // dozens of tweens, and a scene going away drops them all). T's constructor may be
  // protected: T names Action a friend, and Action constructs it in place.
  template <class T, class... Args>
  static Ptr<T> makeAction(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
  }
  void markDone() { done_ = true; }
  // Changes at every start and stop. A composite compares it before and after running a part
  // to learn whether a call-back stopped or restarted it.
  unsigned epoch() const { return epoch_; }

  Node* target_ = nullptr;

 private:
  template <class T, class B>
  friend struct nodememory::Allocator;
  template <class T>
  using Allocator = nodememory::Allocator<T, Action>;
  template <class U, class... Args>
  static void constructInPlace(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
  bool done_ = false;
  unsigned epoch_ = 0;
};

// An action over time that sets its target from its progress (0 at the start, 1 at the end).
class IntervalAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  double advance(double dt) final;
  float getDuration() const override { return static_cast<float>(duration_); }
  // Sets the target to the state at `progress` in [0, 1].
  virtual void update(float progress) = 0;

 protected:
  explicit IntervalAction(float duration)
      : duration_(duration > 0 ? static_cast<double>(duration) : 0.0) {}

 private:
  double duration_;
  double elapsed_ = 0;
};

// An action with no duration: it does its work once, at its first advance.
class InstantAction : public Action {
 public:
  double advance(double dt) final;
  float getDuration() const override { return 0; }

 protected:
  InstantAction() = default;
  virtual void execute() = 0;
};

// Waits.
class DelayTime : public IntervalAction {
 public:
  static Ptr<DelayTime> create(float duration);
  Ptr<Action> clone() const override;
  Ptr<Action> reverse() const override;
  void update(float) override {}

 protected:
  explicit DelayTime(float duration) : IntervalAction(duration) {}
  friend class Action;  // makeAction builds it
};

}  // namespace qe
