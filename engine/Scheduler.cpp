// Per-frame updates and timed call-backs. Entries are marked removed while update() runs and
// erased once nothing iterates, so any call-back may schedule or unschedule anything. A new
// or re-scheduled entry waits for the next update: its time starts at the moment it was set.
//
// A timed call-back first runs `delay` seconds after it was scheduled, or one `interval`
// after when the delay is 0; then every `interval`. With interval 0 it runs once per frame.

#include "engine/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/Node.h"
#include "engine/PointerSet.h"
#include "engine/actions/Action.h"

namespace qe {

namespace {

struct Timer {
  void* target = nullptr;
  std::string key;
  std::shared_ptr<Scheduler::Callback> callback;  // shared: it survives being replaced mid-call
  double interval = 0;
  double delay = 0;
  unsigned repeat = 0;
  double elapsed = 0;
  unsigned long long calls = 0;  // 0 until the first call, which `delay` holds back
  unsigned long long startedIn = 0;
  unsigned generation = 0;  // changes when re-scheduled
  bool removed = false;
};

struct UpdateEntry {
  Node* node = nullptr;
  int priority = 0;
  unsigned long long startedIn = 0;
  bool removed = false;
};

// Entries go in after every entry of their priority, so equal priorities keep the order in
// which they were scheduled.
bool runsBefore(const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; }

}  // namespace

struct Scheduler::Impl {
  std::vector<std::unique_ptr<Timer>> timers;  // in order of scheduling
  std::vector<UpdateEntry> updates;            // sorted by runsBefore
  std::vector<UpdateEntry> pendingUpdates;     // added while update() iterates
  // Every node leaving the scene is paused here and forgotten again at its cleanup: a flat
  // set, so that costs no allocation.
  PointerSet paused;
  // Every target that has had a timer or an update since it was last unscheduled whole: the
  // many nodes that never scheduled anything are unscheduled without a look at the lists.
  // A scene holds a few dozen.
  static constexpr std::size_t kHolderSlots = 64;
  PointerSet holders{kHolderSlots};
  unsigned long long frames = 0;
  int depth = 0;
  bool garbage = false;
  float timeScale = 1;

  bool isPaused(const void* target) const { return paused.contains(target); }

  Timer* findTimer(std::string_view key, const void* target) const {
    for (const auto& t : timers) {
      if (!t->removed && t->target == target && t->key == key) return t.get();
    }
    return nullptr;
  }

  void removeTimer(Timer& t) {
    if (t.removed) return;
    t.removed = true;
    garbage = true;
  }

  void removeUpdate(const Node* node) {
    for (auto* list : {&updates, &pendingUpdates}) {
      for (UpdateEntry& e : *list) {
        if (!e.removed && e.node == node) {
          e.removed = true;
          garbage = true;
        }
      }
    }
  }

  void insertUpdate(const UpdateEntry& e) {
    updates.insert(std::upper_bound(updates.begin(), updates.end(), e, runsBefore), e);
  }

  // Erases removed entries; the call-backs they held die after the containers are consistent.
  void collect() {
    if (depth > 0) return;
    for (const UpdateEntry& e : pendingUpdates) {
      if (!e.removed) insertUpdate(e);
    }
    pendingUpdates.clear();
    if (!garbage) return;
    garbage = false;
    std::erase_if(updates, [](const UpdateEntry& e) { return e.removed; });
    std::vector<std::unique_ptr<Timer>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timers.size(); ++i) {
      if (timers[i]->removed) {
        dead.push_back(std::move(timers[i]));
      } else {
        if (kept != i) timers[kept] = std::move(timers[i]);
        ++kept;
      }
    }
    timers.resize(kept);
    dead.clear();
  }

  // One call; false when the timer must not run again this frame (finished, removed,
  // re-scheduled or paused by the call-back).
  bool fire(Timer& t, unsigned generation, double dt) {
    ++t.calls;
    if (t.repeat != kRepeatForever && t.calls > t.repeat) removeTimer(t);
    const std::shared_ptr<Callback> callback = t.callback;
    (*callback)(static_cast<float>(dt));
    return !t.removed && t.generation == generation && !isPaused(t.target);
  }

  void runTimer(Timer& t, double dt) {
    if (t.removed || t.startedIn == frames || isPaused(t.target)) return;
    const unsigned generation = t.generation;
    t.elapsed += dt;
    if (t.calls == 0) {
      const double first = t.delay > 0 ? t.delay : t.interval;
      if (t.elapsed + kTimeEpsilon < first) return;
      t.elapsed = std::max(0.0, t.elapsed - first);
      if (!fire(t, generation, first > 0 ? first : dt) || t.interval <= 0) return;
    } else if (t.interval <= 0) {
      t.elapsed = 0;
      fire(t, generation, dt);
      return;
    }
    // Every interval that has fully elapsed gets its call, so a long frame loses no tick.
    while (t.elapsed + kTimeEpsilon >= t.interval) {
      t.elapsed = std::max(0.0, t.elapsed - t.interval);
      if (!fire(t, generation, t.interval)) return;
    }
  }

