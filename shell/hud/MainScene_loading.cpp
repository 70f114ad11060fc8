// The loading step: what the board needs today. It will also load the text tables through the
// language step, fill the decoration price tables, preload the sounds and the time-mode result
// pictures, set the volumes from "VOL", build the decoration backgrounds, the logo, the title
// buttons, the menu bar, level select, the tips book, the coin store, the daily bonus, the
// hint, win and collect panels and the title menu, start the title music and run the
// daily-bonus check.

#include <string>

#include "app/MainScene.h"
#include "board/CardLook.h"
#include "economy/hint/HintPanel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "levels/table/LevelTable.h"
#include "shell/settings/SavedKeys.h"
#include "shell/settings/StartupSettings.h"

namespace {

constexpr int kBackgroundZ = 3;
constexpr int kHudZ = 7;
constexpr float kBelowScreen = -127;  // HUD buttons wait here until a level starts
constexpr float kBarLine = 123;
constexpr int kOverlayZ = 8;      // the white sheet; a panel lifts it to 13 while open
constexpr int kWinPanelZ = 9;
constexpr int kWinStarZ = 10;
constexpr int kHintPanelZ = 14;
constexpr float kWinPanelY = 910;
constexpr qe::Color3B kUnavailableTint{150, 150, 150};  // a disabled button
constexpr qe::Color4B kTextColor{cardlook::kTextR, cardlook::kTextG, cardlook::kTextB, 255};

}  // namespace

