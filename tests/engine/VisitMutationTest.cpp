// Editing the tree while it is drawn or while it leaves the scene: a frame draws the nodes
// there were when it reached their parent, whatever a draw hook adds, removes or re-orders,
// and the next frame draws the tree as it now stands. ASan watches for freed nodes being used.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::test {
namespace {

// A node that writes its name to the log when drawn and then runs its hook (once).
struct Hooked : Node {
  Hooked() { setRedrawnEveryFrame(true); }  // its draw() logs and edits: it runs every frame
  std::string* log = nullptr;
  std::function<void()> hook;
  void draw(DrawContext&, const Affine&, Color4B) override {
    *log += getName();
    if (auto h = std::move(hook)) {
      hook = nullptr;
      h();
    }
  }
};

// A running scene holding a container "R", its child "P" (drawn before its own children) and
// P's children a b c d.
struct Tree {
  Tree() {
    runner.runWithScene(scene);
    root = make("R");
    parent = make("P");
    scene->addChild(root);
    root->addChild(parent);
    for (const char* name : {"a", "b", "c", "d"}) {
      auto k = make(name);
      parent->addChild(k);
    }
  }

  Ptr<Hooked> make(const std::string& name) {
    Ptr<Hooked> n(new Hooked());
    n->log = &log;
    n->setName(name);
    return n;
  }
  Hooked& kid(const char* name) { return *static_cast<Hooked*>(parent->getChildByName(name)); }

  // What one frame draws.
  std::string frame() {
    log.clear();
    runner.runFrames(1);
    return log;
  }

