/*
 * Supplies the effects of actions that take no time: each execute() makes one call, on the target
 * node or to a stored callable. The node versions use target_ unchecked, so they must be started
 * on a node first.
 */
#include "engine/actions/InstantActions.h"

#include "engine/Node.h"

namespace qe {

Ptr<CallFunc> CallFunc::create(std::function<void()> callback) {
  return makeAction<CallFunc>(std::move(callback));
}
Ptr<Action> CallFunc::clone() const { return create(callback_); }
// Returning the same call, not null, lets a Sequence containing it still be reversed.
Ptr<Action> CallFunc::reverse() const { return clone(); }

void CallFunc::execute() {
  if (callback_) callback_();
}

Ptr<Show> Show::create() { return makeAction<Show>(); }
Ptr<Action> Show::clone() const { return create(); }
Ptr<Action> Show::reverse() const { return Hide::create(); }
void Show::execute() { target_->setVisible(true); }

Ptr<Hide> Hide::create() { return makeAction<Hide>(); }
Ptr<Action> Hide::clone() const { return create(); }
Ptr<Action> Hide::reverse() const { return Show::create(); }
void Hide::execute() { target_->setVisible(false); }

Ptr<Place> Place::create(Vec2 position) { return makeAction<Place>(position); }
Ptr<Action> Place::clone() const { return create(position_); }
void Place::execute() { target_->setPosition(position_); }

Ptr<RemoveSelf> RemoveSelf::create(bool cleanup) { return makeAction<RemoveSelf>(cleanup); }
Ptr<Action> RemoveSelf::clone() const { return create(cleanup_); }
// Cleanup may stop the composite running this action, whose epoch() check then ends its loop.
void RemoveSelf::execute() { target_->removeFromParent(cleanup_); }

}  // namespace qe
