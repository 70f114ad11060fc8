// Buying a hint: the hint panel, its prices in coins, the video hint, and the hint's start.

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "economy/hint/HintPanel.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/ScreenValue.h"
#include "levels/flow/FlowSupport.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/hud/WhiteSheet.h"

namespace {

using flowsupport::after;

constexpr int kOverlayOpenZ = 13;
constexpr int kMarkerZ = 17;
constexpr int kVideoHint = 4;  // callhint's units for a hint the video paid

// The hint mode a purchase buys: 1 the first move, 2 the first three, 3 every move.
int hintModeOf(int units) {
  switch (units) {
    case 5: return 1;
    case 10: return 2;
    default: return 3;
  }
}

// Slides the panel away; the overlay fades and the in-level buttons come back.
void closeHintPanel(MainScene& scene) {
  HintPanel* panel = scene.economy.hintPanel.get();
  if (panel == nullptr) return;
  MainScene* target = &scene;
  panel->slideOut([target] { target->setlevelbuttons(true); });
  if (qe::Sprite* sheet = scene.screens.whiteOverlay.get()) whitesheet::fadeOut(*sheet);
}

}  // namespace

void MainScene::pophint() {
  HintPanel* panel = economy.hintPanel.get();
  if (!inplay() || panel == nullptr) return;
  soundgate::playEffect("pop.mp3");
  if (screens.hint) screens.hint->runAction(qe::JumpBy::create(0.3f, qe::Vec2(0, 0), 30, 2));
  setlevelbuttons(false);
  if (qe::Sprite* sheet = screens.whiteOverlay.get()) whitesheet::fadeIn(*sheet, kOverlayOpenZ);
  panel->slideIn(language.index, gethint() * 10, hostbridge::getreward(hostbridge::IfMissing::Ready));
}

void MainScene::callhint(int units) {
  HintPanel* panel = economy.hintPanel.get();
  if (units != kVideoHint) soundgate::playEffect("pop.mp3");
  if (panel != nullptr) panel->showPrices(false);

  // A paid hint needs the coins; the video has paid for its own.
  const bool paid = units != kVideoHint;
  if (!inplay() || (paid && gethint() < units)) {
    chint();
    callstore(0);
    return;
  }
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  if (paid) {
    logflurry("CallHint", "Coin", "Category", std::to_string(units), "Number");
    const float dy = units == 5 ? 450.0f : units == 10 ? 250.0f : 50.0f;
    qe::Ptr<qe::Sprite> marker = qe::Sprite::create("tmhints.png");
    marker->setPosition(w / 2, h / 2 + dy);
    addChild(marker, kMarkerZ);
    marker->runAction(qe::Sequence::create(
        qe::DelayTime::create(0.6f),
        qe::EaseIn::create(qe::MoveBy::create(HintPanel::kSlideTime, qe::Vec2(HintPanel::kSlide, 0)), 5),
        qe::RemoveSelf::create()));
    sethint(-units);
    if (panel != nullptr) panel->setCoins(language.index, gethint() * 10);
  }
  if (panel != nullptr) panel->pulseCoins();
  after(*this, 0.6f, [this] { closeHintPanel(*this); });

  // 0.65 s after the panel starts closing the level is built again with the hint's arrows.
  const int level = board.level;
  const int mode = hintModeOf(units);
  after(*this, 1.25f, [this, level, mode] {
    if (board.level != level || flow.screen != screenvalue::kInLevel) return;
    board.step = 0;
    cleanup();
    resetcalnum();
    calllevel(board.level);
    savea(0);
    changestepnow();
    setinplay(true);
    removeChildByTag(tags::kHintArrow);
    // The first arrow is drawn at once, in mode 1 the only one.
    hint.display = true;
    hint.mode = 3;
    checkhint();
    hint.mode = mode;
    hint.display = mode != 1;
    after(*this, 0.5f, [this, level] {
      if (board.level == level && flow.screen == screenvalue::kInLevel) performstartup();
    }, tags::kHintStart);
  }, tags::kHintStart);
}

void MainScene::chint() {
  soundgate::playEffect("popout.mp3");
  // A video the closed panel asked for pays nothing any more.
  if (economy.pendingReward == static_cast<int>(RewardKind::HintVideo)) clearpendingreward();
  closeHintPanel(*this);
}

void MainScene::callrewardhint() {
  if (!hostbridge::getreward(hostbridge::IfMissing::Ready)) {
    soundgate::playEffect("popout2.mp3");
    return;
  }
  soundgate::playEffect("pop.mp3");
  if (economy.hintPanel) economy.hintPanel->disableVideo();
  setpendingreward(static_cast<int>(RewardKind::HintVideo));
  showads(static_cast<int>(AdKind::RewardedVideo));
  logflurry("CallHint", "Reward", "Category", "0", "Number");
}
