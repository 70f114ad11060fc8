#pragma once
// Runs every node's actions once per frame, in a deterministic order: targets in the order
// their first action was added, each target's actions in the order they were run.

#include <cstddef>
#include <memory>

#include "engine/Types.h"

namespace qe {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target` at once (startWithTarget runs now). The manager keeps the
  // target alive while it has actions.
  void addAction(const Ptr<Action>& action, Node* target, bool paused);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  void removeAllActions();

  // Advances every running action by dt seconds.
  void update(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qe
