// The coin store: a panel over the main menu or the board with the coins and a button that pays
// 100 coins for a rewarded video.

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "economy/RewardKind.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "levels/flow/FlowSupport.h"
#include "shell/Look.h"
#include "shell/SoundGate.h"
#include "shell/ads/AdKind.h"
#include "shell/host/HostBridge.h"
#include "shell/hud/WhiteSheet.h"

namespace {

constexpr int kFromMenu = 1;
constexpr int kMenuStoreZ = 9;     // over the main menu
constexpr int kLevelStoreZ = 15;   // over the board
// Each overlay lies just under its store panel, 7 under 9 on the menu and 14 under 15 on the
// board, so it covers the screen but not the store.
constexpr int kMenuOverlayZ = 7;
constexpr int kLevelOverlayZ = 14;
constexpr float kSlide = look::kPanelSlide;
constexpr float kSlideTime = 0.65f;
constexpr float kVideoWake = 2;
constexpr qe::Color4B kTextColor = look::kText4;
constexpr qe::Color3B kReady = qe::kWhite;  // a button that can be used now
constexpr qe::Color3B kUnavailable = look::kUnavailable;

// The parts slide as one with the panel: its children are the coin icon, counter and menu.
void slideTo(qe::Sprite& panel, qe::Vec2 place, std::function<void()> done = {}) {
  // Stopping a slide also drops its done step. For the closing slide that step clears
  // storeClosing, so nothing may start another slide before it ends; the guards in callstore and
  // cstore see to that.
  panel.stopAllActionsByTag(tags::kPanelSlide);
  auto slide = qe::Sequence::create(
      qe::EaseIn::create(qe::MoveTo::create(kSlideTime, place), 5),
      qe::CallFunc::create([done = std::move(done)] {
        if (done) done();
      }));
  slide->setTag(tags::kPanelSlide);
  panel.runAction(slide);
}

}  // namespace

// Opens the store, building it on the first call. The store is closed, open or closing, and
// storeOpen and storeClosing are never both true; a call is accepted only when both are false.
void MainScene::callstore(int origin) {
  const qe::Vec2 place(layout.visibleSize.width / 2, layout.visibleSize.height / 2);
  if (!economy.storePanel) {
    // Built once, waiting left of its place.
    economy.storePanel = qe::Sprite::create("storeb.png");
    const qe::Size size = economy.storePanel->getContentSize();
    economy.storeCoinIcon = qe::Sprite::create("coin1.png");
    economy.storeCoinIcon->setPosition(size.width / 2 - 60, size.height / 2 + 120);
    economy.storePanel->addChild(economy.storeCoinIcon, 1);
    economy.storeCoinLabel = qe::Label::createWithTTF("", "jp.ttf", 60);
    economy.storeCoinLabel->setTextColor(kTextColor);
    economy.storeCoinLabel->setAnchorPoint(qe::Vec2(0, 0.5f));
    economy.storeCoinLabel->setPosition(size.width / 2, size.height / 2 + 120);
    economy.storePanel->addChild(economy.storeCoinLabel, 1);
    economy.storeVideo = qe::MenuItemImage::create("storeaddhint100.png", "",
                                                   [this](qe::MenuItem*) { callstorecoin(); });
    economy.storeVideo->setPosition(size.width / 2, size.height / 2 - 100);
    economy.storeClose =
        qe::MenuItemImage::create("closestore.png", "", [this](qe::MenuItem*) { cstore(); });
    economy.storeClose->setPosition(size.width / 2, 80);
    economy.storeMenu = qe::Menu::create({economy.storeVideo, economy.storeClose});
    economy.storeMenu->setPosition(0, 0);
    economy.storePanel->addChild(economy.storeMenu, 2);
    economy.storePanel->setPosition(place - qe::Vec2(kSlide, 0));
    economy.storePanel->setVisible(false);
    addChild(economy.storePanel, kMenuStoreZ);
  }
  // A second tap while the store is open or still sliding away does nothing.
  if (economy.storeOpen || economy.storeClosing) return;
  economy.storeOpen = true;
  // Any origin other than 1 is kept as 0, the board. cstore reads this later to undo the right
  // layering.
  economy.storeOrigin = origin == kFromMenu ? kFromMenu : 0;
  flow.overlay = true;  // no level-select gesture under the store
  qe::Sprite* panel = economy.storePanel.get();
  qe::Sprite* white = screens.whiteOverlay.get();
  const bool fromMenu = economy.storeOrigin == kFromMenu;
  panel->setLocalZOrder(fromMenu ? kMenuStoreZ : kLevelStoreZ);
  if (white != nullptr && fromMenu) {
    whitesheet::fadeIn(*white, kMenuOverlayZ);
  } else if (white != nullptr) {
    // Over the board the sheet is only lifted to the store's layer, with no fade of its own; a
    // fade still running is stopped.
    white->stopAllActions();
    white->setLocalZOrder(kLevelOverlayZ);
  }
  economy.storeMenu->setEnabled(true);
  // Drops a wake-up left from the last opening. The button may still be disabled by it, so it is
  // enabled here at once.
  economy.storeVideo->stopAllActionsByTag(tags::kStoreStep);
  economy.storeVideo->setEnabled(true);
  economy.storeClose->setEnabled(true);
  if (fromMenu) {
    const bool ready = hostbridge::getreward(hostbridge::IfMissing::NotReady);
    economy.storeVideo->setColor(ready ? kReady : kUnavailable);
  }
  // The balance is held in units of ten coins: 12 is shown as 120.
  economy.storeCoinLabel->setString(std::to_string(gethint() * 10));
  panel->setPosition(place - qe::Vec2(kSlide, 0));
  panel->setVisible(true);
  slideTo(*panel, place);
}

