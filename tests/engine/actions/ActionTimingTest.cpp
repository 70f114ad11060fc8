// The timing contract of engine/actions/Action.h: when call-backs fire for frames of every
// length, how composites hand on their leftover time, and what stopping inside a call-back
// does.

#include <memory>

#include "tests/engine/actions/ActionFixture.h"

namespace qe::testing {
namespace {

// One row of the timing table: the action to run, the frame lengths to feed it, and the exact log
// it must leave. Comparing the whole string checks order, frame numbers and the absence of extra
// calls together.
struct TimingCase {
  const char* name;
  // Builds the action; `f` provides logging CallFuncs.
  std::function<Ptr<Action>(ActionFixture& f)> build;
  std::vector<float> dts;  // one frame each
  const char* expected;    // the log after all frames
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ActionTiming : public ActionFixture, public ::testing::WithParamInterface<TimingCase> {};

// A chain with instant parts at the start, in the middle (twice, around a zero-length delay)
// and at the end: 0 a, 0.5 b c, 0.75 d.
Ptr<Action> chain(ActionFixture& f) {
  // The zero-length delay must be passed without costing a frame, so b and c share one. With
  // frames of 0.3 s the clock reads 0.3, 0.6 and 0.9: a fires in the first, b and c in the second
  // after crossing 0.5, and d in the third after crossing 0.75.
  return Sequence::create(f.mark("a"), DelayTime::create(0.5f), f.mark("b"), DelayTime::create(0),
                          f.mark("c"), DelayTime::create(0.25f), f.mark("d"));
}

// Parentheses ask for n copies of dt; braces would be taken as a list of two elements.
std::vector<float> repeated(int n, float dt) { return std::vector<float>(static_cast<std::size_t>(n), dt); }

// Many rows feed more time than the action needs, to show that nothing fires again after the end.
// A repeat with a count may run several loops in one frame, but an endless repeat of an instant
// action has no length to use up, so it is held to one call a frame. In the row for the loop
// start, the 0.5 s frame fires x, ends the loop and fires the next loop's x at once; that loop
// ends at 1.0 s, in frame 3.
const TimingCase kTimingCases[] = {
    {"ChainAtSixtyHz", chain, repeated(60, 1.0f / 60), "1:a 30:b 30:c 45:d"},
    {"ChainZeroFirstFrame", chain, {0.0f, 0.0f, 0.5f, 0.25f}, "1:a 3:b 3:c 4:d"},
    {"ChainOneLongFrame", chain, {10.0f, 10.0f}, "1:a 1:b 1:c 1:d"},
    {"ChainFramesAcrossParts", chain, {0.3f, 0.3f, 0.3f}, "1:a 2:b 2:c 3:d"},
    {"RepeatCountsAtSixtyHz",
     [](ActionFixture& f) { return Repeat::create(Sequence::create(DelayTime::create(0.1f), f.mark("x")), 3); },
     repeated(30, 1.0f / 60), "6:x 12:x 18:x"},
    {"RepeatAllLoopsInOneFrame",
     [](ActionFixture& f) { return Repeat::create(Sequence::create(DelayTime::create(0.1f), f.mark("x")), 3); },
     {1.0f, 1.0f}, "1:x 1:x 1:x"},
    {"RepeatOfInstantFiresEachLoopOnce",
     [](ActionFixture& f) { return Repeat::create(f.mark("x"), 3); }, {0.0f, 0.0f}, "1:x 1:x 1:x"},
    {"RepeatZeroTimesFiresNothing",
     [](ActionFixture& f) { return Sequence::create(Repeat::create(f.mark("x"), 0), f.mark("end")); },
     {1.0f / 60}, "1:end"},
    {"RepeatForeverKeepsLeftoverTime",
     // 0.1 s loops in 0.25 s frames: 2, 3, 2, 3 calls (nothing lost between loops).
     [](ActionFixture& f) { return RepeatForever::create(Sequence::create(DelayTime::create(0.1f), f.mark("x"))); },
     repeated(4, 0.25f), "1:x 1:x 2:x 2:x 2:x 3:x 3:x 4:x 4:x 4:x"},
    {"RepeatForeverOfInstantOncePerFrame",
     [](ActionFixture& f) { return RepeatForever::create(f.mark("x")); }, {0.0f, 5.0f, 1.0f / 60},
     "1:x 2:x 3:x"},
    {"RepeatForeverLoopStartFiresWithLoopEnd",
     [](ActionFixture& f) { return RepeatForever::create(Sequence::create(f.mark("x"), DelayTime::create(0.5f))); },
     {0.5f, 0.25f, 0.25f}, "1:x 1:x 3:x"},
    {"SpawnPartsInOrderAndLongestSetsTheEnd",
     [](ActionFixture& f) {
       // Parts of a spawn are advanced in the order given, not by due time: "short" is due at 0.2
       // s and still logs before "now", which is due at 0. The spawn lasts as long as its longest
       // part, 0.5 s, and "after" follows in the same frame as "long".
       return Sequence::create(
           Spawn::create(Sequence::create(DelayTime::create(0.2f), f.mark("short")), f.mark("now"),
                         Sequence::create(DelayTime::create(0.5f), f.mark("long"))),
           f.mark("after"));
     },
     {0.25f, 0.25f}, "1:short 1:now 2:long 2:after"},
    {"NestedSequencesShareOneClock",
     [](ActionFixture& f) {
       // Nesting must add no frame of its own: the first inner sequence ends at 0.25 s, frame 15,
       // and the doubly nested delay ends at 0.5 s, frame 30.
       return Sequence::create(Sequence::create(DelayTime::create(0.25f), f.mark("a")),
                               Sequence::create(Sequence::create(DelayTime::create(0.25f)), f.mark("b")));
     },
     repeated(30, 1.0f / 60), "15:a 30:b"},
    {"EasedSequenceFiresAtBentTime",
     // Ease-in rate 2 over 1 s reaches the inner 0.5 s mark at sqrt(0.5) = 0.7071 s: frame 43.
     [](ActionFixture& f) { return EaseIn::create(Sequence::create(DelayTime::create(0.5f), f.mark("half"), DelayTime::create(0.5f)), 2); },
     repeated(60, 1.0f / 60), "43:half"},
    {"WinPanelAtOnePointNineSeconds",
     [](ActionFixture& f) { return Sequence::create(DelayTime::create(1.9f), f.mark("showwin")); },
     repeated(120, 1.0f / 60), "114:showwin"},
};

TEST_P(ActionTiming, CallbacksFireOnceInTheirFrame) {
  const TimingCase& c = GetParam();
  // The action is built here, not in the table, because its call-backs write to the log and read
  // the frame number of this very fixture.
  node->runAction(c.build(*this));
  for (float dt : c.dts) frame(dt);
  EXPECT_EQ(log, c.expected);
}

// The row's name becomes part of the test's name, so it must be unique and made of characters
// gtest accepts.
INSTANTIATE_TEST_SUITE_P(Contract, ActionTiming, ::testing::ValuesIn(kTimingCases),
                         [](const auto& c) { return std::string(c.param.name); });

// --- Leftover time moves the next part on in the same frame ---

using Leftover = ActionFixture;

// The first 0.15 s frame completes the first move and gives the remaining 0.05 s, half of the
// second move, to y. The next frame is longer than the 0.05 s still needed, and the surplus must
// not overshoot (100, 100).
TEST_F(Leftover, SequencePassesTheRestOfAFrameToTheNextPart) {
  node->runAction(Sequence::create(MoveBy::create(0.1f, {100, 0}), MoveBy::create(0.1f, {0, 100})));
  frame(0.15f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
  frame(0.15f);
  EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

// In 0.25 s two loops are completed, giving 20, and the third is half done, giving 5 more. If each
// loop began on a fresh frame, x would be 10 here.
TEST_F(Leftover, RepeatLosesNoTimeBetweenLoops) {
  node->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
  frame(0.25f);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A quarter second is 15 frames. Fourteen must leave the move unfinished, and the last must set
// the end value itself; an end reached by adding up rounded steps could miss the exact comparison.
TEST_F(Leftover, TweenEndsExactlyAtItsEndValueOnTheLastFrame) {
  node->setPosition(3, 4);
  node->runAction(MoveBy::create(0.25f, {10, 0}));
  frames(14);
  EXPECT_LT(node->getPositionX(), 13);
  frame();
  EXPECT_EQ(node->getPosition(), Vec2(13, 4));  // exactly, on frame 15
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The call-back reads the position between two moves, at 0.5 s in frame 30. Each move starts from
// where the previous one ended, so a small error in the first would be carried on and show up in
// the exact comparison with (20, 0).
TEST_F(Leftover, ChainOfMovesEndsExactlyAtTheSum) {
  Vec2 between;
  node->runAction(Sequence::create(MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {10, 0}),
                                   CallFunc::create([&] { between = node->getPosition(); }),
                                   MoveTo::create(0.25f, {7.3f, 1.9f})));
  frames(30);
  EXPECT_EQ(between, Vec2(20, 0));
  frames(15);
  EXPECT_EQ(node->getPosition(), Vec2(7.3f, 1.9f));
}

TEST_F(Leftover, WinningCardJumpsOntoTheGoalOnTime) {
  // After 0.8 s the card is raised, after a further 0.3 s it jumps (height 300, 0.6 s) onto
  // the goal display while scaling; the panel comes at 1.9 s.
  node->setPosition(100, 100);
  node->runAction(Sequence::create(DelayTime::create(0.8f), mark("raise"), DelayTime::create(0.3f),
                                   Spawn::create(JumpTo::create(0.6f, {500, 1500}, 300, 1),
                                                 ScaleTo::create(0.6f, 1.0f)),
                                   DelayTime::create(0.2f), mark("showwin")));
  // 65 frames are about 1.083 s, one frame short of the 1.1 s at which both delays are over, so
  // the card has not moved.
  frames(65);
  EXPECT_EQ(node->getPosition(), Vec2(100, 100));
  frame();  // 1.1 s: the jump starts
  EXPECT_NEAR(node->getPositionY(), 100, 0.01);
  frames(18);  // 1.4 s: the top of the arc
  EXPECT_NEAR(node->getPositionX(), 300, 1e-2);
  // Halfway through the 0.6 s jump, x is midway between 100 and 500. The straight line from 100 to
  // 1500 is at 800 there, and the arc adds its full height of 300.
  EXPECT_NEAR(node->getPositionY(), 800 + 300, 1e-1);
  frames(18);  // 1.7 s
  EXPECT_EQ(node->getPosition(), Vec2(500, 1500));
  frames(12);  // 1.9 s
  // The frames add up to 65 + 1 + 18 + 18 + 12 = 114, which is 1.9 s; 0.8 s is frame 48.
  EXPECT_EQ(log, "48:raise 114:showwin");
}

// --- Starting actions ---

using Starting = ActionFixture;

TEST_F(Starting, ActionRunBetweenFramesGetsTheWholeNextFrame) {
  // The delay is exactly one frame long, so the mark fires in frame 1 only if none of that frame
  // is lost to starting the action.
  node->runAction(Sequence::create(DelayTime::create(kFrame), mark("x")));
  frame();
  EXPECT_EQ(log, "1:x");
}

TEST_F(Starting, ActionStartedInACallbackBeginsWithTheNextFrame) {
  // At 0.1 s (frame 6) a call-back starts a two-frame delay and a lone CallFunc: the CallFunc
  // fires in frame 7, the delay ends in frame 8. No time of frame 6 is given to them.
  node->runAction(Sequence::create(DelayTime::create(0.1f), mark("start", [this] {
                                     node->runAction(Sequence::create(DelayTime::create(2 * kFrame), mark("delay")));
                                     node->runAction(mark("instant"));
                                   })));
  frames(10);
  EXPECT_EQ(log, "6:start 7:instant 8:delay");
}

TEST_F(Starting, ActionStartedOnAnotherNodeInACallbackWaitsToo) {
  // The other node comes later in the manager's order, so it would be reached in this frame.
  Ptr<Node> other = addNode();
  node->runAction(mark("start", [&] { other->runAction(mark("other")); }));
  // The long delay gives the other node a place in the manager's line before the frame begins. The
  // frame therefore does reach this node after the call-back has added to it, and must pass over
  // the new action until frame 2.
  other->runAction(DelayTime::create(10));
  frames(2);
  EXPECT_EQ(log, "1:start 2:other");
}

TEST_F(Starting, LongFrameInCallbackStartedChainStillFiresEveryPartOnce) {
  node->runAction(mark("start", [this] { node->runAction(chain(*this)); }));
  // A frame of length zero is enough to fire the instant call-back. The chain it starts gets its
  // first time in the 5 s frame, which covers all 0.75 s of it, and the third frame shows that
  // nothing repeats.
  frame(0);
  frame(5.0f);
  frame(5.0f);
  EXPECT_EQ(log, "1:start 2:a 2:b 2:c 2:d");
}

// Targets are served in the order they first got an action, so b comes before a although a joined
// the scene first. Within a target the order of running counts, not the due time: b1 at 0.1 s
// precedes b2 at 0.05 s. The 0.2 s frame makes them all due together.
TEST_F(Starting, CallbacksRunInTargetThenRunOrder) {
  Ptr<Node> a = addNode();
  Ptr<Node> b = addNode();
  b->runAction(Sequence::create(DelayTime::create(0.1f), mark("b1")));
  a->runAction(Sequence::create(DelayTime::create(0.1f), mark("a1")));
  b->runAction(Sequence::create(DelayTime::create(0.05f), mark("b2")));
  a->runAction(mark("a2"));
  frame(0.2f);
  EXPECT_EQ(log, "1:b1 1:b2 1:a1 1:a2");
}

TEST_F(Starting, RunningTheSameActionAgainRestartsIt) {
  const Ptr<Action> move = MoveBy::create(1, {60, 0});
  node->runAction(move);
  frames(30);
  // Running an action that is still under way must not enter it twice. The first run leaves the
  // node at 30, and the new run takes that as its start and covers the full 60 again, ending at
  // 90.
  node->runAction(move);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frames(60);
  EXPECT_FLOAT_EQ(node->getPositionX(), 90);
}

// --- Stopping inside call-backs ---

using Stopping = ActionFixture;

TEST_F(Stopping, StopAllActionsInACallbackEndsTheRestOfTheSequence) {
  node->runAction(Sequence::create(mark("a", [this] { node->stopAllActions(); }), MoveBy::create(0.1f, {5, 0}),
                                   mark("b"), DelayTime::create(0.1f), mark("c")));
  // The whole sequence would take 0.2 s, so 2 s of frames give the stopped parts ample time to
  // show themselves if they were still alive.
  frames(20, 0.1f);
  EXPECT_EQ(log, "1:a");
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The move is next in line on the same node in the frame in which the call-back stops everything.
// It must not take even one step, which would leave x at 1.
TEST_F(Stopping, StoppingInACallbackAlsoHaltsTheNodesLaterActionsThisFrame) {
  node->runAction(mark("stop", [this] { node->stopAllActions(); }));
  node->runAction(MoveBy::create(1, {60, 0}));
  frames(5);
  EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Stopping, StoppingOnePartOfASpawnStopsItsOtherParts) {
  Action* spawn = nullptr;
  // The call-back captures the variable by reference and it is filled in when runAction returns.
  // This works because running an action fires nothing by itself; the call-back waits for the
  // first frame.
  spawn = node->runAction(
      Spawn::create(mark("a", [&] { node->stopAction(spawn); }), mark("b"), MoveBy::create(1, {60, 0})));
  frames(5);
  EXPECT_EQ(log, "1:a");
  EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Stopping, StopByTagInsideARepeatEndsTheLoops) {
  int calls = 0;
  auto loop = RepeatForever::create(CallFunc::create([&] {
    // An endless repeat of an instant action fires once a frame, so the stop comes in frame 3 and
    // the seven frames after it must add no calls.
    if (++calls == 3) node->stopActionByTag(7);
  }));
  loop->setTag(7);
  node->runAction(loop);
  frames(10);
  EXPECT_EQ(calls, 3);
}

TEST_F(Stopping, RemoveSelfEndsTheChainAndReleasesTheNode) {
  std::weak_ptr<Node> watch = node;
  // RemoveSelf takes the node out of the scene, which stops its actions, so "after" is never
  // reached. With the test's own reference gone as well, nothing may keep the node alive once that
  // frame is over.
  node->runAction(Sequence::create(DelayTime::create(0.1f), mark("before"), RemoveSelf::create(), mark("after")));
  node.reset();  // only the scene holds it now
  frames(6);
  EXPECT_EQ(log, "6:before");
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Stopping, RemovingTheNodeInACallbackKeepsItAliveUntilTheCallbackReturns) {
  std::weak_ptr<Node> watch = node;
  bool aliveAfterRemoval = false;
  // The fixture's Ptr is emptied before the frame runs, so the call-back needs a plain pointer.
  // Removal drops the scene's reference, and what the test relies on is that the node is held
  // until the running action returns.
  Node* raw = node.get();
  node->runAction(mark("remove", [&] {
    raw->removeFromParent();
    aliveAfterRemoval = !watch.expired();
    raw->setPosition(1, 1);  // still a valid node
  }));
  node.reset();
  frame();
  EXPECT_TRUE(aliveAfterRemoval);
  EXPECT_TRUE(watch.expired());
}

TEST_F(Stopping, StoppingAndRerunningTheSameActionInItsOwnCallbackStartsAFreshRun) {
  Ptr<Action> again;
  int runs = 0;
  // The call-back captures the variable by reference because the sequence is assigned to it only
  // after being built. In the first two runs it stops and reruns the sequence, so the old run must
  // not go on to b, and the fresh run waits for the next frame. The third run leaves the action
  // alone, and b follows in frame 3.
  again = Sequence::create(mark("a", [&] {
                             if (++runs < 3) {
                               node->stopAllActions();
                               node->runAction(again);
                             }
                           }),
                           mark("b"));
  node->runAction(again);
  frames(5);
  EXPECT_EQ(log, "1:a 2:a 3:a 3:b");
}

}  // namespace
}  // namespace qe::testing
