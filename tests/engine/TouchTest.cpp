// Touch dispatch: who hears a finger, in which order, and when nobody does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

// Listeners made by listen() append to one shared log, so a test reads both who heard a finger and
// in what order from a single comparison. Tests that need more than names and phases build their
// own listener.
class Touches : public EngineTest {
 protected:
  EventDispatcher& dispatcher() { return runner.director().getEventDispatcher(); }

  // A listener on `node` that logs "<name>:<phase>" and claims when `claims` is set.
  Ptr<EventListenerTouchOneByOne> listen(Node* node, const std::string& name, bool claims = true,
                                         bool swallow = false) {
    auto l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // The answer depends on `claims` alone and never on where the finger is. The logs therefore
    // show the dispatcher's rules, not hit testing, and the positions used in most tests do not
    // matter.
    l->onTouchBegan = [this, name, claims](Touch*, Event*) {
      log.push_back(name + ":began");
      return claims;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
    dispatcher().addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }

  // The returned pointer owns nothing: the parent holds the node. It is good only until the node
  // is removed, unless the test keeps a Ptr of its own.
  Node* add(Node* parent, int z = 0) {
    auto n = box(0, 0, 100, 100);
    parent->addChild(n, z);
    return n.get();
  }

  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

TEST_F(Touches, TopMostDrawnHearsFirst) {
  Node* low = add(scene.get(), 1);
  Node* high = add(scene.get(), 2);
  Node* lowChild = add(low, 0);  // drawn after low, before high
  Node* behind = add(high, -1);  // drawn before high itself
  listen(low, "low");
  listen(high, "high");
  listen(lowChild, "lowChild");
  listen(behind, "behind");
  listen(scene.get(), "scene");
  runner.touchDown({10, 10});
  // The drawing order is scene, low, lowChild, behind, high, and the finger visits it backwards. A
  // child with negative z is drawn before its parent and so hears after it, as "behind" does here.
  EXPECT_EQ(log, (Log{"high:began", "behind:began", "lowChild:began", "low:began",
                      "scene:began"}));
}

TEST_F(Touches, ANodesListenersAreRemovedTogetherAndOneByOne) {
  Node* two = add(scene.get());
  Node* other = add(scene.get());
  auto first = listen(two, "first");
  listen(two, "second");
  listen(other, "other");
  dispatcher().removeEventListener(first.get());
  dispatcher().removeEventListener(first.get());  // no longer there: nothing changes
  runner.touchDown({10, 10});
  EXPECT_EQ(log, (Log{"other:began", "second:began"}));
  // The finger is lifted before the listeners change, so the second touchDown starts a fresh
  // touch. The log is cleared afterwards to drop the entries of this release.
  runner.touchUp({10, 10});
  log.clear();
  dispatcher().removeEventListenersForTarget(two, false);
  // Removing a second time finds nothing and must leave the other node's listener alone, which is
  // the one still counted below.
  dispatcher().removeEventListenersForTarget(two, false);
  EXPECT_EQ(dispatcher().getListenerCount(), 1u);
  listen(two, "again");  // a node whose listeners all went may listen again
  runner.touchDown({10, 10});
  EXPECT_EQ(log, (Log{"other:began", "again:began"}));
}

TEST_F(Touches, OnlyClaimersHearTheRestAndASwallowerStopsTheQueue) {
  Node* a = add(scene.get(), 3);
  Node* b = add(scene.get(), 2);
  Node* c = add(scene.get(), 1);
  listen(a, "a", /*claims=*/false);
  listen(b, "b", true, /*swallow=*/true);
  listen(c, "c");
  runner.stroke({10, 10}, {20, 20}, 1);
  // "a" is on top but declines, so it hears nothing after began. "b" claims and swallows, so "c"
  // below it does not even hear began. One step in the stroke gives one moved entry.
  EXPECT_EQ(log, (Log{"a:began", "b:began", "b:moved", "b:ended"}));
}

TEST_F(Touches, WithoutSwallowingEveryClaimerHearsTheFinger) {
  listen(add(scene.get(), 2), "a");
  listen(add(scene.get(), 1), "b");
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"a:began", "b:began", "a:ended", "b:ended"}));
  // Once the finger is up the dispatcher must have dropped the touch, even though two listeners
  // had claimed it.
  EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(Touches, TouchCarriesDesignLocations) {
  auto l = EventListenerTouchOneByOne::create();
  std::vector<Vec2> seen;
  l->onTouchBegan = [&](Touch* t, Event*) {
    seen.push_back(t->getLocation());
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) {
    seen.push_back(t->getPreviousLocation());
    seen.push_back(t->getDelta());
  };
  l->onTouchEnded = [&](Touch* t, Event*) {
    seen.push_back(t->getStartLocation());
    seen.push_back(t->getLocation());
  };
  dispatcher().addEventListenerWithSceneGraphPriority(l, scene.get());
  runner.touchDown({100, 1800});
  runner.touchMove({130, 1700});
  runner.touchUp({140, 1690});
  // In order: the location at began; at moved the previous location and the delta, 130 - 100 = 30
  // and 1700 - 1800 = -100; at ended the start, which the move did not change, and the final
  // location.
  EXPECT_EQ(seen, (std::vector<Vec2>{{100, 1800}, {100, 1800}, {30, -100}, {100, 1800}, {140, 1690}}));
}

