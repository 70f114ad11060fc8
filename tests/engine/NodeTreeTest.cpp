// The node tree: drawing order, tags and names, removal (also from inside call-backs) and what
// cleanup stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

using NodeTree = EngineTest;

// Joins the names in the order getChildren gives them, so one-letter names turn a whole child list
// into one string. No frame is run, so the list must already be sorted when it is read.
std::string order(const Node& parent) {
  std::string s;
  for (const auto& c : parent.getChildren()) s += c->getName();
  return s;
}

Ptr<Node> named(const char* name) {
  auto n = Node::create();
  n->setName(name);
  return n;
}

TEST_F(NodeTree, ChildrenDrawByZOrderThenInsertion) {
  auto root = Node::create();
  root->addChild(named("a"), 2);
  root->addChild(named("b"), -1);
  root->addChild(named("c"), 2);
  root->addChild(named("d"), 0);
  root->addChild(named("e"), -1);
  // b and e share -1 and keep their insertion order, d follows at 0, then a and c at 2.
  EXPECT_EQ(order(*root), "beda" "c");

  // Changing a z-order puts the node last among its new peers.
  root->getChildByName("a")->setLocalZOrder(2);
  // a already had z-order 2, yet setting it again still moves it behind c.
  EXPECT_EQ(order(*root), "bedca");
  root->getChildByName("d")->setLocalZOrder(5);
  EXPECT_EQ(order(*root), "becad");

  // Once in order, a child added last among its peers keeps it so; one added behind the last
  // child is put in its place.
  root->addChild(named("f"), 5);
  EXPECT_EQ(order(*root), "becadf");
  root->addChild(named("g"), 2);
  // g joins a z-order that is not the highest: it goes behind a, the last at 2, and before d and f
  // at 5.
  EXPECT_EQ(order(*root), "becagdf");
  root->addChild(named("h"), -1);
  root->addChild(named("i"), 9);
  EXPECT_EQ(order(*root), "behcagdfi");
  root->removeChildByName("i");
  root->addChild(named("j"), 5);
  // With i (9) gone, f at 5 is the last child again, so j at 5 belongs at the very end.
  EXPECT_EQ(order(*root), "behcagdfj");
}

TEST_F(NodeTree, NegativeZOrderDrawsBehindTheParent) {
  struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    // Logs the name instead of drawing, so the log holds the order in which the nodes' draw calls
    // come during a real frame.
    void draw(DrawContext&, const Affine&, Color4B) override { log->push_back(getName()); }
  };
  std::vector<std::string> log;
  auto make = [&](const char* name) {
    Ptr<Recorder> r(new Recorder());
    r->log = &log;
    r->setName(name);
    return r;
  };
  auto parent = make("parent");
  parent->addChild(make("front"), 1);
  parent->addChild(make("back"), -1);
  parent->addChild(make("same"), 0);
  scene->addChild(parent);
  runner.runFrames(1);
  // Only a z-order below zero goes behind the parent: "same" at 0 is drawn after it.
  EXPECT_EQ(log, (std::vector<std::string>{"back", "parent", "same", "front"}));
}

TEST_F(NodeTree, TagsNamesAndRemoval) {
  auto root = Node::create();
  auto a = named("a");
  root->addChild(a, 0, 7);
  // A string_view as the third argument sets the name, replacing the "b" it was made with; an int
  // there sets the tag, as for a.
  root->addChild(named("b"), 0, std::string_view("bee"));
  EXPECT_EQ(root->getChildByTag(7), a.get());
  EXPECT_EQ(root->getChildByName("bee")->getName(), "bee");
  EXPECT_EQ(root->getChildByTag(8), nullptr);
  // "bee" was never given a tag, and a search for kInvalidTag must not return it.
  EXPECT_EQ(root->getChildByTag(Node::kInvalidTag), nullptr);

  // The local Ptr keeps a alive after its removal, so its parent can still be asked for and it can
  // be added again below.
  root->removeChildByTag(7);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(root->getChildrenCount(), 1u);
  root->removeChildByName("bee");
  EXPECT_EQ(root->getChildrenCount(), 0u);

  // A node has one parent: adding it twice changes nothing.
  auto other = Node::create();
  root->addChild(a);
  other->addChild(a);
  EXPECT_EQ(a->getParent(), root.get());
  EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTree, RunningFollowsTheScene) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  EXPECT_FALSE(child->isRunning());
  scene->addChild(parent);
  // The child was attached before its parent joined the scene, so entering has to reach the whole
  // subtree, and leaving likewise.
  EXPECT_TRUE(child->isRunning());
  EXPECT_EQ(child->getScene(), scene.get());
  parent->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(child->getScene(), nullptr);
}

