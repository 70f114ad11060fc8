// The loading step: settings, texts and sounds first, then every node of every screen, once,
// in a fixed order; then the title music and the daily-bonus check, which brings the title
// buttons in when no bonus is due. Screens still to come (the tips book, the daily bonus
// panel, the collect offer) add their nodes at their places in this order.

#include <string>

#include "app/MainScene.h"
#include "board/CardLook.h"
#include "economy/hint/HintPanel.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/store/SettingsStore.h"
#include "levels/table/LevelTable.h"
#include "shell/Look.h"
#include "shell/hud/WhiteSheet.h"
#include "shell/settings/SavedKeys.h"
#include "shell/settings/StartupSettings.h"

namespace {

constexpr int kBackgroundZ = 3;
constexpr int kHudZ = 7;
constexpr float kBelowScreen = -127;  // HUD buttons wait here until a level starts
constexpr int kWinPanelZ = 9;
constexpr int kWinStarZ = 10;
constexpr int kHintPanelZ = 14;
constexpr float kWinPanelY = 910;
constexpr qe::Color3B kUnavailableTint = look::kUnavailable;  // a disabled button
constexpr qe::Color4B kTextColor = look::kText4;

// Every effect the game plays; "popout2.mp3" (a refusal) loads when first played.
constexpr const char* kEffects[] = {
    "pop.mp3",     "popout.mp3",     "paper2.mp3",  "trash.mp3",   "flip.mp3",
    "flap1.mp3",   "hint.mp3",       "effects1.mp3", "effects2.mp3", "effects3.mp3",
    "star.mp3",    "addiq.mp3",      "getcoin.mp3", "randomcoin.mp3", "counter.mp3",
    "stamp.mp3",   "ticks.mp3",      "alarm.mp3",   "timeup.mp3",  "camera.mp3"};

// The time-mode results' pictures, ready before the first result.
constexpr const char* kResultPictures[] = {"timemodewin.png", "rateb.png", "ratea.png",
                                           "rates.png", "ratess.png", "ratesss.png",
                                           "ratex.png"};

}  // namespace