  void setPaused(const void* target, bool pause) {
    if (pause) {
      paused.insert(target);
    } else {
      paused.erase(target);
    }
  }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() {
  // Call-backs may own nodes whose destructors unschedule: let them find empty lists.
  auto timers = std::move(impl_->timers);
  impl_->timers.clear();
  impl_->updates.clear();
  impl_->pendingUpdates.clear();
  timers.clear();
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, std::string_view key) {
  if (!callback) return;
  Impl& m = *impl_;
  Timer* t = m.findTimer(key, target);
  if (t == nullptr) {
    m.timers.push_back(std::make_unique<Timer>());
    t = m.timers.back().get();
    t->target = target;
    t->key = std::string(key);
    m.holders.insert(target);
  }
  // Scheduling a name again starts it over with the new settings, keeping its place in line.
  t->callback = std::make_shared<Callback>(std::move(callback));
  // An interval shorter than the scheduler can tell apart from 0 would be due again at once,
  // for ever, within one frame: it counts as 0 (every frame).
  const double asked = static_cast<double>(interval);
  t->interval = asked >= kTimeEpsilon ? asked : 0;
  t->delay = static_cast<double>(std::max(0.0f, delay));
  t->repeat = repeat;
  t->elapsed = 0;
  t->calls = 0;
  t->startedIn = m.frames;
  ++t->generation;
  m.setPaused(target, paused);
}

void Scheduler::unschedule(std::string_view key, void* target) {
  if (Timer* t = impl_->findTimer(key, target)) impl_->removeTimer(*t);
  impl_->collect();
}

bool Scheduler::isScheduled(std::string_view key, const void* target) const {
  return impl_->findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* node, int priority, bool paused) {
  if (node == nullptr) return;
  Impl& m = *impl_;
  m.setPaused(node, paused);
  for (auto* list : {&m.updates, &m.pendingUpdates}) {
    for (const UpdateEntry& e : *list) {
      if (!e.removed && e.node == node && e.priority == priority) return;  // already there
    }
  }
  m.removeUpdate(node);  // a new priority replaces the old one
  m.holders.insert(node);
  const UpdateEntry entry{node, priority, m.frames, false};
  if (m.depth > 0) {
    m.pendingUpdates.push_back(entry);
  } else {
    m.insertUpdate(entry);
  }
  m.collect();
}

void Scheduler::unscheduleUpdate(Node* node) {
  impl_->removeUpdate(node);
  impl_->collect();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  Impl& m = *impl_;
  m.paused.erase(target);
  // Nothing listed for it: nothing to mark removed, and nothing to collect (entries added while
  // update() runs are collected when it ends).
  if (!m.holders.erase(target)) return;
  for (const auto& t : m.timers) {
    if (t->target == target) m.removeTimer(*t);
  }
  m.removeUpdate(static_cast<const Node*>(target));
  m.collect();
}

void Scheduler::unscheduleAll() {
  Impl& m = *impl_;
  for (const auto& t : m.timers) m.removeTimer(*t);
  for (auto* list : {&m.updates, &m.pendingUpdates}) {
    for (UpdateEntry& e : *list) e.removed = true;
  }
  m.garbage = true;
  m.paused = PointerSet();
  m.holders = PointerSet(Impl::kHolderSlots);
  m.collect();
}

void Scheduler::pauseTarget(void* target) { impl_->paused.insert(target); }

void Scheduler::resumeTarget(void* target) { impl_->paused.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return impl_->isPaused(target); }

void Scheduler::setTimeScale(float scale) { impl_->timeScale = std::max(0.0f, scale); }

float Scheduler::getTimeScale() const { return impl_->timeScale; }

void Scheduler::update(float dt) {
  Impl& m = *impl_;
  const double scaled = static_cast<double>(dt) * static_cast<double>(m.timeScale);
  const unsigned long long now = ++m.frames;
  ++m.depth;
  // The update list does not change size while we walk it (additions wait in pendingUpdates).
  for (std::size_t i = 0; i < m.updates.size(); ++i) {
    const UpdateEntry e = m.updates[i];
    if (e.removed || e.startedIn == now || m.isPaused(e.node)) continue;
    const Ptr<Node> keep = e.node->weak_from_this().lock();  // alive through its own update
    if (!keep) continue;
    e.node->update(static_cast<float>(scaled));
  }
  // Timers appended by call-backs wait for the next frame (startedIn == now).
  for (std::size_t i = 0; i < m.timers.size(); ++i) m.runTimer(*m.timers[i], scaled);
  --m.depth;
  m.collect();
}

}  // namespace qe
