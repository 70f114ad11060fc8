// The action manager on its own: keeping targets alive, pausing, tags and counts.

#include "tests/engine/actions/ActionFixture.h"

namespace qe::testing {
namespace {

// The manager is given a raw pointer, yet it must own a share of the target while an action runs.
// Half a second is 30 updates of 1/60, so the node has to survive 29 of them and be released in
// the thirtieth.
TEST(ActionManagerAlone, KeepsATargetAliveUntilItsLastActionEnds) {
  ActionManager manager;
  std::weak_ptr<Node> watch;
  {
    // This Ptr ends with the block, which leaves the manager as the sole owner during the updates
    // below.
    Ptr<Node> n = Node::create();
    watch = n;
    manager.addAction(MoveBy::create(0.5f, {1, 0}), n.get(), false);
  }
  for (int i = 0; i < 29; ++i) manager.update(1.0f / 60);
  EXPECT_FALSE(watch.expired());
  manager.update(1.0f / 60);
  EXPECT_TRUE(watch.expired());
}

TEST(ActionManagerAlone, DestroyingTheManagerReleasesEverything) {
  std::weak_ptr<Node> watch;
  {
    // The manager is declared before the node, so at the end of the block the test's own Ptr goes
    // first and the manager's destructor drops the last reference. The action repeats forever and
    // would never let go of its target by itself.
    ActionManager manager;
    Ptr<Node> n = Node::create();
    watch = n;
    manager.addAction(RepeatForever::create(RotateBy::create(1, 90)), n.get(), false);
  }
  EXPECT_TRUE(watch.expired());
}

// A node that, as it dies, asks the manager about itself and starts an action elsewhere, as a
// game's destructor might while everything is being dropped.
class Calling : public Node {
 public:
  // The three addresses are stored without ownership and are used in the destructor, so the
  // manager, the survivor and the counter must outlive the node.
  static Ptr<Calling> create(ActionManager& manager, Node& survivor, std::size_t& countSeen) {
    auto node = makeNode<Calling>();
    node->manager_ = &manager;
    node->survivor_ = &survivor;
    node->countSeen_ = &countSeen;
    return node;
  }
  // This runs inside the manager's removeAllActions, when the last reference to the node is
  // dropped. The manager therefore has to cope with being asked and added to in the middle of its
  // own clearing.
  ~Calling() override {
    *countSeen_ = manager_->getNumberOfRunningActionsInTarget(survivor_);
    manager_->addAction(MoveBy::create(1.0f / 60, {5, 0}), survivor_, false);
  }

 private:
  ActionManager* manager_ = nullptr;
  Node* survivor_ = nullptr;
  std::size_t* countSeen_ = nullptr;
};

TEST(ActionManagerAlone, RemovingEverythingStopsEachActionAndReleasesWhatItHeld) {
  ActionManager manager;
  Ptr<Node> survivor = Node::create();
  // 99 is a value the count cannot reach here, so reading 0 later proves that the destructor ran
  // and wrote it.
  std::size_t countSeen = 99;
  std::weak_ptr<Node> dying;
  // The test keeps its own reference to this action so that its target can still be inspected
  // after the manager has dropped it.
  Ptr<Action> held = RepeatForever::create(RotateBy::create(1, 90));
  {
    Ptr<Calling> n = Calling::create(manager, *survivor, countSeen);
    dying = n;
    manager.addAction(held, n.get(), false);
    manager.addAction(Sequence::create(DelayTime::create(1), MoveBy::create(1, {1, 0})),
                      survivor.get(), false);
  }
  manager.removeAllActions();
  EXPECT_TRUE(dying.expired());
  EXPECT_EQ(held->getTarget(), nullptr);  // stopped, not merely forgotten
  // The dying node found the manager already empty, and what it started runs as usual.
  EXPECT_EQ(countSeen, 0u);
  // The one action counted is the move begun in the destructor; the survivor's earlier sequence
  // went with the rest. If the clearing swept up additions made on the way, this would be 0.
  EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(survivor.get()), 1u);
  manager.update(1.0f / 60);
  EXPECT_EQ(survivor->getPositionX(), 5);
  EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(survivor.get()), 0u);
}

using Manager = ActionFixture;

// The first node got its action first, so its call-back fires before the second node is reached.
// Without the removal, "second" would be logged in the same frame; the two further frames show
// that nothing fires late.
TEST_F(Manager, RemovingEverythingFromACallBackRunsNothingMoreThatFrame) {
  Ptr<Node> later = addNode();
  ActionManager& manager = runner.director().getActionManager();
  node->runAction(mark("first", [&manager] { manager.removeAllActions(); }));
  later->runAction(Sequence::create(mark("second"), MoveBy::create(1, {60, 0})));
  frames(3);
  EXPECT_EQ(log, "1:first");
  EXPECT_EQ(later->getPositionX(), 0);
  EXPECT_EQ(later->getNumberOfRunningActions(), 0u);
}

