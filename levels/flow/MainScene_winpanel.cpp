// The win panel with the level's fact, and the star burst of a three-star win.

#include <cmath>
#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "board/Random.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "levels/guides/GuideSupport.h"
#include "levels/guides/TipsBook.h"
#include "shell/ads/AdKind.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

namespace {

using flowsupport::after;

constexpr int kStarBurstZ = 16;  // above the board's layers
// One below the star burst, so the stars fly over a notice that opens during a win.
constexpr int kWinTipZ = 15;
// Both end tags belong to the range, hence the + 1; createstar gives each star of a burst its own
// tag from it.
constexpr int kStars = tags::kStarBurstLast - tags::kStarBurstFirst + 1;
constexpr int kBatch = 25;
constexpr float kBatchGap = 0.5f;
constexpr float kBurstRadius = 600;
constexpr float kPanelAway = 1080;
constexpr float kPanelY = 910;  // the win panel's home height

// From 0 up to but not including 1, in steps of a millionth.
float uniform() { return static_cast<float>(randomUint32() % 1000000u) / 1000000.0f; }

// Of the six equally likely draws, 0, 1 and 2 pick one colour each, while 3, 4 and 5 share the
// last, so about half the flights get that one.
qe::Color3B burstColour() {
  switch (randomUint32() % 6u) {
    case 0: return {250, 142, 197};
    case 1: return {154, 244, 173};
    case 2: return {46, 200, 255};
    default: return {225, 220, 100};
  }
}

// A notice of the win panel: the tips panel drawn under the star burst, holding the swipes
// (and with them the win overlay's tap) until it is closed.
void showwintip(MainScene& scene, int page) {
  // calltip has to come first: it builds the book if there is none yet, and only then is there a
  // node to move down from the layer book() gave it.
  scene.calltip(page);
  if (scene.guides.book) scene.guides.book->setLocalZOrder(kWinTipZ);
  guides::holdSwipes(scene);
}

}  // namespace

// Notices open first, then the fact and the panel grow from nothing. Half a second later, if the
// same level is still on screen, the advertisement is requested and the buttons wake.
void MainScene::showwin() {
  ++calls.showwin;
  qe::SettingsStore* s = flowsupport::store();
  // The tip pages about fact texts and the hint coins come once each; the tips panel holds
  // the touch input until it is closed.
  if (s != nullptr && !s->getBool(settings::keys::kIsFirst16Tip)) {
    showwintip(*this, 17);
    s->setBool(settings::keys::kIsFirst16Tip, true);
    s->flush();
  }
  if (board.level == 2 && settings::getEncipheredInt(s, settings::keys::kIsAddHintShowed) != 1) {
    showwintip(*this, 16);
    settings::setEncipheredInt(s, settings::keys::kIsAddHintShowed, 1);
  }

  setfactlabel(board.level);
  for (qe::Node* node : {static_cast<qe::Node*>(language.factLabel.get()),
                         static_cast<qe::Node*>(flow.winPanel.get())}) {
    if (node == nullptr) continue;
    // hidewin leaves both nodes hidden at scale 0, so scale and visibility both have to be brought
    // back here. The growth takes as long as the wait below.
    node->setScale(0);
    node->setVisible(true);
    node->runAction(qe::ScaleTo::create(0.5f, 1));
  }

  // Kept by value: board.level may have changed by the time the timer fires, and comparing the two
  // drops the stale callback.
  const int level = board.level;
  after(*this, 0.5f, [this, level] {
    if (board.level != level || flow.screen != screenvalue::kInLevel) return;  // left meanwhile
    showads(static_cast<int>(AdKind::Interstitial));
    if (flow.rouletteRunning) return;  // its end wakes them
    if (screens.home) screens.home->setEnabled(true);
    if (screens.regame) screens.regame->setEnabled(true);
    if (!flow.modalMark) flow.winOverlay = true;
  }, tags::kLevelEntrance);
}