TEST_F(Touches, InvisibleAndDetachedNodesHearNothing) {
  Node* hidden = add(scene.get());
  Node* hiddenParent = add(scene.get());
  Node* child = add(hiddenParent);
  // The test's own Ptr keeps this node alive, so its listener is silent for being outside the
  // scene and not because the node is gone.
  auto detached = box(0, 0, 100, 100);
  listen(hidden, "hidden");
  listen(child, "child");
  listen(detached.get(), "detached");
  hidden->setVisible(false);
  hiddenParent->setVisible(false);
  runner.tap({10, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(Touches, PausedListenersRecursivelyAndBack) {
  Node* parent = add(scene.get(), 1);
  Node* child = add(parent);
  Node* other = add(scene.get(), 0);
  listen(parent, "parent");
  listen(child, "child");
  listen(other, "other");

  // Without the recursive flag only the parent's own listener is paused. The child still hears,
  // and before "other", because its parent has the higher z.
  dispatcher().pauseEventListenersForTarget(parent, false);
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"child:began", "other:began", "child:ended", "other:ended"}));

  log.clear();
  dispatcher().pauseEventListenersForTarget(parent, true);
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"other:began", "other:ended"}));

  log.clear();
  // The parent has been paused twice by now, yet one resume brings it back: pauses are not
  // counted. Three listeners with began and ended each make the six entries.
  dispatcher().resumeEventListenersForTarget(parent, true);
  runner.tap({10, 10});
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(Touches, NodePauseSilencesItsListeners) {
  Node* n = add(scene.get());
  listen(n, "n");
  n->pause();
  runner.tap({10, 10});
  EXPECT_TRUE(log.empty());
  n->resume();
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"n:began", "n:ended"}));
}

TEST_F(Touches, APausedListenerStaysPausedWhenItsNodeLeavesAndReturns) {
  auto n = box(0, 0, 100, 100);
  scene->addChild(n);
  listen(n.get(), "n");
  dispatcher().pauseEventListenersForTarget(n.get());
  // With false the node keeps its listener while off the scene. Adding it again must not undo the
  // pause; only an explicit resume does.
  n->removeFromParent(false);
  scene->addChild(n);
  runner.tap({10, 10});
  EXPECT_TRUE(log.empty());
  dispatcher().resumeEventListenersForTarget(n.get());
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"n:began", "n:ended"}));
}

TEST_F(Touches, SceneWidePauseStopsEverything) {
  listen(add(scene.get()), "n");
  dispatcher().pauseTouchInput();
  runner.tap({10, 10});
  EXPECT_TRUE(log.empty());
  dispatcher().resumeTouchInput();
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"n:began", "n:ended"}));
}

TEST_F(Touches, AListenerThatStopsHearingMidTouchIsCancelledOnce) {
  Node* n = add(scene.get());
  listen(n, "n");
  runner.touchDown({10, 10});
  dispatcher().pauseEventListenersForTarget(n);
  runner.touchMove({20, 20});
  runner.touchUp({20, 20});
  // The move and the release that follow the pause add nothing: the claimer gets one cancelled in
  // place of the rest of the touch, so it can clean up exactly once.
  EXPECT_EQ(log, (Log{"n:began", "n:cancelled"}));
}