TEST_F(NodeTree, RemovingItselfFromItsOwnScheduleIsSafe) {
  int calls = 0;
  {
    auto n = Node::create();
    scene->addChild(n);
    // The call-back captures a plain pointer because a Ptr would own the node and keep it alive,
    // and the removal would no longer drop the last owner.
    Node* raw = n.get();
    n->schedule(
        [raw, &calls](float) {
          ++calls;
          raw->removeFromParent();  // the last owner lets go here
          raw->setPosition(1, 2);   // still alive until the call-back returns
        },
        "bye");
  }
  // Two frames more than the one call needs: a schedule that outlived its node would raise the
  // count.
  runner.runFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTree, RemovingSiblingsAndParentFromAnActionCallbackIsSafe) {
  auto parent = Node::create();
  scene->addChild(parent);
  std::vector<Node*> kids;
  for (int i = 0; i < 4; ++i) {
    auto k = Node::create();
    parent->addChild(k);
    kids.push_back(k.get());
  }
  int laterCalls = 0;
  kids[3]->runAction(CallFunc::create([&laterCalls] { ++laterCalls; }));
  kids[0]->runAction(CallFunc::create([parent = parent.get()] { parent->removeFromParent(); }));
  // Leaves the scene as the parent's owner, so the call-back's removal can free the whole subtree
  // while actions are being run. The pointers in kids must not be used after the frames.
  parent.reset();
  runner.runFrames(2);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // kids[3] was cleaned up with its parent; whether its call-back ran before depends on order,
  // but it never runs twice and nothing touches freed memory (ASan watches).
  EXPECT_LE(laterCalls, 1);
}

TEST_F(NodeTree, CleanupStopsActionsSchedulesAndListeners) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int ticks = 0;
  child->schedule([&ticks](float) { ++ticks; }, "tick");
  child->runAction(MoveBy::create(1, {100, 0}));
  auto listener = EventListenerTouchOneByOne::create();
  runner.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                child.get());
  runner.runFrames(1);
  EXPECT_EQ(ticks, 1);

  // Only the parent is removed, while the schedule, action and listener all belong to the child:
  // cleanup has to go down the tree. The local Ptrs keep child and listener alive for the checks.
  parent->removeFromParent();  // cleanup by default
  EXPECT_FALSE(child->isScheduled("tick"));
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(listener->isRegistered());
  runner.runFrames(2);
  EXPECT_EQ(ticks, 1);
}

TEST_F(NodeTree, RemovalWithoutCleanupPausesAndReaddingResumes) {
  auto n = Node::create();
  scene->addChild(n);
  int ticks = 0;
  n->schedule([&ticks](float) { ++ticks; }, "tick");
  runner.runFrames(1);
  // Passing false skips cleanup, so the schedule stays registered and merely stops being called
  // until the node is back on a scene.
  n->removeFromParent(false);
  runner.runFrames(2);
  EXPECT_EQ(ticks, 1);  // off the scene nothing runs
  EXPECT_TRUE(n->isScheduled("tick"));
  scene->addChild(n);
  runner.runFrames(2);
  // One tick before the removal, none in the two frames off the scene and two after the return
  // make 3; missed frames are not made up.
  EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTree, PauseStopsOnlyThisNode) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int parentTicks = 0, childTicks = 0;
  parent->schedule([&](float) { ++parentTicks; }, "p");
  child->schedule([&](float) { ++childTicks; }, "c");
  // The child is not paused along with its parent and ticks in both frames.
  parent->pause();
  runner.runFrames(2);
  EXPECT_EQ(parentTicks, 0);
  EXPECT_EQ(childTicks, 2);
  parent->resume();
  runner.runFrames(1);
  // The two frames spent paused are not caught up: one frame after resume gives one tick, not
  // three.
  EXPECT_EQ(parentTicks, 1);
}

TEST_F(NodeTree, ADestroyedParentLeavesChildrenOrphaned) {
  auto child = Node::create();
  {
    auto parent = Node::create();
    parent->addChild(child);
  }
  // The child outlives its parent through the local Ptr, so the dying parent must clear the link,
  // or getParent would return a destroyed node.
  EXPECT_EQ(child->getParent(), nullptr);
}

}  // namespace
}  // namespace qe::test