void MainScene::loading() {
  qe::Director* director = qe::Director::getInstance();
  qe::SettingsStore* store = director->getSettingsStore();
  qe::AudioEngine& audio = director->getAudioEngine();
  const float w = layout.visibleSize.width;
  const float h = layout.visibleSize.height;
  const float m = static_cast<float>(layout.margin);

  // 1. Language, the text tables and the stored solutions.
  chooselang();

  // 2. Settings: the running marker and, on the first start, the defaults, before any screen
  // reads them. A board left in play when the game was last stopped takes no swipes.
  settings::writeStartupSettings(store);
  setinplay(false);

  // 3. (The decoration price tables belong to the decorations shop.)

  // 4. Sound: the title music and the effects, at the volumes "VOL" asks for.
  audio.preloadBackgroundMusic(kTitleMusic);
  for (const char* effect : kEffects) audio.preloadEffect(effect);
  const bool muted = store != nullptr && store->getBool(settings::keys::kVol);
  audio.setBackgroundMusicVolume(muted ? 0 : kTitleMusicVolume);
  audio.setEffectsVolume(muted ? 0 : 1);

  // 5. The time-mode result pictures.
  for (const char* picture : kResultPictures) director->getTextureCache().addImage(picture);

  // 6. The background, stretched to the design area in the taller and wider layouts, and the
  // decoration backgrounds over it.
  float sx = 0.5f;
  float sy = 0.5f;
  if (layout.mode == 2) sy = static_cast<float>(layout.designHeight) / 3840;
  if (layout.mode == 3) sx = static_cast<float>(layout.designWidth) / 2160;
  screens.background = qe::Sprite::create("backc.png");
  screens.background->setScale(sx, sy);
  screens.background->setPosition(w / 2, h / 2);
  addChild(screens.background, kBackgroundZ);
  // Their pictures (2160 x 3840 each) load when one is first shown: all eight at start would
  // cost 260 MB and 0.6 s.
  for (std::size_t b = 0; b < screens.decorationBackgrounds.size(); ++b) {
    qe::Ptr<qe::Sprite> back = qe::Sprite::create();
    back->setName("backc" + std::to_string(b) + ".png");
    back->setScale(sx, sy);
    back->setPosition(w / 2, h / 2);
    back->setOpacity(0);
    back->setVisible(false);
    addChild(back, kBackgroundZ);
    screens.decorationBackgrounds[b] = back;
  }

  // 7. The logo.
  createlogo();
  runlogo();

  // 8. The screens. The menu button comes first, with the rest of its bar.
  buildMenuBar();

  // The level HUD: the level and IQ plates, off screen on either side until a level slides
  // them in, the coin counter beside them, the operator icons and the step label.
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

  // The goal display, faded out.
  screens.goalDisplay = qe::Sprite::create("goalnum.png");
  screens.goalDisplay->setPosition(w / 2, h - 200 - m);
  screens.goalDisplay->setOpacity(0);
  screens.goalLabel = qe::Label::createWithTTF("", cardlook::kFont, 80);
  screens.goalLabel->setTextColor(kTextColor);
  const qe::Size goalSize = screens.goalDisplay->getContentSize();
  screens.goalLabel->setPosition(goalSize.width / 2, goalSize.height / 2);
  screens.goalDisplay->addChild(screens.goalLabel, 1);
  addChild(screens.goalDisplay, kHudZ);

  // The title buttons, parked; then level select (its star counter and its 160 buttons,
  // parked above the screen). The menu bar was built with its button; the coin store builds
  // its panel when it first opens.
  buildTitleButtons();
  buildLevelSelect();

  // The remaining HUD buttons: Home, Undo, Restart and Hint, below the screen (Home hidden
  // on the bar line) until a level slides them up.
  screens.home = qe::MenuItemImage::create("home.png", "", [this](qe::MenuItem*) { callhome(); });
  screens.home->setPosition(layout.centredX(160), kBarLine + m);
  screens.home->setVisible(false);
  screens.undo = qe::MenuItemImage::create("undo.png", "", [this](qe::MenuItem*) { callundo(); });
  screens.undo->setPosition(layout.centredX(440), kBelowScreen);
  screens.regame =
      qe::MenuItemImage::create("regame.png", "", [this](qe::MenuItem*) { callregame(); });
  screens.regame->setPosition(layout.centredX(640), kBelowScreen);
  screens.hint = qe::MenuItemImage::create("hint.png", "", [this](qe::MenuItem*) { pophint(); });
  screens.hint->setPosition(layout.centredX(920), kBelowScreen);
  for (qe::MenuItemImage* button :
       {screens.home.get(), screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    button->setDisabledColor(kUnavailableTint);  // each enable and disable then shows it
  }

  // The white sheet behind panels.
  screens.whiteOverlay = qe::Sprite::create("whiteb.png");
  screens.whiteOverlay->setPosition(w / 2, h / 2);
  screens.whiteOverlay->setVisible(false);
  addChild(screens.whiteOverlay, whitesheet::kRestZ);

  // The hint panel, above the white sheet.
  HintPanel::Handlers handlers;
  handlers.buy = [this](int units) { callhint(units); };
  handlers.close = [this] { chint(); };
  handlers.video = [this] { callrewardhint(); };
  economy.hintPanel = HintPanel::create(qe::Vec2(w / 2, h / 2), std::move(handlers));
  addChild(economy.hintPanel, kHintPanelZ);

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

  // The menu of the HUD's buttons (the title buttons have theirs).
  screens.buttons = qe::Menu::create({screens.home, screens.undo, screens.regame, screens.hint});
  screens.buttons->setPosition(0, 0);
  addChild(screens.buttons, kHudZ);

  // 9. The title music.
  audio.playBackgroundMusic(kTitleMusic, true);

  // 10. Each group's first page.
  setsn();

  // 11. The daily bonus, or the title buttons.
  checkdaily();
}

void MainScene::setlevelbuttons(bool enabled) {
  for (qe::MenuItemImage* button :
       {screens.home.get(), screens.undo.get(), screens.regame.get(), screens.hint.get()}) {
    if (button) button->setEnabled(enabled);
  }
}