TEST_F(Touches, AClaimerTakenOffTheSceneMidTouchIsCancelledOnce) {
  auto n = box(0, 0, 100, 100);
  scene->addChild(n);
  listen(n.get(), "n");
  runner.touchDown({10, 10});
  n->removeFromParent(false);  // its listener stays
  runner.touchMove({20, 20});
  runner.touchUp({20, 20});
  EXPECT_EQ(log, (Log{"n:began", "n:cancelled"}));
}

TEST_F(Touches, AClaimerHiddenMidTouchStillHearsTheEnd) {
  Node* n = add(scene.get());
  listen(n, "n");
  runner.touchDown({10, 10});
  // Visibility decides who hears a new finger, not who keeps one already claimed. Unlike pausing
  // or leaving the scene, hiding does not cancel, and the claimer gets its normal end.
  n->setVisible(false);
  runner.touchUp({20, 20});
  EXPECT_EQ(log, (Log{"n:began", "n:ended"}));
}

TEST_F(Touches, RemovedNodesLoseTheirListeners) {
  Node* n = add(scene.get());
  auto l = listen(n, "n");
  const auto before = dispatcher().getListenerCount();
  // Called without an argument this also takes the listeners away, unlike removeFromParent(false).
  // The test's Ptr to the listener keeps it alive so that it can still be asked whether it is
  // registered.
  n->removeFromParent();
  EXPECT_FALSE(l->isRegistered());
  EXPECT_EQ(dispatcher().getListenerCount(), before - 1);
  runner.tap({10, 10});
  EXPECT_TRUE(log.empty());
}

TEST_F(Touches, ACallbackMayRemoveItsOwnNodeAndOthers) {
  Node* top = add(scene.get(), 2);
  Node* below = add(scene.get(), 1);
  auto l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) {
    top->removeFromParent();
    // This node's listener is next in line for the same finger. Removing it in the middle of the
    // dispatch must keep it from being called, although it was registered when the finger went
    // down.
    below->removeFromParent();
    log.push_back("top:began");
    return true;
  };
  dispatcher().addEventListenerWithSceneGraphPriority(l, top);
  listen(below, "below");
  runner.tap({10, 10});
  EXPECT_EQ(log, (Log{"top:began"}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Touches, ANodeRemovedByItsOwnCallbackLivesUntilTheCallbackReturns) {
  // The scene holds the only reference; ASan would see the read after removal as a use of
  // freed memory if the dispatcher let the node go at once.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Node* n = add(scene.get());
    n->setTag(7);
    auto l = EventListenerTouchOneByOne::create();
    // Starts at a value other than the tag, so a 7 at the end proves that the callback ran and
    // read the node after its removal.
    int seenTag = 0;
    auto removeAndRead = [&, phase](TouchPhase now) {
      // One tap passes through both phases; only the phase chosen for this round removes the node,
      // so removal is tried once during began and once during ended.
      if (now != phase) return;
      n->removeFromParent();
      seenTag = n->getTag();
    };
    l->onTouchBegan = [&](Touch*, Event*) {
      removeAndRead(TouchPhase::Began);
      return true;
    };
    l->onTouchEnded = [&](Touch*, Event*) { removeAndRead(TouchPhase::Ended); };
    dispatcher().addEventListenerWithSceneGraphPriority(l, n);
    runner.tap({10, 10});
    EXPECT_EQ(seenTag, 7);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
  }
}

TEST_F(Touches, TwoFingersAreTrackedApart) {
  auto l = EventListenerTouchOneByOne::create();
  std::vector<int> ended;
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchEnded = [&](Touch* t, Event*) { ended.push_back(t->getID()); };
  dispatcher().addEventListenerWithSceneGraphPriority(l, scene.get());
  runner.touchDown({10, 10}, 1);
  runner.touchDown({50, 50}, 2);
  runner.touchUp({50, 50}, 2);
  runner.touchUp({10, 10}, 1);
  // The fingers are lifted in the opposite order to how they went down, so mixing up the two ids
  // would show in this list.
  EXPECT_EQ(ended, (std::vector<int>{2, 1}));
}

