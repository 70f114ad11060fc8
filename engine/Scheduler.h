#pragma once
// Per-frame updates and timed call-backs, driven by the director's frame loop.
// Order within a frame: per-frame updates by priority (lower first; equal priorities in the
// order they were scheduled), then timed call-backs in the order they were scheduled.
// A call-back scheduled or unscheduled during update() takes effect at once: a new one first
// runs in the next frame, a removed one does not run again.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qe {

class Node;

class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  using Callback = std::function<void(float dt)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `target` may be any owner pointer (usually a Node); (target, key) names the call-back, and
  // scheduling the same name again replaces its interval, repeat and delay.
  // interval 0 = every frame (so is any interval under 10 microseconds). repeat = extra calls
  // after the first. delay before the first.
  // When several intervals elapse in one long frame, the call-back runs once per elapsed
  // interval (each with dt = interval), so no tick is lost.
  void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                bool paused, std::string_view key);
  void unschedule(std::string_view key, void* target);
  bool isScheduled(std::string_view key, const void* target) const;
  // Calls node->update(dt) every frame.
  void scheduleUpdate(Node* node, int priority, bool paused);
  void unscheduleUpdate(Node* node);
  void unscheduleAllForTarget(void* target);  // call-backs and the update
  void unscheduleAll();  // every target's
  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Time scale applied to every dt (1 by default).
  void setTimeScale(float scale);
  float getTimeScale() const;

  void update(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe
