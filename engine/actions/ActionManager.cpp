// Actions per target, in a stable order. Entries are only marked as removed while update()
// runs, and erased (releasing the actions and the targets they keep alive) once nothing is
// iterating, so a call-back may stop, start or remove anything.

#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"
#include "engine/actions/Action.h"

namespace qe {

namespace {

struct ActionEntry {
  Ptr<Action> action;
  unsigned long long startedIn;  // the update count when it was added
  bool removed;
};

struct TargetEntry {
  Node* node = nullptr;
  Ptr<Node> keepAlive;  // released once the target has no actions
  std::vector<ActionEntry> actions;
  std::size_t live = 0;  // entries not removed
  bool paused = false;
};

}  // namespace

struct ActionManager::Impl {
  std::vector<std::unique_ptr<TargetEntry>> targets;  // in order of first action
  std::unordered_map<const Node*, TargetEntry*> byNode;
  unsigned long long updates = 0;
  int depth = 0;          // > 0 while update() iterates
  bool garbage = false;   // some entries are marked removed

  TargetEntry* find(const Node* node) const {
    const auto it = byNode.find(node);
    return it == byNode.end() ? nullptr : it->second;
  }

  // Marks entry i of `t` removed and stops its action. Returns false if already removed.
  bool remove(TargetEntry& t, std::size_t i) {
    ActionEntry& entry = t.actions[i];
    if (entry.removed) return false;
    entry.removed = true;
    --t.live;
    garbage = true;
    if (entry.action->getTarget() != nullptr) entry.action->stop();
    return true;
  }

  // Stops the first running action of `target` with `tag`, or every one of them.
  void removeByTag(int tag, const Node* target, bool every) {
    if (tag == Action::kInvalidTag) return;
    TargetEntry* t = find(target);
    if (t == nullptr) return;
    for (std::size_t i = 0; i < t->actions.size(); ++i) {
      const ActionEntry& e = t->actions[i];
      if (!e.removed && e.action->getTag() == tag && remove(*t, i) && !every) break;
    }
    collectTarget(t);
  }

  // Outside update() only `t` can hold removed entries: erase them, and `t` if it is empty,
  // without walking every target (removing a board stops its nodes one by one).
  void collectTarget(TargetEntry* t) {
    if (depth > 0) return;
    std::vector<Ptr<Action>> deadActions;
    std::unique_ptr<TargetEntry> deadTarget;
    std::erase_if(t->actions, [&](ActionEntry& e) {
      if (e.removed) deadActions.push_back(std::move(e.action));
      return e.removed;
    });
    if (t->actions.empty()) {
      byNode.erase(t->node);
      const auto it = std::find_if(targets.begin(), targets.end(),
                                   [t](const std::unique_ptr<TargetEntry>& p) { return p.get() == t; });
      deadTarget = std::move(*it);
      targets.erase(it);
    }
    // deadTarget (with the node it kept alive) and deadActions are released here.
  }

  // Erases removed entries and empty targets. What they held is released at the end, after
  // the containers are consistent again (a node's destructor may come back to us).
  void collect() {
    if (depth > 0 || !garbage) return;
    garbage = false;
    std::vector<Ptr<Action>> deadActions;
    std::vector<Ptr<Node>> deadNodes;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      TargetEntry& t = *targets[i];
      std::size_t keptActions = 0;
      for (std::size_t j = 0; j < t.actions.size(); ++j) {
        if (t.actions[j].removed) {
          deadActions.push_back(std::move(t.actions[j].action));
        } else {
          if (keptActions != j) t.actions[keptActions] = std::move(t.actions[j]);
          ++keptActions;
        }
      }
      t.actions.resize(keptActions);
      if (t.actions.empty()) {
        byNode.erase(t.node);
        deadNodes.push_back(std::move(t.keepAlive));
        targets[i].reset();
      } else {
        if (kept != i) targets[kept] = std::move(targets[i]);
        ++kept;
      }
    }
    targets.resize(kept);
    deadActions.clear();
    deadNodes.clear();
  }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() {
  // Release actions and nodes with empty containers, in case a destructor calls back.
  auto targets = std::move(impl_->targets);
  impl_->targets.clear();
  impl_->byNode.clear();
  targets.clear();
}

void ActionManager::addAction(const Ptr<Action>& action, Node* target, bool paused) {
  if (!action || target == nullptr) return;
  Ptr<Node> keepAlive = target->weak_from_this().lock();
  if (!keepAlive) return;  // a node not held by a Ptr (or being destroyed) runs nothing
  // An action already running somewhere is taken off there first: it runs in one place.
  if (action->getTarget() != nullptr) removeAction(action.get());
  Impl& m = *impl_;
  TargetEntry* t = m.find(target);
  if (t == nullptr) {
    m.targets.push_back(std::make_unique<TargetEntry>());
    t = m.targets.back().get();
    t->node = target;
    m.byNode.emplace(target, t);
  }
  if (!t->keepAlive) t->keepAlive = std::move(keepAlive);
  t->paused = paused;
  t->actions.push_back({action, m.updates, false});
  ++t->live;
  action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  TargetEntry* t = impl_->find(target);
  if (t == nullptr) return;
  for (std::size_t i = 0; i < t->actions.size(); ++i) impl_->remove(*t, i);
  impl_->collectTarget(t);
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr) return;
  TargetEntry* t = impl_->find(action->getOriginalTarget());
  if (t == nullptr) return;
  for (std::size_t i = 0; i < t->actions.size(); ++i) {
    if (t->actions[i].action.get() == action && impl_->remove(*t, i)) break;
  }
  impl_->collectTarget(t);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  impl_->removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  impl_->removeByTag(tag, target, true);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == Action::kInvalidTag) return nullptr;
  const TargetEntry* t = impl_->find(target);
  if (t == nullptr) return nullptr;
  for (const ActionEntry& e : t->actions) {
    if (!e.removed && e.action->getTag() == tag) return e.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const TargetEntry* t = impl_->find(target);
  return t == nullptr ? 0 : t->live;
}

void ActionManager::pauseTarget(Node* target) {
  if (TargetEntry* t = impl_->find(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (TargetEntry* t = impl_->find(target)) t->paused = false;
}

void ActionManager::removeAllActions() {
  Impl& m = *impl_;
  if (m.depth > 0) {  // update() is iterating: mark everything, erase once it is over
    for (const auto& t : m.targets) {
      for (std::size_t i = 0; i < t->actions.size(); ++i) m.remove(*t, i);
    }
    return;
  }
  // Nothing iterates: the whole table goes at once, without erasing target by target (the
  // director's teardown drops a scene's worth). The containers are empty before anything is
  // stopped or released, so a call-back or destructor that comes back finds a consistent,
  // empty manager.
  auto targets = std::move(m.targets);
  m.targets.clear();
  m.byNode.clear();
  m.garbage = false;
  for (const auto& t : targets) {
    for (ActionEntry& e : t->actions) {
      if (e.removed) continue;
      e.removed = true;
      if (e.action->getTarget() != nullptr) e.action->stop();
    }
  }
  // Each target's actions go before the node they kept alive.
  targets.clear();
}

void ActionManager::update(float dt) {
  Impl& m = *impl_;
  const unsigned long long now = ++m.updates;
  ++m.depth;
  // Index loops: call-backs may append targets and actions (which then wait for the next
  // update) and mark entries removed; nothing is erased until the loop is over.
  for (std::size_t i = 0; i < m.targets.size(); ++i) {
    TargetEntry& t = *m.targets[i];
    for (std::size_t j = 0; j < t.actions.size(); ++j) {
      if (t.paused) break;  // a call-back may pause its own target
      if (t.actions[j].removed || t.actions[j].startedIn == now) continue;
      Action* action = t.actions[j].action.get();
      action->advance(static_cast<double>(dt));
      // Done, or stopped by hand with action->stop(): either way it leaves the manager.
      if (!t.actions[j].removed && (action->isDone() || action->getTarget() == nullptr)) {
        m.remove(t, j);
      }
    }
  }
  --m.depth;
  m.collect();
}

}  // namespace qe
