// Tweens and instant actions: the state halfway and the exact state at the end, reverse(),
// and the jump's arc.

#include "tests/engine/actions/ActionFixture.h"

namespace qe::testing {
namespace {

// What a test reads off the node.
struct Look {
  Vec2 position;
  float scaleX, scaleY, rotation, rotationX;
  std::uint8_t opacity;
  Color3B color;
  bool visible;
};

// Copies the values out, so a Look taken halfway stays as it was while the node moves on.
Look lookOf(const Node& n) {
  return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(), n.getRotationX(),
          n.getOpacity(),  n.getColor(),  n.isVisible()};
}

// Starting state for every case: at (10, 20), scale 2 x 1, rotation 30, opacity 200,
// colour (100, 100, 100), visible.
void prepare(Node& n) {
  n.setPosition(10, 20);
  n.setScale(2, 1);
  n.setRotation(30);
  n.setOpacity(200);
  n.setColor({100, 100, 100});
}

struct TweenCase {
  const char* name;
  std::function<Ptr<Action>()> build;  // every tween lasts 1 s
  // Gets the looks after frames 30 and 60. It is null in the reverse() table, whose test does not
  // call it.
  std::function<void(const Look& half, const Look& end)> check;
};

const TweenCase kTweens[] = {
    {"MoveBy", [] { return MoveBy::create(1, {10, -10}); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.position.x, 15, 1e-3);
       EXPECT_EQ(e.position, Vec2(20, 10));
     }},
    {"MoveTo", [] { return MoveTo::create(1, {0.1f, 0.7f}); },
     [](const Look& h, const Look& e) {
       // 20 + (0.7 - 20) / 2 = 10.35. The end is compared exactly, so the last step must land on
       // the target itself and not on a rounded sum of start and difference.
       EXPECT_NEAR(h.position.y, 10.35f, 1e-3);
       EXPECT_EQ(e.position, Vec2(0.1f, 0.7f));
     }},
    {"JumpToLandsOnItsTarget", [] { return JumpTo::create(1, {50, 20}, 300, 1); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.position.x, 30, 1e-3);
       // The straight path stays at y = 20, and the single hop adds its full height of 300 at the
       // middle.
       EXPECT_NEAR(h.position.y, 320, 1e-2);
       EXPECT_EQ(e.position, Vec2(50, 20));
     }},
    {"ScaleToUniform", [] { return ScaleTo::create(1, 1.5f); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.scaleX, 1.75f, 1e-4);
       EXPECT_NEAR(h.scaleY, 1.25f, 1e-4);
       EXPECT_EQ(e.scaleX, 1.5f);
       EXPECT_EQ(e.scaleY, 1.5f);
     }},
    {"ScaleToPerAxis", [] { return ScaleTo::create(1, 0, 3); },
     [](const Look&, const Look& e) {
       EXPECT_EQ(e.scaleX, 0);
       EXPECT_EQ(e.scaleY, 3);
     }},
    {"ScaleByMultipliesTheStart", [] { return ScaleBy::create(1, 1.5f, 0.5f); },
     [](const Look&, const Look& e) {
       // The factors apply to the starting scale of 2 x 1: 2 * 1.5 = 3 and 1 * 0.5 = 0.5.
       EXPECT_EQ(e.scaleX, 3);
       EXPECT_EQ(e.scaleY, 0.5f);
     }},
    {"RotateBy", [] { return RotateBy::create(1, 360); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.rotation, 210, 1e-2);
       // The angle is not wrapped: a full turn from 30 ends at 390, not back at 30.
       EXPECT_EQ(e.rotation, 390);
     }},
    {"RotateToGoesStraight", [] { return RotateTo::create(1, -10); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.rotation, 10, 1e-3);
       EXPECT_EQ(e.rotation, -10);
     }},
    {"OrbitXEightTurnsPlusTen", [] { return OrbitX::create(1, 0, 2890); },
     [](const Look& h, const Look& e) {
       EXPECT_NEAR(h.rotationX, 1445, 0.1);
       EXPECT_EQ(e.rotationX, 2890);
       EXPECT_EQ(e.rotation, 30);  // the screen angle is untouched
     }},
    {"FadeOut", [] { return FadeOut::create(1); },
     [](const Look& h, const Look& e) {
       // The fade starts from the node's current opacity of 200, not from full, so its middle is
       // 100.
       EXPECT_EQ(h.opacity, 100);
       EXPECT_EQ(e.opacity, 0);
     }},
    {"FadeIn", [] { return FadeIn::create(1); },
     [](const Look&, const Look& e) { EXPECT_EQ(e.opacity, 255); }},
    {"FadeTo", [] { return FadeTo::create(1, 100); },
     [](const Look& h, const Look& e) {
       EXPECT_EQ(h.opacity, 150);
       EXPECT_EQ(e.opacity, 100);
     }},
    {"TintTo", [] { return TintTo::create(1, 150, 200, 0); },
     [](const Look& h, const Look& e) {
       EXPECT_EQ(h.color, (Color3B{125, 150, 50}));
       EXPECT_EQ(e.color, (Color3B{150, 200, 0}));
     }},
    {"TintByClampsEachChannel", [] { return TintBy::create(1, 50, -150, 200); },
     [](const Look&, const Look& e) { EXPECT_EQ(e.color, (Color3B{150, 0, 255})); }},
    {"BlinkGivesBackVisibility", [] { return Blink::create(1, 2); },
     [](const Look& h, const Look& e) {
       // Two blinks in 1 s last 0.5 s each, so frame 30 falls just where the second one begins.
       EXPECT_FALSE(h.visible);  // each blink starts hidden
       EXPECT_TRUE(e.visible);
     }},
    {"MoveAndFadeTogether", [] { return Spawn::create(MoveBy::create(1, {5, 0}), FadeTo::create(0.5f, 0)); },
     [](const Look& h, const Look& e) {
       // The fade is over at 0.5 s while the move goes on to 1 s: a spawn lasts as long as its
       // longest member.
       EXPECT_EQ(h.opacity, 0);
       EXPECT_EQ(e.position, Vec2(15, 20));
     }},
};

