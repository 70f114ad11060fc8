/*
 * Builds larger actions by driving inner ones through the same start, advance and stop calls that
 * the composite itself receives. advance() takes the frame's time and returns what was not used,
 * so a finished part hands its remainder to the next, and a finished composite to its own caller.
 * Advancing a part can run user code that stops or restarts the composite, so the loops note
 * epoch() first and give up once it has changed. Without a target, advance() returns the time
 * untouched.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace qe {

namespace {

// Dropping nulls before the parts are stored is what lets the loops below dereference them without
// a check.
std::vector<Ptr<Action>> withoutNulls(std::vector<Ptr<Action>> parts) {
  std::erase(parts, nullptr);
  return parts;
}

// A part holds its own progress and target, so a copy needs its own parts; with shared ones, two
// composites would drive the same action.
std::vector<Ptr<Action>> cloneAll(const std::vector<Ptr<Action>>& parts) {
  std::vector<Ptr<Action>> copies;
  copies.reserve(parts.size());
  for (const auto& part : parts) copies.push_back(part->clone());
  return copies;
}

// The reverse of every part, or an empty result when one part has none.
bool reverseAll(const std::vector<Ptr<Action>>& parts, std::vector<Ptr<Action>>& out) {
  out.reserve(parts.size());
  for (const auto& part : parts) {
    Ptr<Action> back = part->reverse();
    // out may already hold earlier reverses here, so callers use it only after a true result.
    if (!back) return false;
    out.push_back(std::move(back));
  }
  return true;
}

}  // namespace

// --- Sequence ---

Sequence::Sequence(std::vector<Ptr<Action>> parts) : parts_(withoutNulls(std::move(parts))) {
  for (const auto& part : parts_) duration_ += part->getDuration();
}

Ptr<Sequence> Sequence::create(std::vector<Ptr<Action>> parts) {
  return makeAction<Sequence>(std::move(parts));
}

Ptr<Action> Sequence::clone() const { return create(cloneAll(parts_)); }

Ptr<Action> Sequence::reverse() const {
  std::vector<Ptr<Action>> back;
  if (!reverseAll(parts_, back)) return nullptr;
  std::reverse(back.begin(), back.end());
  return create(std::move(back));
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  current_ = 0;
  if (!parts_.empty()) parts_.front()->startWithTarget(target);
}

double Sequence::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  const unsigned run = epoch();
  // With parts of 0.25 s and 0.5 s, a dt of 0.4 ends the first, which returns 0.15; the second
  // starts and uses that up, so the result is 0. An empty sequence skips the loop and hands back
  // all of dt.
  while (current_ < parts_.size()) {
    Action& part = *parts_[current_];
    dt = part.advance(dt);
    if (epoch() != run) return 0;  // a call-back stopped or restarted us
    if (!part.isDone()) return 0;
    part.stop();
    if (++current_ < parts_.size()) parts_[current_]->startWithTarget(target_);
  }
  markDone();
  return dt;
}

void Sequence::stop() {
  // Earlier parts were stopped as they ended and later ones have not begun in this run, so the
  // current part is the one left to stop. Once the sequence is done, current_ equals the size and
  // there is none.
  if (target_ != nullptr && current_ < parts_.size()) parts_[current_]->stop();
  Action::stop();
}

// --- Spawn ---

Spawn::Spawn(std::vector<Ptr<Action>> parts) : parts_(withoutNulls(std::move(parts))) {
  for (const auto& part : parts_) duration_ = std::max(duration_, part->getDuration());
}

Ptr<Spawn> Spawn::create(std::vector<Ptr<Action>> parts) {
  return makeAction<Spawn>(std::move(parts));
}

Ptr<Action> Spawn::clone() const { return create(cloneAll(parts_)); }

Ptr<Action> Spawn::reverse() const {
  std::vector<Ptr<Action>> back;
  if (!reverseAll(parts_, back)) return nullptr;
  return create(std::move(back));
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  for (const auto& part : parts_) part->startWithTarget(target);
}

double Spawn::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  const unsigned run = epoch();
  double rest = dt;  // what the longest part leaves over
  bool allDone = true;
  for (const auto& part : parts_) {
    if (part->isDone()) continue;
    const double left = part->advance(dt);
    if (epoch() != run) return 0;
    if (part->isDone()) {
      // Parts of 0.2 s and 0.5 s given 0.6 leave 0.4 and 0.1; the smaller is the time after the
      // longest ended. Parts that ended in earlier frames were skipped above and do not count.
      rest = std::min(rest, left);
      part->stop();
    } else {
      allDone = false;
    }
  }
  if (!allDone) return 0;
  markDone();
  return rest;
}

void Spawn::stop() {
  if (target_ != nullptr) {
    for (const auto& part : parts_) {
      if (!part->isDone()) part->stop();
    }
  }
  Action::stop();
}

// --- Repeat ---

Ptr<Repeat> Repeat::create(const Ptr<Action>& inner, unsigned times) {
  if (!inner) return nullptr;
  return makeAction<Repeat>(inner, times);
}

Ptr<Action> Repeat::clone() const { return create(inner_->clone(), times_); }

Ptr<Action> Repeat::reverse() const {
  Ptr<Action> back = inner_->reverse();
  return back ? create(back, times_) : nullptr;
}

float Repeat::getDuration() const {
  // Zero loops is handled apart because an infinite inner duration times 0 would be NaN.
  return times_ == 0 ? 0.0f : inner_->getDuration() * static_cast<float>(times_);
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  loops_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

double Repeat::advance(double dt) {
  if (isDone() || target_ == nullptr) return dt;
  const unsigned run = epoch();
  while (loops_ < times_) {
    dt = inner_->advance(dt);
    if (epoch() != run) return 0;
    if (!inner_->isDone()) return 0;
    inner_->stop();
    // The same inner object is restarted for the next loop. After the last one loops_ equals
    // times_, so stop() leaves it alone.
    if (++loops_ < times_) inner_->startWithTarget(target_);
  }
  markDone();
  return dt;
}

void Repeat::stop() {
  if (target_ != nullptr && loops_ < times_) inner_->stop();
  Action::stop();
}

// --- RepeatForever ---

Ptr<RepeatForever> RepeatForever::create(const Ptr<Action>& inner) {
  if (!inner) return nullptr;
  return makeAction<RepeatForever>(inner);
}

Ptr<Action> RepeatForever::clone() const { return create(inner_->clone()); }

Ptr<Action> RepeatForever::reverse() const {
  Ptr<Action> back = inner_->reverse();
  return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  loopTime_ = 0;
  inner_->startWithTarget(target);
}

double RepeatForever::advance(double dt) {
  if (target_ == nullptr) return dt;
  const unsigned run = epoch();
  // An inner of 0.1 s given 0.25 runs two whole loops and gets 0.05 into the third.
  for (;;) {
    const double before = dt;
    dt = inner_->advance(dt);
    if (epoch() != run) return 0;
    // Summed across frames, so a long loop that happens to end on a tiny last step is not taken
    // for one that used no time.
    loopTime_ += before - dt;
    if (!inner_->isDone()) return 0;
    // A loop that took no time would loop for ever within one frame: the next waits a frame.
    const bool tookNoTime = loopTime_ < kTimeEpsilon;
    loopTime_ = 0;
    inner_->stop();
    inner_->startWithTarget(target_);
    if (tookNoTime) return 0;
  }
}

void RepeatForever::stop() {
  if (target_ != nullptr) inner_->stop();
  Action::stop();
}

}  // namespace qe