void MainScene::loading() {
  qe::Director* director = qe::Director::getInstance();
  qe::SettingsStore* store = director->getSettingsStore();
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  const float m = static_cast<float>(layout.margin);

  // Language, the text tables and the stored solutions (the hint table and the step label
  // read them).
  chooselang();

  // Settings: the running marker, the first start's defaults. A board left in play when the
  // game was last stopped must not take swipes before a new one is built.
  settings::writeStartupSettings(store);
  setinplay(false);

  // The background, stretched to the design area in the taller and wider layouts.
  screens.background = qe::Sprite::create("backc.png");
  float sx = 0.5f;
  float sy = 0.5f;
  if (layout.mode == 2) sy = static_cast<float>(layout.designHeight) / 3840;
  if (layout.mode == 3) sx = static_cast<float>(layout.designWidth) / 2160;
  screens.background->setScale(sx, sy);
  screens.background->setPosition(w / 2, h / 2);
  addChild(screens.background, kBackgroundZ);

  // The title logo, fading in.
  createlogo();
  runlogo();

  // The level HUD: goal display (faded out), operator icons and step label (hidden).
  screens.goalDisplay = qe::Sprite::create("goalnum.png");
  screens.goalDisplay->setPosition(w / 2, h - 200 - m);
  screens.goalDisplay->setOpacity(0);
  screens.goalLabel = qe::Label::createWithTTF("", cardlook::kFont, 80);
  screens.goalLabel->setTextColor(kTextColor);
  const qe::Size goalSize = screens.goalDisplay->getContentSize();
  screens.goalLabel->setPosition(goalSize.width / 2, goalSize.height / 2);
  screens.goalDisplay->addChild(screens.goalLabel, 1);
  addChild(screens.goalDisplay, kHudZ);

  const char* icons[4] = {"jia.png", "jian.png", "chen.png", "chu.png"};
  for (std::size_t i = 0; i < 4; ++i) {
    startupTouch.icons[i] = qe::Sprite::create(icons[i]);
    startupTouch.icons[i]->setPosition(w / 2, h / 2);
    startupTouch.icons[i]->setVisible(false);
    addChild(startupTouch.icons[i], kHudZ);
  }
  startupTouch.iconZ = kHudZ;

  screens.stepLabel = qe::Label::createWithTTF("", "jp.ttf", 60);
  screens.stepLabel->setTextColor(kTextColor);
  screens.stepLabel->setPosition(w / 2, 0.18f * h);
  screens.stepLabel->setVisible(false);
  addChild(screens.stepLabel, kHudZ);

  buildLevelSelect();  // parked above the screen

  // Home, Undo, Restart and Hint, below the screen until a level slides them up.
  screens.home = qe::MenuItemImage::create("home.png", "", [this](qe::MenuItem*) { callhome(); });
  screens.home->setPosition(160, kBarLine + m);
  screens.home->setVisible(false);
  screens.undo = qe::MenuItemImage::create("undo.png", "", [this](qe::MenuItem*) { callundo(); });
  screens.undo->setPosition(440, kBelowScreen);
  screens.regame =
      qe::MenuItemImage::create("regame.png", "", [this](qe::MenuItem*) { callregame(); });
  screens.regame->setPosition(640, kBelowScreen);
  screens.hint = qe::MenuItemImage::create("hint.png", "", [this](qe::MenuItem*) { pophint(); });
  screens.hint->setPosition(920, kBelowScreen);
  for (qe::MenuItemImage* button :
       {screens.home.get(), screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    button->setDisabledColor(kUnavailableTint);  // each enable and disable then shows it
  }
  screens.buttons = qe::Menu::create({screens.home, screens.undo, screens.regame, screens.hint});
  screens.buttons->setPosition(0, 0);
  addChild(screens.buttons, kHudZ);

  // The level and IQ plates, off screen on either side until a level slides them in.
  auto plate = [&](const char* image, float x, qe::Ptr<qe::Label>& label) {
    qe::Ptr<qe::Sprite> sprite = qe::Sprite::create(image);
    sprite->setPosition(x, h - 200 - m);
    label = qe::Label::createWithTTF("", cardlook::kFont, 60);
    label->setTextColor(kTextColor);
    const qe::Size size = sprite->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(label, 1);
    addChild(sprite, kHudZ);
    return sprite;
  };
  screens.levelPlate = plate("levelnum.png", -150, screens.levelLabel);
  screens.iqPlate = plate("iqnum.png", w + 150, screens.iqLabel);
  screens.iqLabel->setString(std::to_string(getIntegerForKey(settings::keys::kIQ)));

  // The coin icon and its counter wait transparent beside the IQ plate.
  screens.coinIcon = qe::Sprite::create("coin1.png");
  screens.coinIcon->setPosition(w + 150, h - 320 - m);
  screens.coinIcon->setOpacity(0);
  screens.coinLabel = qe::Label::createWithTTF("", cardlook::kFont, 60);
  screens.coinLabel->setTextColor(kTextColor);
  screens.coinLabel->setAnchorPoint(qe::Vec2(0, 0.5f));
  const qe::Size coinSize = screens.coinIcon->getContentSize();
  screens.coinLabel->setPosition(coinSize.width + 10, coinSize.height / 2);
  screens.coinIcon->addChild(screens.coinLabel, 1);
  addChild(screens.coinIcon, kHudZ);

  // The white sheet behind panels.
  screens.whiteOverlay = qe::Sprite::create("whiteb.png");
  screens.whiteOverlay->setPosition(w / 2, h / 2);
  screens.whiteOverlay->setVisible(false);
  addChild(screens.whiteOverlay, kOverlayZ);

  // The win panel: its picture and three stars, hidden until a win.
  flow.winPanel = qe::Sprite::create("win.png");
  flow.winPanel->setPosition(w / 2, kWinPanelY);
  flow.winPanel->setScale(0);
  flow.winPanel->setVisible(false);
  addChild(flow.winPanel, kWinPanelZ);
  const float starX[3] = {-180, 0, 180};
  for (std::size_t i = 0; i < flow.winStars.size(); ++i) {
    flow.winStars[i] = qe::Sprite::create("star1.png");
    flow.winStars[i]->setPosition(w / 2 + starX[i], h / 2 + 240);
    flow.winStars[i]->setScale(0);
    flow.winStars[i]->setVisible(false);
    addChild(flow.winStars[i], kWinStarZ);
  }

  // The hint panel, above the white sheet.
  HintPanel::Handlers handlers;
  handlers.buy = [this](int units) { callhint(units); };
  handlers.close = [this] { chint(); };
  handlers.video = [this] { callrewardhint(); };
  economy.hintPanel = HintPanel::create(qe::Vec2(w / 2, h / 2), std::move(handlers));
  addChild(economy.hintPanel, kHintPanelZ);
  setsn();  // each group's first page
}

void MainScene::setlevelbuttons(bool enabled) {
  for (qe::MenuItemImage* button :
       {screens.home.get(), screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    if (button) button->setEnabled(enabled);
  }
}