class Tweens : public ActionFixture, public ::testing::WithParamInterface<TweenCase> {};

// Each tween gets 60 frames for its one second. The action count is read right after frame 60, so
// a tween must both reach its end state and be taken off the node within that frame, not one
// later.
TEST_P(Tweens, HalfwayAndExactEnd) {
  prepare(*node);
  node->runAction(GetParam().build());
  frames(30);
  const Look half = lookOf(*node);
  frames(30);
  const Look end = lookOf(*node);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  GetParam().check(half, end);
}

INSTANTIATE_TEST_SUITE_P(Values, Tweens, ::testing::ValuesIn(kTweens),
                         [](const auto& c) { return std::string(c.param.name); });

// --- reverse() ---

class Reverse : public ActionFixture, public ::testing::WithParamInterface<TweenCase> {};

// Every action here lasts 1 s in all, so with its reverse it fills 120 frames. The tint keeps each
// channel within 0 to 255 (100 becomes 120, 70 and 140); a clamped channel would lose the amount
// needed to come back.
const TweenCase kReversible[] = {
    {"MoveBy", [] { return MoveBy::create(1, {10, -10}); }, nullptr},
    {"JumpBy", [] { return JumpBy::create(1, {40, 5}, 50, 3); }, nullptr},
    {"ScaleBy", [] { return ScaleBy::create(1, 4, 0.5f); }, nullptr},
    {"RotateBy", [] { return RotateBy::create(1, -45); }, nullptr},
    {"OrbitX", [] { return OrbitX::create(1, 30, 90); }, nullptr},
    {"TintBy", [] { return TintBy::create(1, 20, -30, 40); }, nullptr},
    {"EasedSequence",
     [] { return EaseIn::create(Sequence::create(MoveBy::create(0.5f, {8, 0}), RotateBy::create(0.5f, 90)), 2); },
     nullptr},
};

TEST_P(Reverse, ActionThenItsReverseComesBackToTheStart) {
  prepare(*node);
  // OrbitX names its own starting angle, 30, and its reverse returns there. The node must start at
  // the same angle, or the comparison would fail for that row.
  node->setRotationX(30);
  const Look before = lookOf(*node);
  const Ptr<Action> forth = GetParam().build();
  // reverse() is called before the action has run, so it must work from the action's parameters
  // alone and not from a state recorded at start.
  node->runAction(Sequence::create(forth, forth->reverse()));
  frames(120);
  const Look after = lookOf(*node);
  EXPECT_NEAR(after.position.x, before.position.x, 1e-4);
  EXPECT_NEAR(after.position.y, before.position.y, 1e-4);
  EXPECT_NEAR(after.scaleX, before.scaleX, 1e-5);
  EXPECT_NEAR(after.scaleY, before.scaleY, 1e-5);
  EXPECT_NEAR(after.rotation, before.rotation, 1e-4);
  EXPECT_NEAR(after.rotationX, before.rotationX, 1e-4);
  EXPECT_EQ(after.color, before.color);
}

