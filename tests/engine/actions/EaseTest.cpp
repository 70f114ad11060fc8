// Easing curves at known points, and an eased tween on the node's clock.

#include <cmath>

#include "tests/engine/actions/ActionFixture.h"

namespace qe::testing {
namespace {

// Checks easing both on a node, frame by frame, and by calling the curve functions directly. Each
// table row pairs a wrapper and a rate with one progress value, and the parameterized test moves a
// node by 1000 units, so its x position reads as a thousand times the eased progress. The other
// tests cover the curves' ends, a rate of zero and one ease around a compound action.
struct EaseCase {
  const char* name;
  std::function<Ptr<Action>(Ptr<Action>, float)> wrap;
  float rate;
  float at;        // progress
  float expected;  // eased progress
};

const auto kIn = [](Ptr<Action> a, float r) -> Ptr<Action> { return EaseIn::create(a, r); };
const auto kOut = [](Ptr<Action> a, float r) -> Ptr<Action> { return EaseOut::create(a, r); };
const auto kInOut = [](Ptr<Action> a, float r) -> Ptr<Action> { return EaseInOut::create(a, r); };

// Ease-in raises progress to the power of the rate, and ease-out to one over the rate. In-out
// joins two half-size curves: 0.75 at rate 3 gives 1 - 0.5 * 0.5^3 = 0.9375.
const EaseCase kEases[] = {
    {"InRate2", kIn, 2, 0.5f, 0.25f},
    {"InRate3", kIn, 3, 0.5f, 0.125f},
    {"OutRate2", kOut, 2, 0.5f, 0.70710678f},
    {"OutRate3", kOut, 3, 0.5f, 0.79370053f},
    {"InOutRate2Middle", kInOut, 2, 0.5f, 0.5f},
    {"InOutRate3Middle", kInOut, 3, 0.5f, 0.5f},
    {"InOutRate2Quarter", kInOut, 2, 0.25f, 0.125f},
    {"InOutRate3Quarter", kInOut, 3, 0.25f, 0.0625f},
    {"InOutRate3ThreeQuarters", kInOut, 3, 0.75f, 0.9375f},
    {"InOutRate5", kInOut, 5, 0.25f, 0.015625f},
};

class Ease : public ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Ease, EasedMoveIsAtTheCurvesValue) {
  const EaseCase& c = GetParam();
  // 1.2 s so that the probe lands on whole frames: 0.25 -> 18, 0.5 -> 36, 0.75 -> 54.
  node->runAction(c.wrap(MoveBy::create(1.2f, {1000, 0}), c.rate));
  frames(static_cast<int>(std::lround(c.at * 72)));
  EXPECT_NEAR(node->getPositionX(), 1000 * c.expected, 0.05);
  frames(72);
  EXPECT_EQ(node->getPositionX(), 1000);  // every ease ends exactly at the end
}

INSTANTIATE_TEST_SUITE_P(Curves, Ease, ::testing::ValuesIn(kEases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(EaseCurves, EndsAreFixedAndCurvesRise) {
  for (float rate : {0.5f, 1.3f, 2.0f, 5.0f}) {
    EXPECT_EQ(easeInValue(0, rate), 0);
    EXPECT_EQ(easeInValue(1, rate), 1);
    EXPECT_EQ(easeOutValue(1, rate), 1);
    EXPECT_EQ(easeInOutValue(0, rate), 0);
    EXPECT_EQ(easeInOutValue(1, rate), 1);
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
      const float v = easeInOutValue(static_cast<float>(i) / 100, rate);
      EXPECT_GE(v, last);
      last = v;
    }
  }
}

using EaseOnNodes = ActionFixture;

// Progress to the power 0 would be 1 at once, so a rate of 0 has to be handled apart: half a
// second must give 30 of the 60 units.
TEST_F(EaseOnNodes, RateOfZeroOrLessIsLinear) {
  node->runAction(EaseIn::create(MoveBy::create(1, {60, 0}), 0));
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(EaseOnNodes, SpinWithFadeUnderOneEase) {
  // A goal card's exit: eight turns about the horizontal axis while fading out over 2.5 s,
  // ease in-out rate 5, then removed.
  std::weak_ptr<Node> watch = node;
  node->runAction(Sequence::create(
      EaseInOut::create(Spawn::create(OrbitX::create(2.5f, 0, 2880), FadeOut::create(2.5f)), 5),
      RemoveSelf::create()));
  // Gives up the test's own reference so that removal from the scene can destroy the node. The raw
  // pointer below owns nothing and must not be used after frame 150.
  node.reset();
  Node* raw = watch.lock().get();
  frames(75);  // halfway
  EXPECT_NEAR(raw->getRotationX(), 1440, 0.5);
  // 255 * 0.5 is 127.5, which rounds up.
  EXPECT_EQ(raw->getOpacity(), 128);
  frames(74);
  EXPECT_FALSE(watch.expired());
  frame();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace qe::testing