void MainScene::callstorecoin() {
  if (!economy.storeOpen || economy.storeClosing || !economy.storeVideo) return;
  // A host without videos refuses here: nothing could ever pay the coins.
  if (!hostbridge::getreward(hostbridge::IfMissing::NotReady)) {
    soundgate::playEffect("popout2.mp3");
    return;
  }
  soundgate::playEffect("pop.mp3");
  qe::MenuItemImage* video = economy.storeVideo.get();
  video->setEnabled(false);
  // The wait runs on the button itself under its own tag, which lets callstore cancel it. For 2 s
  // a second tap cannot ask for another video.
  flowsupport::after(*video, kVideoWake, [video] { video->setEnabled(true); }, tags::kStoreStep);
  // The kind of reward is noted before the video is requested. No coins are added here.
  setpendingreward(static_cast<int>(RewardKind::StoreCoins));
  showads(static_cast<int>(AdKind::RewardedVideo));
  logflurry("StoreCoin_Get");
}

// Closes the store in two steps: storeOpen falls at once, while storeClosing holds for the 0.65 s
// slide. Until that ends, callstore, callstorecoin and cstore all return early.
void MainScene::cstore() {
  if (!economy.storeOpen || economy.storeClosing || !economy.storePanel) return;
  soundgate::playEffect("popout.mp3");
  economy.storeOpen = false;
  economy.storeClosing = true;
  economy.storeMenu->setEnabled(false);
  qe::Sprite* panel = economy.storePanel.get();
  const qe::Vec2 place(layout.visibleSize.width / 2, layout.visibleSize.height / 2);
  const qe::Vec2 waiting = place - qe::Vec2(kSlide, 0);
  const bool fromMenu = economy.storeOrigin == kFromMenu;
  if (qe::Sprite* white = screens.whiteOverlay.get(); white != nullptr && fromMenu) {
    whitesheet::fadeOut(*white);
  }
  // The panel leaves to the right but enters from the left. It is hidden before it is moved back,
  // so the jump across the screen is not seen.
  slideTo(*panel, place + qe::Vec2(kSlide, 0), [this, panel, waiting] {
    panel->setVisible(false);
    panel->setPosition(waiting);
    panel->setLocalZOrder(kMenuStoreZ);
    // Over the board the sheet keeps its layer until the panel is gone; from the menu its fade-out
    // has already begun above. This test needs the old origin, so storeOrigin is reset only
    // afterwards.
    if (qe::Sprite* white = screens.whiteOverlay.get(); white && economy.storeOrigin != kFromMenu) {
      white->setLocalZOrder(whitesheet::kRestZ);
    }
    economy.storeClosing = false;
    economy.storeOrigin = kFromMenu;
    // Held until the slide is over, so level-select gestures stay off while the panel is still
    // moving.
    flow.overlay = false;
  });
}
