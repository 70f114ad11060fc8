// The scheduler on its own: when timed call-backs run for frames of every length, the order of
// per-frame updates, pausing, time scale, and changes made from inside call-backs.

#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace qe {
namespace {

// Drives a scheduler by hand, with no engine loop: a test schedules call-backs, passes frame
// lengths to update() and compares what was logged with the expected order or frame numbers. Timed
// call-backs are keyed by a target and a name, while per-frame updates belong to nodes and run by
// priority. The call-backs capture the test's local variables by reference, so update() may only
// be called while those are alive.
int kOwner = 0;  // any address serves as a target
void* const kTarget = &kOwner;

struct TimerCase {
  const char* name;
  // Seconds between calls. Zero, a negative value or one too small to matter means one call per
  // frame.
  float interval;
  // Calls after the first, so 2 gives three calls in all and 0 gives one.
  unsigned repeat;
  // When above zero, it takes the place of the first interval and is not added to it: delay 1 with
  // interval 0.5 calls at 1 s, 1.5 s and 2 s.
  float delay;
  std::vector<float> dts;
  // "frame:dt" per call, dt rounded to milliseconds.
  const char* expected;
};

std::vector<float> repeated(int n, float dt) { return std::vector<float>(static_cast<std::size_t>(n), dt); }

// The dt a timed call receives is the time since its previous call, not the frame's length. One 5
// s frame with delay 1, interval 0.5 and two repeats therefore gives three calls, of 1000, 500 and
// 500 ms. Time left over is carried on: frames of 0.25 s at interval 0.1 give two calls, then
// three, because 0.05 s remains after the first frame.
const TimerCase kTimerCases[] = {
    {"EveryFrame", 0, Scheduler::kRepeatForever, 0, {0.1f, 0.2f, 0.3f}, "1:100 2:200 3:300"},
    {"EveryFrameCountsRepeats", 0, 2, 0, repeated(5, 0.5f), "1:500 2:500 3:500"},
    {"IntervalFirstCallAfterOneInterval", 0.5f, Scheduler::kRepeatForever, 0, repeated(70, 1.0f / 60),
     "30:500 60:500"},
    {"DelayThenInterval", 0.5f, 2, 1, repeated(180, 1.0f / 60), "60:1000 90:500 120:500"},
    {"LongFrameGivesEveryTick", 0.5f, 2, 1, {5.0f, 5.0f}, "1:1000 1:500 1:500"},
    {"LongFramesForeverNoTickLost", 0.1f, Scheduler::kRepeatForever, 0, {0.25f, 0.25f},
     "1:100 1:100 2:100 2:100 2:100"},
    {"OnceAfterDelay", 0, 0, 1.9f, repeated(200, 1.0f / 60), "114:1900"},
    {"OnceAfterDelayInOneLongFrame", 0, 0, 1.9f, {10.0f, 10.0f}, "1:1900"},
    {"IntervalTooShortToTellFromZeroRunsEveryFrame", 1e-6f, Scheduler::kRepeatForever, 0,
     {0.1f, 0.1f}, "1:100 2:100"},
    {"NegativeIntervalRunsEveryFrame", -1, 1, 0, {0.1f, 0.1f, 0.1f}, "1:100 2:100"},
    {"ZeroFramesMoveNothing", 0.5f, Scheduler::kRepeatForever, 0, {0, 0, 0.5f}, "3:500"},
    {"BannerPollEveryTwoSeconds", 2, Scheduler::kRepeatForever, 0, repeated(370, 1.0f / 60),
     "120:2000 240:2000 360:2000"},
};

class Timers : public ::testing::TestWithParam<TimerCase> {};

TEST_P(Timers, CallsComeAtTheirTimes) {
  const TimerCase& c = GetParam();
  Scheduler scheduler;
  std::string log;
  int frame = 0;
  scheduler.schedule(
      [&](float dt) {
        if (!log.empty()) log += ' ';
        log += std::to_string(frame) + ":" + std::to_string(std::lround(dt * 1000));
      },
      kTarget, c.interval, c.repeat, c.delay, false, "timer");
  for (float dt : c.dts) {
    ++frame;
    scheduler.update(dt);
  }
  EXPECT_EQ(log, c.expected);
  // The frames of each finite case are enough to use up its calls, after which the timer must be
  // gone without being unscheduled. An endless one must still be there.
  const bool forever = c.repeat == Scheduler::kRepeatForever;
  EXPECT_EQ(scheduler.isScheduled("timer", kTarget), forever);
}

INSTANTIATE_TEST_SUITE_P(Table, Timers, ::testing::ValuesIn(kTimerCases),
                         [](const auto& c) { return std::string(c.param.name); });

// --- Changes from inside call-backs ---

TEST(SchedulerCallbacks, UnscheduleItselfInALongFrameStopsAtOnce) {
  Scheduler scheduler;
  int calls = 0;
  scheduler.schedule(
      [&](float) {
        if (++calls == 3) scheduler.unschedule("t", kTarget);
      },
      kTarget, 0.1f, Scheduler::kRepeatForever, 0, false, "t");
  // At 0.1 s this frame is long enough for about a hundred calls, so the loop over missed ticks
  // must notice the removal after the third.
  scheduler.update(10);
  scheduler.update(10);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(scheduler.isScheduled("t", kTarget));
}

TEST(SchedulerCallbacks, UnscheduleALaterOneKeepsItFromRunning) {
  Scheduler scheduler;
  std::string log;
  // This one is scheduled first and so runs first. It removes "b" while the same frame is still
  // being handled, and "b" must be skipped even though it was due.
  scheduler.schedule([&](float) { log += "a"; scheduler.unschedule("b", kTarget); }, kTarget, 0,
                     Scheduler::kRepeatForever, 0, false, "a");
  scheduler.schedule([&](float) { log += "b"; }, kTarget, 0, Scheduler::kRepeatForever, 0, false, "b");
  scheduler.update(0.1f);
  scheduler.update(0.1f);
  EXPECT_EQ(log, "aa");
}

TEST(SchedulerCallbacks, ScheduledInACallbackStartsCountingNextFrame) {
  Scheduler scheduler;
  std::vector<int> frames;
  int frame = 0;
  scheduler.scheduleUpdate(nullptr, 0, false);  // ignored
  scheduler.schedule(
      [&](float) {
        scheduler.schedule([&](float) { frames.push_back(frame); }, kTarget, 0, 0, 0.5f, false, "late");
      },
      kTarget, 0, 0, 0, false, "first");
  // The counter is the loop variable itself, so the call-backs, which hold it by reference, see
  // the current frame.
  for (frame = 1; frame <= 40; ++frame) scheduler.update(1.0f / 60);
  // Scheduled during frame 1: its 0.5 s are frames 2 to 31.
  EXPECT_EQ(frames, std::vector<int>{31});
}

TEST(SchedulerCallbacks, ReschedulingInsideItsOwnCallbackTakesTheNewInterval) {
  Scheduler scheduler;
  std::vector<int> frames;
  int frame = 0;
  // Held in a named std::function so that it can pass itself to schedule() again. That replaces
  // the very timer being run, and the new interval counts from the next frame: the first call is
  // on frame 6, then 60 frames pass before each of the others.
  std::function<void(float)> tick = [&](float) {
    frames.push_back(frame);
    scheduler.schedule(tick, kTarget, 1, Scheduler::kRepeatForever, 0, false, "t");
  };
  scheduler.schedule(tick, kTarget, 0.1f, Scheduler::kRepeatForever, 0, false, "t");
  for (frame = 1; frame <= 130; ++frame) scheduler.update(1.0f / 60);
  EXPECT_EQ(frames, (std::vector<int>{6, 66, 126}));
}

TEST(SchedulerCallbacks, ReschedulingTheSameNameReplacesIt) {
  Scheduler scheduler;
  int first = 0;
  int second = 0;
  scheduler.schedule([&](float) { ++first; }, kTarget, 0.1f, Scheduler::kRepeatForever, 0, false, "t");
  // Two ticks of 0.1 s fit in here. The count must stay at 2 afterwards, which shows that the old
  // call-back is dropped when its name is reused.
  scheduler.update(0.25f);
  scheduler.schedule([&](float) { ++second; }, kTarget, 0.5f, 0, 0, false, "t");
  scheduler.update(0.25f);
  scheduler.update(0.25f);
  scheduler.update(5.0f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

// --- Per-frame updates ---

class Recorder : public Node {
 public:
  // The log is borrowed, not owned, and must outlive every update. It is set only here, and
  // update() writes through it without a check.
  static Ptr<Recorder> create(std::string name, std::string* log) {
    Ptr<Recorder> r = makeNode<Recorder>();
    r->name_ = std::move(name);
    r->log_ = log;
    return r;
  }
  void update(float) override {
    *log_ += name_;
    if (onUpdate) onUpdate();
  }
  // Optional hook, run after the name is logged, that lets a test change the schedule in the
  // middle of a frame.
  std::function<void()> onUpdate;

 private:
  std::string name_;
  std::string* log_ = nullptr;
};

TEST(SchedulerUpdates, RunByPriorityThenOrderOfScheduling) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  auto b = Recorder::create("b", &log);
  auto c = Recorder::create("c", &log);
  auto d = Recorder::create("d", &log);
  // Lower priorities run first, and equal ones keep the order in which they were scheduled: c at
  // -1, then b and d at 0, then a at 2.
  scheduler.scheduleUpdate(a.get(), 2, false);
  scheduler.scheduleUpdate(b.get(), 0, false);
  scheduler.scheduleUpdate(c.get(), -1, false);
  scheduler.scheduleUpdate(d.get(), 0, false);
  scheduler.schedule([&](float) { log += "T"; }, kTarget, 0, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.update(0.1f);
  EXPECT_EQ(log, "cbdaT");  // updates first, then timed call-backs
}

TEST(SchedulerUpdates, ChangesDuringAFrameTakeEffectNextFrame) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  auto b = Recorder::create("b", &log);
  auto c = Recorder::create("c", &log);
  scheduler.scheduleUpdate(a.get(), 0, false);
  scheduler.scheduleUpdate(b.get(), 0, false);
  a->onUpdate = [&] {
    scheduler.unscheduleUpdate(b.get());
    scheduler.scheduleUpdate(c.get(), -5, false);
    // Makes the change happen only once. It must stay the last statement, since it destroys this
    // lambda along with its captures.
    a->onUpdate = nullptr;
  };
  scheduler.update(0.1f);
  log += "|";
  scheduler.update(0.1f);
  // The removed b is skipped already in the first frame, while the added c waits for the second,
  // where its priority of -5 puts it before a.
  EXPECT_EQ(log, "a|ca");
}

TEST(SchedulerUpdates, UnscheduleAllForTargetRemovesUpdateAndTimers) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  scheduler.scheduleUpdate(a.get(), 0, false);
  scheduler.schedule([&](float) { log += "T"; }, a.get(), 0, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.update(0.1f);
  scheduler.unscheduleAllForTarget(a.get());
  scheduler.update(0.1f);
  EXPECT_EQ(log, "aT");
  EXPECT_FALSE(scheduler.isScheduled("t", a.get()));
}

TEST(SchedulerUpdates, ATargetUnscheduledWholeMayScheduleAgainAndOthersAreLeftAlone) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  auto never = Recorder::create("n", &log);
  scheduler.schedule([&](float) { log += "T"; }, a.get(), 0, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.unscheduleAllForTarget(never.get());  // held nothing: a's timer stays
  scheduler.update(0.1f);
  scheduler.unscheduleAllForTarget(a.get());
  scheduler.update(0.1f);
  scheduler.schedule([&](float) { log += "U"; }, a.get(), 0, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.scheduleUpdate(a.get(), 0, false);
  scheduler.update(0.1f);
  scheduler.unscheduleAllForTarget(a.get());
  scheduler.update(0.1f);
  // T comes from the first frame and nothing from the second. In the third the new update runs
  // before the new timer, giving aU, and the last removal silences both.
  EXPECT_EQ(log, "TaU");
}

TEST(SchedulerUpdates, UnscheduleAllDropsEveryTargetsTimersUpdatesAndPauses) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = held;
  scheduler.scheduleUpdate(a.get(), 0, false);
  // The lambda holds a copy of the shared pointer. Once the test lets go of its own, the
  // scheduler's call-back is the only owner, so the weak pointer shows when that call-back is
  // destroyed.
  scheduler.schedule([&log, held](float) { log += "T"; }, kTarget, 0, Scheduler::kRepeatForever, 0,
                     true, "t");
  held.reset();
  scheduler.unscheduleAll();
  EXPECT_TRUE(watch.expired());  // the call-backs are released at once
  EXPECT_FALSE(scheduler.isTargetPaused(kTarget));
  scheduler.update(0.1f);
  EXPECT_EQ(log, "");
  // Scheduling without a pause does run here, so the paused state set for this target earlier must
  // have been cleared too.
  scheduler.schedule([&](float) { log += "N"; }, kTarget, 0, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.update(0.1f);
  EXPECT_EQ(log, "N");
}

// --- Pause and time scale ---

TEST(SchedulerPause, PausedTargetLosesNoTimeAndMissesNoTick) {
  Scheduler scheduler;
  std::string log;
  auto a = Recorder::create("a", &log);
  scheduler.scheduleUpdate(a.get(), 0, false);
  int ticks = 0;
  scheduler.schedule([&](float) { ++ticks; }, kTarget, 1, Scheduler::kRepeatForever, 0, false, "t");
  // 0.75 s is counted before the pause and 0.25 s after it, which completes the 1 s interval. The
  // 10 s in between must not count.
  scheduler.update(0.75f);
  scheduler.pauseTarget(kTarget);
  scheduler.pauseTarget(a.get());
  EXPECT_TRUE(scheduler.isTargetPaused(kTarget));
  scheduler.update(10);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(log, "a");
  scheduler.resumeTarget(kTarget);
  scheduler.resumeTarget(a.get());
  scheduler.update(0.25f);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(log, "aa");
}

TEST(SchedulerPause, PausingItsTargetInACallbackHoldsTheRestOfALongFrame) {
  Scheduler scheduler;
  int ticks = 0;
  scheduler.schedule(
      [&](float) {
        if (++ticks == 2) scheduler.pauseTarget(kTarget);
      },
      kTarget, 0.1f, Scheduler::kRepeatForever, 0, false, "t");
  scheduler.update(1);
  EXPECT_EQ(ticks, 2);
  scheduler.resumeTarget(kTarget);
  // A frame of no length adds no time, so the eight calls made here can only come from what was
  // left of the 1 s frame when the pause came.
  scheduler.update(0);
  EXPECT_EQ(ticks, 10);  // the held ticks are not lost
}

TEST(SchedulerPause, ScheduledPausedWaitsForResume) {
  Scheduler scheduler;
  int ticks = 0;
  scheduler.schedule([&](float) { ++ticks; }, kTarget, 0, Scheduler::kRepeatForever, 0, true, "t");
  scheduler.update(1);
  EXPECT_EQ(ticks, 0);
  scheduler.resumeTarget(kTarget);
  scheduler.update(1);
  EXPECT_EQ(ticks, 1);
}

TEST(SchedulerTimeScale, ScalesEveryDt) {
  Scheduler scheduler;
  scheduler.setTimeScale(2);
  std::vector<float> dts;
  scheduler.schedule([&](float dt) { dts.push_back(dt); }, kTarget, 0, Scheduler::kRepeatForever, 0, false, "f");
  int interval = 0;
  scheduler.schedule([&](float) { ++interval; }, kTarget, 1, Scheduler::kRepeatForever, 0, false, "i");
  // Thirty frames are half a second, which doubles to 1 s. The scaled time reaches both the dt
  // handed to call-backs and the counting of intervals.
  for (int i = 0; i < 30; ++i) scheduler.update(1.0f / 60);
  EXPECT_FLOAT_EQ(dts.front(), 2.0f / 60);
  EXPECT_EQ(interval, 1);  // 1 s of game time after half a second
  EXPECT_EQ(scheduler.getTimeScale(), 2);
}

}  // namespace
}  // namespace qe
