// Node's actions and schedules: thin calls into the director's action manager and scheduler.
// A node that is not on the running scene, or is paused, starts its actions and schedules
// paused; onEnter / resume set them going.

#include <utility>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"

namespace qe {

// Gives nullptr when there is no director or the action is empty. The plain pointer returned has
// no share in the action, so it is good only while some Ptr still holds it.
Action* Node::runAction(const Ptr<Action>& action) {
  Director* d = Director::getInstance();
  if (d == nullptr || !action) return nullptr;
  d->getActionManager().addAction(action, this, !running_ || paused_);
  return action.get();
}

void Node::stopAllActions() {
  if (Director* d = Director::getInstance()) d->getActionManager().removeAllActionsFromTarget(this);
}

// No node is passed on, unlike in the tag forms: the action alone says what to remove.
void Node::stopAction(Action* action) {
  if (Director* d = Director::getInstance()) d->getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (Director* d = Director::getInstance()) d->getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  if (Director* d = Director::getInstance()) d->getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  Director* d = Director::getInstance();
  return d == nullptr ? nullptr : d->getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  Director* d = Director::getInstance();
  return d == nullptr ? 0 : d->getActionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(int priority) {
  if (Director* d = Director::getInstance()) {
    // The paused flag is worked out once, at this call; a later change of running_ or paused_ does
    // not alter what was passed.
    d->getScheduler().scheduleUpdate(this, priority, !running_ || paused_);
  }
}

void Node::unscheduleUpdate() {
  if (Director* d = Director::getInstance()) d->getScheduler().unscheduleUpdate(this);
}

// The key together with this node names the schedule, so unschedule and isScheduled need the same
// key.
void Node::schedule(std::function<void(float)> callback, std::string_view key, float interval,
                    unsigned repeat, float delay) {
  Director* d = Director::getInstance();
  if (d == nullptr || !callback) return;
  // The node stays alive while its own call-back runs, even if the call-back removes it.
  auto call = [self = weak_from_this(), cb = std::move(callback)](float dt) {
    const Ptr<Node> keep = self.lock();
    if (keep) cb(dt);
  };
  d->getScheduler().schedule(std::move(call), this, interval, repeat, delay, !running_ || paused_,
                             key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key) {
  // The key comes second in schedule but last in scheduleOnce.
  schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
  if (Director* d = Director::getInstance()) d->getScheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (Director* d = Director::getInstance()) d->getScheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(std::string_view key) const {
  Director* d = Director::getInstance();
  return d != nullptr && d->getScheduler().isScheduled(key, this);
}

}  // namespace qe
