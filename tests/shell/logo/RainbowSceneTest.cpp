// The rings behind a won board: three pulses 0.3 s apart, the newest on top, an echo at each
// full size, and their clearing.

#include <gtest/gtest.h>

#include "app/Tags.h"
#include "engine/Sprite.h"
#include "tests/board/startup/SceneRunner.h"

namespace {

using scenetest::SceneRunner;

constexpr int kRings[3] = {tags::kRainbowRing1, tags::kRainbowRing2, tags::kRainbowRing3};

class Rainbow : public ::testing::Test {
 protected:
  Rainbow() { s.startLevel(5); }

  qe::Node* ring(int i) const { return s.scene->getChildByTag(kRings[i]); }
  std::vector<qe::Node*> echoes() const {
    std::vector<qe::Node*> out;
    for (const auto& child : s.scene->getChildren()) {
      if (child->getTag() == tags::kRingEcho) out.push_back(child.get());
    }
    return out;
  }
  qe::Vec2 boardMiddle() const {
    const qe::Vec2 a = s.centre(0, 0);
    const qe::Vec2 b = s.centre(2, 2);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }
  std::size_t ringSpritesOnScene() const {
    std::size_t n = 0;
    for (const auto& child : s.scene->getChildren()) {
      auto* sprite = dynamic_cast<qe::Sprite*>(child.get());
      if (sprite == nullptr) continue;
      const std::string& name = sprite->getTextureName();
      if (name == "r1.png" || name == "r2.png" || name == "r3.png") ++n;
    }
    return n;
  }
  mutable SceneRunner s;
};

TEST_F(Rainbow, ThreeRingsPulse03SecondsApartWithTheNewestOnTop) {
  s.scene->createRainbow();
  const char* images[3] = {"r1.png", "r2.png", "r3.png"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(ring(i), nullptr);
    EXPECT_EQ(static_cast<qe::Sprite*>(ring(i))->getTextureName(), images[i]);
    EXPECT_EQ(ring(i)->getPosition(), boardMiddle());
    EXPECT_EQ(ring(i)->getLocalZOrder(), 4 + i);
  }
  s.runner.advance(0.45);  // ring 1 has grown for 0.45 s, ring 2 for 0.15 s, ring 3 not yet
  EXPECT_NEAR(ring(0)->getScaleX(), 1.2f, 0.02f);
  EXPECT_NEAR(ring(1)->getScaleX(), 1.0667f, 0.02f);
  EXPECT_EQ(ring(2)->getScaleX(), 1.0f);

  s.runner.advance(0.5);  // 0.95 s: ring 1 restarted at 0.9 s and is on top
  EXPECT_LT(ring(0)->getScaleX(), 1.05f);
  EXPECT_EQ(ring(0)->getLocalZOrder(), 6);
  const auto first = echoes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(static_cast<qe::Sprite*>(first[0])->getTextureName(), "r1.png");
  EXPECT_EQ(first[0]->getScaleX(), 1.4f);
  EXPECT_EQ(first[0]->getLocalZOrder(), 4);
  EXPECT_EQ(first[0]->getPosition(), boardMiddle());

  s.runner.advance(0.3);  // 1.25 s: ring 2 restarted at 1.2 s, ring 1's echo is gone
  EXPECT_EQ(ring(1)->getLocalZOrder(), 6);
  EXPECT_EQ(ring(0)->getLocalZOrder(), 5);
  EXPECT_EQ(ring(2)->getLocalZOrder(), 4);
  const auto second = echoes();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(static_cast<qe::Sprite*>(second[0])->getTextureName(), "r2.png");

  s.runner.advance(0.3);  // 1.55 s: ring 3 restarted at 1.5 s
  EXPECT_EQ(ring(2)->getLocalZOrder(), 6);
  EXPECT_EQ(ring(1)->getLocalZOrder(), 5);
  EXPECT_EQ(ring(0)->getLocalZOrder(), 4);
  s.runner.advance(5);
  EXPECT_EQ(ringSpritesOnScene(), 3u + echoes().size());  // they go on, echoes come and go
  EXPECT_LE(echoes().size(), 1u);
}

TEST_F(Rainbow, ClearingWithAnEchoPendingLeavesNothingBehind) {
  s.scene->createRainbow();
  s.runner.advance(0.95);
  ASSERT_EQ(echoes().size(), 1u);
  s.scene->clearRainbow();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ring(i), nullptr);  // fading, no longer the rings
  s.runner.advance(0.05);
  EXPECT_EQ(ringSpritesOnScene(), 4u);  // three fading rings and the echo
  s.runner.advance(0.3);
  EXPECT_EQ(ringSpritesOnScene(), 0u);

}

TEST_F(Rainbow, AfterAClearingNoRingLeavesAnEchoForOneSecond) {
  s.scene->createRainbow();
  s.runner.advance(0.5);
  s.scene->clearRainbow();
  s.scene->createRainbow();  // the next win's rings, at once
  s.runner.advance(0.95);    // ring 1 was full at 0.9 s, inside the second
  EXPECT_TRUE(echoes().empty());
  s.runner.advance(0.3);     // ring 2 full at 1.2 s, past it
  EXPECT_EQ(echoes().size(), 1u);
}

TEST_F(Rainbow, ClearedBeforeTheLaterRingsStartNoneStartsLate) {
  s.scene->createRainbow();
  s.runner.advance(0.1);
  s.scene->clearRainbow();
  s.runner.advance(3);
  EXPECT_EQ(ringSpritesOnScene(), 0u);
  EXPECT_TRUE(echoes().empty());
}

TEST_F(Rainbow, LeavingTheWonLevelClearsTheRings) {
  s.scene->createRainbow();
  s.runner.advance(0.5);
  s.scene->callhome();
  s.runner.advance(0.2);
  EXPECT_EQ(ringSpritesOnScene(), 0u);
}

}  // namespace