  HeadlessRunner runner;
  Ptr<Scene> scene = Scene::create();
  std::string log;
  Ptr<Hooked> root, parent;
};

TEST(VisitMutation, AFrameDrawsTheChildrenThereWereAndTheNextTheNewTree) {
  struct Case {
    const char* what;
    const char* editor;  // whose draw hook edits the tree
    std::function<void(Tree&)> edit;
    const char* thisFrame;
    const char* nextFrame;
  };
  const Case cases[] = {
      {"a child removes itself", "b", [](Tree& t) { t.kid("b").removeFromParent(); },
       "RPabcd", "RPacd"},
      {"a child removes a sibling not yet drawn", "a",
       [](Tree& t) { t.kid("c").removeFromParent(); }, "RPabcd", "RPabd"},
      {"a child removes one already drawn", "c",
       [](Tree& t) { t.kid("a").removeFromParent(); }, "RPabcd", "RPbcd"},
      {"a child adds a sibling", "a", [](Tree& t) { t.parent->addChild(t.make("e")); },
       "RPabcd", "RPabcde"},
      {"a childless node gives itself a child", "b",
       [](Tree& t) { t.kid("b").addChild(t.make("y")); }, "RPabcd", "RPabycd"},
      {"a child empties its parent", "b", [](Tree& t) { t.parent->removeAllChildren(); },
       "RPabcd", "RP"},
      {"a child re-orders its siblings", "a",
       [](Tree& t) {
         t.kid("a").setLocalZOrder(9);
         t.parent->getChildren();  // sorts them now, while the walk is on them
       },
       "RPabcd", "RPbcda"},
      {"a child removes its own parent", "b", [](Tree& t) { t.parent->removeFromParent(); },
       "RPabcd", "R"},
      // The parent draws before its children: its walk is already under way.
      {"the parent replaces its children", "P",
       [](Tree& t) {
         t.parent->removeAllChildren();
         t.parent->addChild(t.make("x"));
       },
       "RPabcd", "RPx"},
      {"a child moves a sibling to another parent", "a",
       [](Tree& t) {
         Ptr<Node> d = t.parent->getChildren().back();
         d->removeFromParent();
         t.root->addChild(d);
       },
       "RPabcd", "RPabcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    t.runner.runFrames(1);
    Hooked& editor = c.editor == std::string("P") ? *t.parent : t.kid(c.editor);
    editor.hook = [&t, &c] { c.edit(t); };
    EXPECT_EQ(t.frame(), c.thisFrame);
    EXPECT_EQ(t.frame(), c.nextFrame);
  }
}

// The walk stops reading a parent's children once it has called every shown one; it counts
// them as they are shown, hidden, added and removed. Each step edits the tree left by the one
// before, so a count gone stale on the way hides a child that should be drawn.
TEST(VisitMutation, HiddenChildrenStayCountedThroughEveryEdit) {
  Tree t;
  Ptr<Hooked> e = t.make("e");
  struct Step {
    const char* what;
    std::function<void()> edit;
    const char* frame;
  };
  const Step steps[] = {
      {"all shown", [] {}, "RPabcd"},
      {"the last hidden", [&] { t.kid("d").setVisible(false); }, "RPabc"},
      {"all but the last hidden", [&] {
         t.kid("a").setVisible(false);
         t.kid("b").setVisible(false);
         t.kid("c").setVisible(false);
         t.kid("d").setVisible(true);
       }, "RPd"},
      {"hidden twice, shown once", [&] {
         t.kid("d").setVisible(false);
         t.kid("d").setVisible(false);
         t.kid("d").setVisible(true);
       }, "RPd"},
      {"a hidden child removed", [&] { t.kid("a").removeFromParent(); }, "RPd"},
      {"a hidden child added, then shown", [&] {
         e->setVisible(false);
         t.parent->addChild(e);
         t.kid("b").setVisible(true);
       }, "RPbd"},
      {"the hidden one shown where it stands", [&] { e->setVisible(true); }, "RPbde"},
      {"a shown child moved to another parent", [&] {
         e->removeFromParent();
         t.root->addChild(e);
       }, "RPbde"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    EXPECT_EQ(t.frame(), step.frame);
  }
  // Every child removed at once, then a hidden one and a shown one added.
  t.parent->removeAllChildren();
  Ptr<Hooked> c = t.make("c");
  c->setVisible(false);
  t.parent->addChild(c);
  t.parent->addChild(t.make("x"));
  EXPECT_EQ(t.frame(), "RPxe");
  c->setVisible(true);
  EXPECT_EQ(t.frame(), "RPcxe");
}

// What a draw hook shows or hides among the children the walk has yet to reach shows in the
// same frame, even after the walk had called every child it counted.
TEST(VisitMutation, ADrawHookShowingOrHidingAChildNotYetReachedCountsAtOnce) {
  struct Case {
    const char* what;
    const char* editor;
    const char* hidden;  // hidden before the frame
    std::function<void(Tree&)> edit;
    const char* thisFrame;
  };
  const Case cases[] = {
      {"a child shows the last one", "c", "d", [](Tree& t) { t.kid("d").setVisible(true); },
       "RPabcd"},
      {"the parent shows a hidden child", "P", "ab",
       [](Tree& t) { t.kid("b").setVisible(true); }, "RPbcd"},
      {"a child hides one not yet drawn", "a", "",
       [](Tree& t) { t.kid("c").setVisible(false); }, "RPabd"},
      {"the last shown child shows one hidden after it", "b", "acd",
       [](Tree& t) { t.kid("c").setVisible(true); }, "RPbc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    for (const char* h = c.hidden; *h; ++h) t.kid(std::string(1, *h).c_str()).setVisible(false);
    t.runner.runFrames(1);
    Hooked& editor = c.editor == std::string("P") ? *t.parent : t.kid(c.editor);
    editor.hook = [&t, &c] { c.edit(t); };
    EXPECT_EQ(t.frame(), c.thisFrame);
  }
}

// A z-order changed by a draw hook decides at once on which side of the parent a child not
// yet reached is drawn; the list is re-sorted for the next frame.
TEST(VisitMutation, AZOrderChangedOnTheWayCountsForTheChildrenNotYetReached) {
  struct Case {
    const char* what;
    const char* editor;
    std::function<void(Tree&)> edit;
    const char* thisFrame;
    const char* nextFrame;
  };
  const Case cases[] = {
      {"a child behind moves the next one in front", "a",
       [](Tree& t) { t.kid("b").setLocalZOrder(1); }, "RaPbcd", "RaPcdb"},
      {"the parent moves a child behind it", "P",
       [](Tree& t) { t.kid("c").setLocalZOrder(-1); }, "RabPcd", "RabcPd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    t.kid("a").setLocalZOrder(-1);
    t.kid("b").setLocalZOrder(-1);
    EXPECT_EQ(t.frame(), "RabPcd");
    Hooked& editor = c.editor == std::string("P") ? *t.parent : t.kid(c.editor);
    editor.hook = [&t, &c] { c.edit(t); };
    EXPECT_EQ(t.frame(), c.thisFrame);
    EXPECT_EQ(t.frame(), c.nextFrame);
  }
}

TEST(VisitMutation, ChildrenBehindTheParentAndNestedWalksSurviveEdits) {
  Tree t;
  // "z" draws behind the parent; while the parent's walk is on it, a grandchild of "z" edits
  // both the walk above it (its grandparent's children) and its own parent's.
  auto z = t.make("z");
  t.parent->addChild(z, -1);
  auto g = t.make("g");
  auto h = t.make("h");
  z->addChild(g);
  z->addChild(h);
  g->hook = [&t, z = z.get(), h = h.get()] {
    t.parent->removeChildByName("c");
    t.parent->addChild(t.make("e"), -2);
    z->removeChild(h);
  };
  h.reset();  // only the tree holds "h" now
  EXPECT_EQ(t.frame(), "RzghPabcd");
  EXPECT_EQ(t.frame(), "RezgPabd");
}

TEST(VisitMutation, LeavingTheSceneWhileAChildRemovesItsSiblings) {
  Tree t;
  // A child that removes its siblings as it leaves: every child still leaves and is cleaned up.
  struct Leaver : Node {
    Node* parentNode = nullptr;
    void onExit() override {
      parentNode->removeChildByName("c");
      parentNode->removeChildByName("a");
      Node::onExit();
    }
  };
  Ptr<Leaver> leaver(new Leaver());
  leaver->parentNode = t.parent.get();
  t.parent->addChild(leaver, 0, "L");
  std::vector<Ptr<Node>> held(t.parent->getChildren().begin(), t.parent->getChildren().end());
  for (const auto& k : held) k->schedule([](float) {}, "tick");
  t.root->removeFromParent();
  std::string left;
  for (const auto& k : t.parent->getChildren()) left += k->getName();
  EXPECT_EQ(left, "bdL");
  for (const auto& k : held) {
    SCOPED_TRACE(k->getName());
    EXPECT_FALSE(k->isRunning());
    EXPECT_FALSE(k->isScheduled("tick"));
  }
}

}  // namespace
}  // namespace qe::test