// Thirty frames cover half of the move, and the 100 paused frames add nothing to it. After
// resuming, 29 frames reach frame 159, just short of the end, and the thirtieth fires the mark in
// frame 160 = 30 + 100 + 30.
TEST_F(Manager, PausedNodeKeepsItsPlaceInTime) {
  node->runAction(Sequence::create(MoveBy::create(1, {60, 0}), mark("end")));
  frames(30);
  node->pause();
  frames(100);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  node->resume();
  frames(29);
  EXPECT_EQ(log, "");
  frame();
  EXPECT_EQ(log, "160:end");
  EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(Manager, PauseAffectsOnlyThatNode) {
  Ptr<Node> other = addNode();
  node->runAction(MoveBy::create(1, {60, 0}));
  other->runAction(MoveBy::create(1, {60, 0}));
  other->pause();
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_EQ(other->getPositionX(), 0);
}

// An action can be started on a node outside the running scene, but its clock stands still. The
// first 30 frames do not count, so the full 60 are needed after joining.
TEST_F(Manager, NodeOffTheSceneWaitsUntilItJoins) {
  Ptr<Node> loose = Node::create();
  loose->runAction(MoveBy::create(1, {60, 0}));
  frames(30);
  EXPECT_EQ(loose->getPositionX(), 0);
  scene->addChild(loose);
  frames(60);
  EXPECT_EQ(loose->getPositionX(), 60);
}

TEST_F(Manager, TagsFindAndStopActions) {
  auto tagged = [](int tag) {
    Ptr<Action> a = MoveBy::create(1, {60, 0});
    a->setTag(tag);
    return a;
  };
  node->runAction(tagged(1));
  // The returned raw pointer identifies the first of the two actions with tag 2, which is the one
  // the lookup by tag must find.
  Action* second = node->runAction(tagged(2));
  node->runAction(tagged(2));
  node->runAction(tagged(3));
  EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
  EXPECT_EQ(node->getActionByTag(2), second);
  EXPECT_EQ(node->getActionByTag(9), nullptr);
  // Stopping by tag ends a single match, so one action with tag 2 is left, while
  // stopAllActionsByTag takes the rest. The count goes 4, 3, 2 and, once tag 3 is stopped, 1.
  node->stopActionByTag(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  EXPECT_NE(node->getActionByTag(2), nullptr);
  node->stopAllActionsByTag(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(node->getActionByTag(2), nullptr);
  node->stopAction(node->getActionByTag(3));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frames(60);
  EXPECT_EQ(node->getPositionX(), 60);  // only tag 1 moved it
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Manager, CleanupStopsActionsOfTheWholeSubtree) {
  Ptr<Node> child = Node::create();
  node->addChild(child);
  child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  std::weak_ptr<Node> watch = child;
  child.reset();
  // Leaving the parent cleans up the node and its descendants. The child is then held by its
  // parent alone, so it can die with it below; a repeating action left in the manager would keep
  // it alive.
  node->removeFromParent();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node.reset();  // nothing keeps the pair alive now
  EXPECT_TRUE(watch.expired());
}

TEST_F(Manager, ActionStoppedByHandLeavesTheManager) {
  Action* a = node->runAction(MoveBy::create(1, {60, 0}));
  // The action is stopped directly, not through its node or the manager. The check comes after a
  // frame, by which time the manager must have dropped it without moving the node.
  a->stop();
  frame();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node->getPositionX(), 0);
}

// Both delays run out in the long second frame, so the log shows the order of the targets. Node a
// was first in line but lost its place when its only action ended in frame 1, so its new action
// queues behind b. Had it kept its place, a2 would come before b.
TEST_F(Manager, TargetThatRanOutOfActionsGoesToTheBackOfTheLine) {
  Ptr<Node> a = addNode();
  Ptr<Node> b = addNode();
  a->runAction(mark("a1"));
  b->runAction(Sequence::create(DelayTime::create(0.1f), mark("b")));
  frame();  // a has no action left now
  a->runAction(Sequence::create(DelayTime::create(0.1f), mark("a2")));
  frame(0.1f);
  EXPECT_EQ(log, "1:a1 2:b 2:a2");
}

}  // namespace
}  // namespace qe::testing