INSTANTIATE_TEST_SUITE_P(Values, Reverse, ::testing::ValuesIn(kReversible),
                         [](const auto& c) { return std::string(c.param.name); });

// An action with an absolute target does not know where it will start, so it has no reverse and
// returns null. One such step makes a whole sequence irreversible, while FadeIn has a fixed
// opposite and so does reverse.
TEST(ReverseOfAbsolute, ToActionsAndPlacesHaveNone) {
  EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
  EXPECT_EQ(Place::create({1, 1})->reverse(), nullptr);
  EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), FadeTo::create(1, 0))->reverse(), nullptr);
  EXPECT_NE(FadeIn::create(1)->reverse(), nullptr);
}

// --- Jumps ---

using Jump = ActionFixture;

TEST_F(Jump, OneJumpReachesItsHeightAtTheMiddle) {
  // The winning card's jump: height 300 over 0.6 s.
  node->setPosition(100, 100);
  node->runAction(JumpBy::create(0.6f, {200, 400}, 300, 1));
  // 0.6 s is 36 frames, so 18 is the middle: half the (200, 400) path plus the full height.
  frames(18);
  EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 100 + 200 + 300, 1e-2);
  frames(18);
  EXPECT_EQ(node->getPosition(), Vec2(300, 500));
}

TEST_F(Jump, TwoJumpsTouchTheLineBetweenHops) {
  // The hint button jumps twice in place: height 50, 0.5 s.
  node->runAction(JumpBy::create(0.5f, {0, 0}, 50, 2));
  std::vector<float> heights;
  for (int i = 0; i < 30; ++i) {
    frame();
    heights.push_back(node->getPositionY());
  }
  // Index i holds the height after frame i + 1, so this is frame 7. The top lies between two
  // frames, which is why the height is only near 50.
  EXPECT_NEAR(heights[6], 50, 0.5);    // first hop's top at 0.125 s (frame 7.5)
  EXPECT_NEAR(heights[14], 0, 0.5);    // back on the line at 0.25 s (frame 15)
  EXPECT_NEAR(heights[22], 50, 0.5);   // second top
  EXPECT_EQ(heights[29], 0);           // exactly on the line at the end
  for (float h : heights) EXPECT_GE(h, 0);
}

// --- Instant actions ---

using Instant = ActionFixture;

TEST_F(Instant, HideShowPlaceActAtTheirMoment) {
  // The delay ends on frame 30, and both instant actions behind it must run within that same
  // frame. After frame 29 the node is still hidden at its old position, and one frame later it is
  // placed and shown.
  node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.5f), Place::create({5, 6}),
                                   Show::create()));
  frame();
  EXPECT_FALSE(node->isVisible());
  frames(28);
  EXPECT_EQ(node->getPosition(), Vec2());
  frame();
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(5, 6));
}

TEST_F(Instant, RemoveSelfWithoutCleanupLeavesOtherActionsRunning) {
  Ptr<Node> keep = node;
  node->runAction(MoveBy::create(1, {60, 0}));
  node->runAction(RemoveSelf::create(false));
  frame();
  EXPECT_EQ(node->getParent(), nullptr);
  // The removal itself has finished, so the one action left is the move, which stays with the node
  // although it has no parent now.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Instant, WobbleCycleEndsWhereItStarted) {
  // One cycle of the card wobble: six 0.08 s steps of a move with a rotation.
  const Vec2 moves[] = {{-2, 2}, {4, 0}, {-2, -2}, {-2, -2}, {4, 0}, {-2, 2}};
  const float turns[] = {-4, 8, -4, -4, 8, -4};
  std::vector<Ptr<Action>> steps;
  for (int i = 0; i < 6; ++i) {
    steps.push_back(Spawn::create(MoveBy::create(0.08f, moves[i]), RotateBy::create(0.08f, turns[i])));
  }
  node->setPosition(50, 50);
  // Each step lasts 4.8 frames, so steps end inside a frame and the time left over must pass to
  // the next one. Rounding each step up to 5 frames would end the cycle on frame 30 instead of 29.
  node->runAction(Sequence::create(Sequence::create(std::move(steps)), mark("again")));
  frames(28);  // 0.48 s is 28.8 frames
  EXPECT_EQ(log, "");
  frame();
  EXPECT_EQ(log, "29:again");
  EXPECT_EQ(node->getPosition(), Vec2(50, 50));
  EXPECT_EQ(node->getRotation(), 0);
}

}  // namespace
}  // namespace qe::testing