// The dispatcher places listener nodes by their paths from the scene, not by a walk over the
// drawn tree: the order must follow re-ordering, re-parenting and hiding between two fingers.
TEST_F(Touches, TheOrderFollowsTheTreeAsItChangesBetweenFingers) {
  Node* a = add(scene.get(), 0);
  Node* b = add(scene.get(), 0);
  Node* aChild = add(a, 0);
  // None of the three claims, so every log holds began entries only and no swallowing cuts the
  // queue short.
  listen(a, "a", false);
  listen(b, "b", false);
  listen(aChild, "aChild", false);
  const auto fingerHears = [this] {
    log.clear();
    runner.tap({10, 10});
    return log;
  };
  // a and b have equal z, so the one added later is drawn later and hears first. aChild is drawn
  // right after a, hence before it in the log.
  EXPECT_EQ(fingerHears(), (Log{"b:began", "aChild:began", "a:began"}));
  a->setLocalZOrder(0);  // re-ordering puts it last among its peers
  EXPECT_EQ(fingerHears(), (Log{"aChild:began", "a:began", "b:began"}));
  aChild->setLocalZOrder(-1);  // now drawn before its parent
  EXPECT_EQ(fingerHears(), (Log{"a:began", "aChild:began", "b:began"}));
  a->setVisible(false);
  EXPECT_EQ(fingerHears(), (Log{"b:began"}));
  a->setVisible(true);
  // The parent's reference goes when the child is removed, so this one keeps it alive until b
  // takes it in.
  const Ptr<Node> keep = aChild->shared_from_this();
  aChild->removeFromParent(false);  // kept with its listener, moved on top of b, below a
  b->addChild(keep, 5);
  // The child's z of 5 counts only among the children of b. The drawing order is b, aChild, a, so
  // a still hears first until b itself is raised to 1.
  EXPECT_EQ(fingerHears(), (Log{"a:began", "aChild:began", "b:began"}));
  b->setLocalZOrder(1);
  EXPECT_EQ(fingerHears(), (Log{"aChild:began", "b:began", "a:began"}));
}

// The key of every node, sorted, gives the drawing walk's order, hidden nodes left out.
TEST_F(Touches, DrawingOrderKeysSortNodesAsTheDrawingWalkVisitsThem) {
  Node* root = scene.get();
  std::vector<Node*> all{root};
  // Children of every sign of z-order, ties among them, a few levels deep.
  const int zs[] = {0, -2, 3, -2, 0, 1, -1, 3};
  for (int level = 0; level < 3; ++level) {
    // A copy, because `all` grows inside the loop and each level should add children only to the
    // nodes that existed when it began.
    const std::vector<Node*> parents = all;
    // The limit is checked once per parent, so the last one still gets all three children. The
    // tree goes from 1 to 4 to 16 nodes and stops at 61.
    for (std::size_t i = 0; i < parents.size() && all.size() < 60; ++i) {
      for (int k = 0; k < 3; ++k) {
        auto child = Node::create();
        parents[i]->addChild(child, zs[(i + k + static_cast<std::size_t>(level)) % 8]);
        all.push_back(child.get());
      }
    }
  }
  all[5]->setLocalZOrder(-3);
  // It already has z 0, but setting it again moves it behind its equals: all[20], a sibling with
  // the same z that was added later, is now drawn before it.
  all[9]->setLocalZOrder(0);
  all[14]->setVisible(false);  // it and its subtree are not walked

  std::vector<Node*> walked;
  forEachVisibleInDrawingOrder(root, [&](Node* n) { walked.push_back(n); });
  // Hiding all[14] leaves out that node and its three children, so 57 of 61 are walked. The bound
  // keeps the comparisons below from passing on an empty or very short walk.
  ASSERT_GT(walked.size(), 40u);
  std::vector<std::vector<DrawingOrderStep>> keyOf;
  for (Node* n : walked) {
    keyOf.emplace_back();
    appendDrawingOrderKey(*n, keyOf.back());
  }
  for (std::size_t i = 0; i + 1 < walked.size(); ++i) {
    // Every pair is compared, not only neighbours, so the keys must be strictly ordered
    // throughout; two equal keys would fail as well.
    for (std::size_t j = i + 1; j < walked.size(); ++j) {
      EXPECT_TRUE(keyOf[i] < keyOf[j]) << "walked " << i << " before " << j;
    }
  }
}

}  // namespace
}  // namespace qe::test
