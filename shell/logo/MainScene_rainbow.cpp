// The three rings that pulse outward behind a won board, 0.3 s apart, each leaving a brief
// echo at its full size; the newest pulse is always drawn on top.

#include <algorithm>
#include <array>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"

namespace {

constexpr std::array<int, 3> kRingTags{tags::kRainbowRing1, tags::kRainbowRing2,
                                       tags::kRainbowRing3};
constexpr std::array<const char*, 3> kRingImages{"r1.png", "r2.png", "r3.png"};
constexpr int kBottomZ = 4;  // the rings use 4, 5 and 6
constexpr float kFullSize = 1.4f;
constexpr float kGrow = 0.9f;
constexpr float kStagger = 0.3f;
constexpr float kEchoLife = 0.3f;
constexpr float kEchoHold = 1.0f;
constexpr float kFadeAway = 0.1f;

// The middle of the board in play, where the rings and their echoes stand.
qe::Vec2 boardMiddle(const MainScene& scene) {
  const qe::Vec2 first = scene.cellCentre(0, 0);
  const qe::Vec2 last = scene.cellCentre(scene.board.columns - 1, scene.board.rows - 1);
  return {(first.x + last.x) / 2, (first.y + last.y) / 2};
}

// A copy of the ring at its full size, unless echoes are held; it removes itself.
void spawnEcho(MainScene& scene, int ring) {
  if (scene.logo.echoesHeld) return;
  qe::Ptr<qe::Sprite> echo = qe::Sprite::create(kRingImages[static_cast<std::size_t>(ring)]);
  echo->setPosition(boardMiddle(scene));
  echo->setScale(kFullSize);
  scene.addChild(echo, kBottomZ, tags::kRingEcho);
  echo->runAction(qe::Sequence::create(qe::DelayTime::create(kEchoLife), qe::RemoveSelf::create()));
}

// Ring `ring` (0..2) starts its endless pulse.
void startRing(MainScene& scene, int ring) {
  qe::Node* node = scene.getChildByTag(kRingTags[static_cast<std::size_t>(ring)]);
  if (node == nullptr) return;  // cleared before its turn
  node->runAction(qe::RepeatForever::create(qe::Sequence::create(
      qe::ScaleTo::create(kGrow, kFullSize),
      qe::CallFunc::create([&scene, ring] { spawnEcho(scene, ring); }),
      qe::CallFunc::create([&scene, node, ring] {
        node->setScale(1);
        // The ring that has just restarted goes on top, the one before it under it.
        auto& order = scene.logo.restartOrder;
        std::rotate(order.begin(), std::find(order.begin(), order.end(), ring),
                    std::find(order.begin(), order.end(), ring) + 1);
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
          if (qe::Node* r = scene.getChildByTag(kRingTags[static_cast<std::size_t>(order[rank])])) {
            r->setLocalZOrder(kBottomZ + 2 - static_cast<int>(rank));
          }
        }
      }))));
}

}  // namespace

void MainScene::createRainbow() {
  ++calls.createRainbow;
  const qe::Vec2 middle = boardMiddle(*this);
  for (std::size_t i = 0; i < kRingTags.size(); ++i) {
    removeChildByTag(kRingTags[i]);  // a ring left from an earlier win never doubles
    qe::Ptr<qe::Sprite> ring = qe::Sprite::create(kRingImages[i]);
    ring->setPosition(middle);
    addChild(ring, kBottomZ + static_cast<int>(i), kRingTags[i]);
  }
  logo.restartOrder = {2, 1, 0};  // as their z-orders stand
  startRing(*this, 0);
  stopAllActionsByTag(tags::kRainbowStart);
  qe::Action* second = runAction(qe::Sequence::create(qe::DelayTime::create(kStagger),
                                                      qe::CallFunc::create([this] { c2(); })));
  second->setTag(tags::kRainbowStart);
  qe::Action* third = runAction(qe::Sequence::create(qe::DelayTime::create(2 * kStagger),
                                                     qe::CallFunc::create([this] { c3(); })));
  third->setTag(tags::kRainbowStart);
}

void MainScene::c2() { startRing(*this, 1); }
void MainScene::c3() { startRing(*this, 2); }

void MainScene::clearRainbow() {
  ++calls.clearRainbow;
  logo.echoesHeld = true;
  stopAllActionsByTag(tags::kEchoHold);
  qe::Action* hold = runAction(qe::Sequence::create(
      qe::DelayTime::create(kEchoHold), qe::CallFunc::create([this] { logo.echoesHeld = false; })));
  hold->setTag(tags::kEchoHold);
  stopAllActionsByTag(tags::kRainbowStart);
  for (int tag : kRingTags) {
    qe::Node* ring = getChildByTag(tag);
    if (ring == nullptr) continue;
    ring->stopAllActions();
    ring->setTag(qe::Node::kInvalidTag);  // fading away, no longer one of the rings
    ring->runAction(qe::Sequence::create(qe::FadeOut::create(kFadeAway), qe::RemoveSelf::create()));
  }
}
