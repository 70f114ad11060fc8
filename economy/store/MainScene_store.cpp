// The coin store: a panel with the coin count that opens over the screen and closes again.
// (Its free-coin video button comes with the rest of the store.)

#include <string>

#include "app/MainScene.h"
#include "app/Tags.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/actions/Actions.h"
#include "shell/SoundGate.h"

namespace {

constexpr int kStoreZ = 15;
constexpr float kSlide = 1240;
constexpr float kSlideTime = 0.65f;
constexpr qe::Color4B kTextColor{62, 68, 84, 255};

qe::Ptr<qe::Action> slideBy(float dx) {
  return qe::EaseIn::create(qe::MoveBy::create(kSlideTime, qe::Vec2(dx, 0)), 5);
}

}  // namespace

void MainScene::callstore(int /*origin*/) {
  const qe::Vec2 place(layout.visibleSize.width / 2, layout.visibleSize.height / 2);
  if (!economy.storePanel) {
    // Built once, waiting left of its place.
    economy.storePanel = qe::Sprite::create("storeb.png");
    const qe::Size size = economy.storePanel->getContentSize();
    qe::Ptr<qe::Sprite> coin = qe::Sprite::create("coin1.png");
    coin->setPosition(size.width / 2 - 60, size.height / 2);
    economy.storePanel->addChild(coin, 1);
    economy.storeCoinLabel = qe::Label::createWithTTF("", "jp.ttf", 60);
    economy.storeCoinLabel->setTextColor(kTextColor);
    economy.storeCoinLabel->setAnchorPoint(qe::Vec2(0, 0.5f));
    economy.storeCoinLabel->setPosition(size.width / 2, size.height / 2);
    economy.storePanel->addChild(economy.storeCoinLabel, 1);
    qe::Ptr<qe::MenuItemImage> close =
        qe::MenuItemImage::create("closestore.png", "", [this](qe::MenuItem*) { cstore(); });
    close->setPosition(size.width / 2, 80);
    qe::Ptr<qe::Menu> menu = qe::Menu::create({close});
    menu->setPosition(0, 0);
    economy.storePanel->addChild(menu, 2);
    economy.storePanel->setVisible(false);
    addChild(economy.storePanel, kStoreZ);
  }
  if (economy.storeOpen) return;
  economy.storeOpen = true;
  flow.overlay = true;
  economy.storeCoinLabel->setString(": " + std::to_string(gethint() * 10));
  qe::Sprite* panel = economy.storePanel.get();
  panel->stopAllActionsByTag(tags::kPanelSlide);
  panel->setPosition(place - qe::Vec2(kSlide, 0));
  panel->setVisible(true);
  qe::Ptr<qe::Action> in = slideBy(kSlide);
  in->setTag(tags::kPanelSlide);
  panel->runAction(in);
}

void MainScene::cstore() {
  if (!economy.storeOpen || !economy.storePanel) return;
  soundgate::playEffect("popout.mp3");
  economy.storeOpen = false;
  flow.overlay = false;
  qe::Sprite* panel = economy.storePanel.get();
  const qe::Vec2 waiting(layout.visibleSize.width / 2 - kSlide, layout.visibleSize.height / 2);
  panel->stopAllActionsByTag(tags::kPanelSlide);
  auto out = qe::Sequence::create(slideBy(kSlide), qe::CallFunc::create([panel, waiting] {
                                    panel->setVisible(false);
                                    panel->setPosition(waiting);
                                  }));
  out->setTag(tags::kPanelSlide);
  panel->runAction(out);
}