void MainScene::hidewin() {
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  const qe::Vec2 centre(layout.visibleOrigin.x + w / 2, layout.visibleOrigin.y + h / 2);
  // Moves a node off to the right, then parks it and returns it home in one callback, so it is not
  // drawn back at home before it is hidden. The caller passes the home place because the node
  // stands 1080 units away by then. A slide already running is dropped by its tag first.
  auto slide = [](qe::Node& node, qe::Vec2 home, std::function<void(qe::Node&)> park) {
    node.stopAllActionsByTag(tags::kWinSlide);
    qe::Node* target = &node;
    auto away = qe::Sequence::create(
        qe::EaseIn::create(qe::MoveBy::create(0.2f, qe::Vec2(kPanelAway, 0)), 3),
        qe::CallFunc::create([target, home, park = std::move(park)] {
          park(*target);
          target->setPosition(home);
        }));
    away->setTag(tags::kWinSlide);
    node.runAction(away);
  };
  // One offset per star, measured from the centre, so winStars must not hold more than three.
  const float starX[3] = {-180, 0, 180};
  for (std::size_t i = 0; i < flow.winStars.size(); ++i) {
    if (qe::Sprite* star = flow.winStars[i].get()) {
      slide(*star, centre + qe::Vec2(starX[i], 240), [](qe::Node& n) {
        n.stopAllActionsByTag(tags::kWinStarPop);
        n.setVisible(false);
      });
    }
  }
  // Scale 0 is also where showwin starts its growth from.
  auto shrink = [](qe::Node& n) {
    n.setScale(0);
    n.setVisible(false);
  };
  if (language.factLabel) slide(*language.factLabel, centre - qe::Vec2(0, 55), shrink);
  if (flow.winPanel) slide(*flow.winPanel, qe::Vec2(centre.x, kPanelY), shrink);
  // The coins have no fixed home here: each returns to where it stands at this call. The first is
  // also scaled to 0, while the second keeps its scale.
  if (qe::Node* coin = flow.levelCoinNodes[0].get()) slide(*coin, coin->getPosition(), shrink);
  if (qe::Node* coin = flow.levelCoinNodes[1].get()) {
    slide(*coin, coin->getPosition(), [](qe::Node& n) { n.setVisible(false); });
  }
}

// Creates the whole burst at once, hidden, and releases it in batches of 25, half a second apart.
// Index 30, for example, gives sector 14 and batch 1, so that star waits 0.5 s before runstar
// shows it.
void MainScene::createstar() {
  const qe::Vec2 at = screens.goalDisplay ? screens.goalDisplay->getPosition()
                                          : qe::Vec2(layout.visibleSize.width / 2, layout.visibleSize.height / 2);
  for (int i = 0; i < kStars; ++i) {
    qe::Ptr<qe::Sprite> star = qe::Sprite::create("star.png");
    star->setPosition(at);
    star->setVisible(false);
    addChild(star, kStarBurstZ, tags::kStarBurstFirst + i);
    const int sector = i % 16;
    const int batch = i / kBatch;
    if (batch == 0) {
      runstar(star.get(), sector);
      continue;
    }
    // The wait is the star's own: clearing the burst takes it along.
    qe::Sprite* s = star.get();
    star->runAction(qe::Sequence::create(qe::DelayTime::create(kBatchGap * static_cast<float>(batch)),
                                         qe::CallFunc::create([this, s, sector] { runstar(s, sector); })));
  }
}

void MainScene::runstar(qe::Sprite* sprite, int sector) {
  if (sprite == nullptr) return;
  sprite->setColor(burstColour());
  // Moves on to the next of the 16 sectors, 15 wrapping to 0. A finished flight passes k back in,
  // so a repeating star works its way through them all.
  const int k = sector == 15 ? 0 : sector + 1;
  const int band = k % 4;
  // x lies between 0 and 599, below the radius, so the root never sees a negative number. Sector 5
  // gives k 6 and band 2: x is 300 to 449, y about 520 down to 398, and the sign change below
  // sends the star up and to the left.
  float x = static_cast<float>(band * 150 + static_cast<int>(randomUint32() % 150u));
  float y = std::sqrt(kBurstRadius * kBurstRadius - x * x);
  if (k >= 4 && k <= 7) x = -x;
  if (k >= 8 && k <= 11) y = -y;
  if (k >= 12) {
    x = -x;
    y = -y;
  }
  const qe::Vec2 at = screens.goalDisplay ? screens.goalDisplay->getPosition() : sprite->getPosition();
  sprite->setPosition(at);
  // A repeated flight finds the star shrunk, faded and turned by the last one, so these are reset
  // before it is shown again.
  sprite->setScale(0.7f + 0.5f * uniform());
  sprite->setOpacity(255);
  sprite->setRotation(0);
  sprite->setVisible(true);
  const float d = 1.5f + uniform();
  const float turn = static_cast<float>(120 + randomUint32() % 600u);
  auto flight = qe::Spawn::create(
      qe::MoveBy::create(d, qe::Vec2(x, y)), qe::EaseIn::create(qe::FadeOut::create(d), 5),
      qe::RotateBy::create(d, turn), qe::EaseOut::create(qe::ScaleTo::create(d, 0.5f * uniform()), 1.3f));
  // With timeMode active a star flies once and removes itself; otherwise each flight starts the
  // next. The flag is read anew at every flight.
  if (timeMode.active) {
    sprite->runAction(qe::Sequence::create(flight, qe::RemoveSelf::create()));
  } else {
    sprite->runAction(qe::Sequence::create(
        flight, qe::CallFunc::create([this, sprite, k] { runstar(sprite, k); })));
  }
}

void MainScene::clearstar() {
  // If createstar ran twice, two stars share a tag, so each tag is emptied before the next one.
  // Removing the stars is also what ends their repeating flights.
  for (int tag = tags::kStarBurstFirst; tag <= tags::kStarBurstLast; ++tag) {
    while (getChildByTag(tag) != nullptr) removeChildByTag(tag);
  }
}
