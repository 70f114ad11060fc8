// Node's schedule calls on the running engine: paused off the scene, removal from inside a
// call-back, cleanup.

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe {
namespace {

class NodeSchedule : public ::testing::Test {
 public:
  NodeSchedule() {
    runner.runWithScene(scene);
    scene->addChild(node);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runner.director().mainLoop(1.0f / 60);
  }

  HeadlessRunner runner;
  Ptr<Scene> scene = Scene::create();
  Ptr<Node> node = Node::create();
};

TEST_F(NodeSchedule, OnceAfterDelayThenGone) {
  int calls = 0;
  node->scheduleOnce([&](float) { ++calls; }, 0.5f, "once");
  EXPECT_TRUE(node->isScheduled("once"));
  frames(29);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(node->isScheduled("once"));
  frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(NodeSchedule, OffTheSceneNothingRunsUntilItJoins) {
  Ptr<Node> loose = Node::create();
  int calls = 0;
  loose->schedule([&](float) { ++calls; }, "tick");
  frames(5);
  EXPECT_EQ(calls, 0);
  scene->addChild(loose);
  frames(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(NodeSchedule, PauseAndResumeTheNode) {
  int calls = 0;
  node->schedule([&](float) { ++calls; }, "tick", 0.1f);
  frames(12);
  node->pause();
  frames(60);
  EXPECT_EQ(calls, 2);
  node->resume();
  frames(6);
  EXPECT_EQ(calls, 3);
}

TEST_F(NodeSchedule, RemovingItselfInsideItsCallbackIsSafe) {
  std::weak_ptr<Node> watch = node;
  Node* raw = node.get();
  int calls = 0;
  node->schedule(
      [&](float) {
        ++calls;
        raw->removeFromParent();  // cleanup unschedules this very call-back
        raw->setPosition(1, 2);   // the node is still alive here
      },
      "tick");
  node.reset();
  frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(NodeSchedule, DestroyedNodeLeavesNoCallbackBehind) {
  int calls = 0;
  node->schedule([&](float) { ++calls; }, "tick");
  node->removeFromParent(false);  // no cleanup
  node.reset();                   // the node dies; its destructor unschedules
  frames(3);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qe
