// Design resolution policies, the frame loop's order and the application's hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessRunner.h"

namespace qe::test {
namespace {

// One frame and design size with the expected result: scale is frame pixels per design unit, while
// visible and origin are in design units.
struct PolicyCase {
  Size frame;
  Size design;
  ResolutionPolicy policy;
  float scale;
  Size visible;
  Vec2 origin;
};

TEST(DesignResolution, VisibleAreaPerPolicy) {
  // Show-all takes the smaller of the two side ratios, fill-and-crop the larger. In the last row
  // these are 1080 / 480 = 2.25 and 1920 / 320 = 6, so the scale is 6, the visible width 1080 / 6
  // = 180 and the origin (480 - 180) / 2 = 150.
  const PolicyCase cases[] = {
      // Same shape: nothing is cut, nothing is added.
      {{1080, 1920}, {1080, 1920}, ResolutionPolicy::ShowAll, 1, {1080, 1920}, {0, 0}},
      {{540, 960}, {1080, 1920}, ResolutionPolicy::FillAndCrop, 0.5f, {1080, 1920}, {0, 0}},
      // A taller frame: show-all adds bars above and below, fill-and-crop cuts the sides.
      {{1080, 2340}, {1080, 1920}, ResolutionPolicy::ShowAll, 1, {1080, 1920}, {0, 0}},
      {{1080, 2340}, {1080, 1920}, ResolutionPolicy::FillAndCrop, 2340.0f / 1920,
       {1080 * 1920.0f / 2340, 1920}, {(1080 - 1080 * 1920.0f / 2340) / 2, 0}},
      // A wider frame: fill-and-crop cuts the top and bottom.
      {{1536, 2048}, {1080, 1920}, ResolutionPolicy::ShowAll, 2048.0f / 1920, {1080, 1920}, {0, 0}},
      {{1536, 2048}, {1080, 1920}, ResolutionPolicy::FillAndCrop, 1536.0f / 1080,
       {1080, 2048 * 1080.0f / 1536}, {0, (1920 - 2048 * 1080.0f / 1536) / 2}},
      // The provisional landscape resolution on a portrait frame.
      {{1080, 1920}, {480, 320}, ResolutionPolicy::FillAndCrop, 6, {180, 320}, {150, 0}},
  };
  for (const PolicyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " policy "
                                    << static_cast<int>(c.policy));
    HeadlessBackend::Config config;
    config.frameSize = c.frame;
    // The frame size is part of the backend's configuration, so every case needs a runner of its
    // own.
    HeadlessRunner runner(config);
    Director& d = runner.director();
    d.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_EQ(d.getWinSize(), c.design);
    EXPECT_NEAR(d.getDesignScale(), c.scale, 1e-4f);
    EXPECT_NEAR(d.getVisibleSize().width, c.visible.width, 1e-2f);
    EXPECT_NEAR(d.getVisibleSize().height, c.visible.height, 1e-2f);
    EXPECT_NEAR(d.getVisibleOrigin().x, c.origin.x, 1e-2f);
    EXPECT_NEAR(d.getVisibleOrigin().y, c.origin.y, 1e-2f);
    // The visible area's corners are the frame's corners.
    const Vec2 bottomLeft = d.frameToDesign({0, c.frame.height});
    const Vec2 topRight = d.frameToDesign({c.frame.width, 0});
    // Under show-all, bars may lie between the frame's corners and the visible area, so the
    // corners need not match there.
    if (c.policy == ResolutionPolicy::FillAndCrop) {
      EXPECT_NEAR(bottomLeft.x, c.origin.x, 1e-2f);
      EXPECT_NEAR(bottomLeft.y, c.origin.y, 1e-2f);
      EXPECT_NEAR(topRight.x, c.origin.x + c.visible.width, 1e-2f);
      EXPECT_NEAR(topRight.y, c.origin.y + c.visible.height, 1e-2f);
    }
    // The two conversions must undo each other under both policies, bars included.
    const Vec2 back = d.frameToDesign(d.designToFrame({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-2f);
    EXPECT_NEAR(back.y, 456, 1e-2f);
  }
}

// The frame's origin is its top-left corner and the design's its bottom-left, so frame y 0 becomes
// design y 1920.
TEST(DesignResolution, FramePointsHaveYDownDesignPointsYUp) {
  HeadlessRunner runner;  // 1080 x 1920
  runner.director().setDesignResolutionSize(1080, 1920, ResolutionPolicy::ShowAll);
  EXPECT_EQ(runner.director().frameToDesign({0, 0}), Vec2(0, 1920));
  EXPECT_EQ(runner.director().frameToDesign({1080, 1920}), Vec2(1080, 0));
}

// Records the order of the steps of one frame.
struct Probe : Node {
  // Borrowed from the test and used without a null check, so it must be set before the first frame
  // that updates or draws the probe.
  std::vector<std::string>* log = nullptr;
  void update(float) override { log->push_back("update"); }
  void draw(DrawContext&, const Affine&, Color4B) override { log->push_back("draw"); }
};

TEST(FrameLoop, TouchesThenSchedulesThenActionsThenDrawing) {
  HeadlessRunner runner;
  auto scene = Scene::create();
  runner.runWithScene(scene);
  std::vector<std::string> log;
  Ptr<Probe> probe(new Probe());
  probe->log = &log;
  probe->setContentSize({100, 100});
  scene->addChild(probe);
  probe->scheduleUpdate();
  probe->runAction(CallFunc::create([&log] { log.push_back("action"); }));
  auto listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&log](Touch*, Event*) {
    log.push_back("touch");
    return true;
  };
  runner.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                probe.get());
  // The touch runs the frame that delivers it. No frame has run since the probe was added, so the
  // log holds the steps of exactly one frame, in order.
  runner.touchDown({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"touch", "update", "action", "draw"}));
}

TEST(FrameLoop, StoppedAnimationRunsNothingAndCountsNoFrames) {
  HeadlessRunner runner;
  auto scene = Scene::create();
  runner.runWithScene(scene);
  int ticks = 0;
  // Scheduled without an interval, the callback runs once per frame, which lets ticks stand for
  // frames that really ran.
  scene->schedule([&ticks](float) { ++ticks; }, "t");
  runner.runFrames(2);
  runner.director().stopAnimation();
  runner.runFrames(5);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(runner.director().getTotalFrames(), 2u);
  runner.director().startAnimation();
  runner.runFrames(1);
  EXPECT_EQ(ticks, 3);
  // Two frames before the stop and one after make 3 / 60 s; the five requested while stopped add
  // no time.
  EXPECT_NEAR(runner.director().getTotalTime(), 3.0 / 60, 1e-6);
}

// The background hooks stop and start the director's animation themselves, so a test can see from
// the director's state, as well as from the log, that they were called.
struct App : Application {
  std::vector<std::string> log;
  bool applicationDidFinishLaunching() override {
    log.push_back("launch");
    Director::getInstance()->runWithScene(Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    log.push_back("background");
    Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    log.push_back("foreground");
    Director::getInstance()->startAnimation();
  }
};

TEST(FrameLoop, BackendEventsReachTheApplicationHooks) {
  HeadlessRunner runner;
  App app;
  ASSERT_TRUE(runner.launch(app));
  runner.runFrames(1);
  runner.enterBackground();
  EXPECT_FALSE(runner.director().isAnimationRunning());
  runner.enterForeground();
  EXPECT_TRUE(runner.director().isAnimationRunning());
  EXPECT_EQ(app.log, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST(FrameLoop, RunReturnsOnQuit) {
  HeadlessRunner runner;
  int frames = 0;
  // Quit arrives with the third poll; that frame still runs.
  struct Quitter : Node {
    int* frames = nullptr;
    HeadlessBackend* backend = nullptr;
    void update(float) override {
      // The test for equality queues the quit once, during the second frame. The third frame's
      // poll picks it up and that frame still completes, which gives the count of 3.
      if (++*frames == 2) backend->queueAppEvent(AppEvent::Quit);
    }
  };
  // Replaces the launch step so that the scene holds a Quitter; the background hooks stay those of
  // App.
  struct QuitApp : App {
    int* frames = nullptr;
    HeadlessBackend* backend = nullptr;
    bool applicationDidFinishLaunching() override {
      auto scene = Scene::create();
      Ptr<Quitter> q(new Quitter());
      q->frames = frames;
      q->backend = backend;
      scene->addChild(q);
      q->scheduleUpdate();
      Director::getInstance()->runWithScene(scene);
      return true;
    }
  } quitApp;
  // Both pointers must be set before run, because launching copies them into the Quitter, which
  // uses them unchecked.
  quitApp.frames = &frames;
  quitApp.backend = &runner.backend();
  EXPECT_EQ(runner.director().run(quitApp), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(runner.now(), 3.0 / 60);
}


// --- Tear-down ---

// Counts the leaving and clean-up calls the director's tear-down still makes on every node.
class Watched : public Node {
 public:
  // The counters belong to the test and must outlive the node, since leaving and clean-up write
  // through these pointers.
  static Ptr<Watched> create(int* exits, int* cleanups) {
    auto node = makeNode<Watched>();
    node->exits_ = exits;
    node->cleanups_ = cleanups;
    return node;
  }
  // The count is added to the normal behaviour, not put in its place: the base call has to stay,
  // as the test also expects the node to have stopped running.
  void onExit() override {
    ++*exits_;
    Node::onExit();
  }
  void cleanup() override {
    ++*cleanups_;
    Node::cleanup();
  }

 private:
  int* exits_ = nullptr;
  int* cleanups_ = nullptr;
};

TEST(Teardown, EveryNodeLeavesAndIsCleanedUpAndWhatItsServicesHeldGoesWithTheDirector) {
  int exits = 0;
  int cleanups = 0;
  // A weak pointer watches the object without keeping it alive, so it expires once the last real
  // holder lets go.
  std::weak_ptr<int> held;
  {
    HeadlessRunner runner;
    auto scene = Scene::create();
    runner.runWithScene(scene);
    auto parent = Watched::create(&exits, &cleanups);
    auto child = Watched::create(&exits, &cleanups);
    parent->addChild(child);
    scene->addChild(parent);
    // An action, a timer and a touch listener each hold the same object.
    auto token = std::make_shared<int>(7);
    held = token;
    int calls = 0;
    child->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([token, &calls] { ++calls; }))));
    parent->schedule([token, &calls](float) { ++calls; }, "tick", 0.1f);
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [token](Touch*, Event*) { return true; };
    runner.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                child.get());
    // The test drops its own token and its listener, whose callback holds another copy. From here
    // on, the object lives through what was handed to the engine, and its expiry shows that the
    // engine let go.
    token.reset();
    listener.reset();
    runner.advance(0.5);
    EXPECT_GT(calls, 0);
    // Without this, the object could already be gone before the tear-down and the check after it
    // would prove nothing.
    ASSERT_FALSE(held.expired());
    // Called while the runner is still in scope, so the checks below see the work of the tear-down
    // itself and not of the runner's destructor.
    Director::destroy();
    EXPECT_TRUE(held.expired());  // released before the director went, not with the runner
    // Two watched nodes, parent and child, each counted once: a node left out or visited twice
    // would change the sum.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(cleanups, 2);
    // Nodes kept by the test outlive the director: they are off every service.
    EXPECT_FALSE(parent->isRunning());
    // The tear-down stops the nodes but does not take the tree apart, so the parent keeps its
    // child.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
  }
}

}  // namespace
}  // namespace qe::test
