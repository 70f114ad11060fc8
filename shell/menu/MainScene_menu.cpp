// The title screen's menu bar (opening, closing, the sound switch) and the title buttons'
// slides. The nodes and their motions are MenuBar's and TitleButtons'; here is when they
// move and which presses count.

#include <functional>

#include "app/MainScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/store/SettingsStore.h"
#include "levels/ScreenValue.h"
#include "shell/SoundGate.h"
#include "shell/menu/MenuBar.h"
#include "shell/menu/TitleButtons.h"
#include "shell/settings/SavedKeys.h"
#include "shell/text/Language.h"

namespace {

constexpr int kMenuBarZ = 4;       // the doors and icons; the menu button inside the bar over them
constexpr int kTitleButtonsZ = 7;
constexpr float kTitleY = 1760;  // where a chosen group's label stands over its grid

qe::AudioEngine& audio() { return qe::Director::getInstance()->getAudioEngine(); }

// A title-screen press that reaches its screen only while nothing covers the title menu.
std::function<void()> whileTitleFree(const MainScene& scene, std::function<void()> press) {
  // The test runs at each press, not when the handler is built, so a panel, overlay or store
  // opened later still holds the press back. The scene is held by reference and must outlive the
  // handler.
  return [&scene, press = std::move(press)] {
    if (scene.titleMenuFree()) press();
  };
}

}  // namespace

void MainScene::buildMenuBar() {
  const float cx = layout.visibleOrigin.x + layout.visibleSize.width / 2;
  const float barLine = layout.visibleOrigin.y + kBarLine + static_cast<float>(layout.margin);

  MenuBar::Handlers bar;
  // The menu button's handler goes in bare because callmenu tests titleMenuFree() itself; the icon
  // handlers get that test from the wrapper.
  bar.menu = [this] { callmenu(); };
  bar.icons[MenuBar::kStars] = whileTitleFree(*this, [this] { callstar(); });
  bar.icons[MenuBar::kSound] = whileTitleFree(*this, [this] { callvo(); });
  bar.icons[MenuBar::kClose] = whileTitleFree(*this, [this] { closemenu(0); });
  bar.icons[MenuBar::kDecorations] = whileTitleFree(*this, [this] { callzs(); });
  bar.icons[MenuBar::kStore] = whileTitleFree(*this, [this] { callstore(1); });
  const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  // The saved flag means sound off, so true gives soundOn false. With no store the bar starts with
  // the sound-on icon.
  const bool soundOn = store == nullptr || !store->getBool(settings::keys::kVol);
  mainMenu.bar = MenuBar::create(cx, barLine, soundOn, std::move(bar));
  if (mainMenu.bar) addChild(mainMenu.bar, kMenuBarZ);
}

void MainScene::buildTitleButtons() {
  const float cx = layout.visibleOrigin.x + layout.visibleSize.width / 2;
  TitleButtons::Handlers handlers;
  handlers.press[TitleButtons::kEasy] = whileTitleFree(*this, [this] { calleasy(); });
  handlers.press[TitleButtons::kNormal] = whileTitleFree(*this, [this] { callnormal(); });
  handlers.press[TitleButtons::kHard] = whileTitleFree(*this, [this] { callhard(); });
  handlers.press[TitleButtons::kUltra] = whileTitleFree(*this, [this] { callultra(); });
  handlers.press[TitleButtons::kClassic] = whileTitleFree(*this, [this] { callclassic(); });
  handlers.press[TitleButtons::kTime] = whileTitleFree(*this, [this] { calltimemode(); });
  // Strokes go on to the scene's own touch handlers with a null second argument, so those handlers
  // must work without it.
  handlers.strokeBegan = [this](qe::Touch* t) { onTouchBegan(t, nullptr); };
  handlers.strokeEnded = [this](qe::Touch* t) { onTouchEnded(t, nullptr); };
  const texts::LanguageResources& res = texts::resources(language.index);
  // The pictures are listed in the order of the button indexes, easy to time, because label i is
  // placed with button i.
  mainMenu.titles = TitleButtons::create(cx, kTitleY + static_cast<float>(layout.margin),
                                     std::move(handlers),
                                     {res.easy, res.normal, res.hard, res.ultra, res.classic,
                                      res.time});
  if (!mainMenu.titles) return;
  addChild(mainMenu.titles, kTitleButtonsZ);
  // The language button gives these labels the new language's pictures.
  for (int i = 0; i < TitleButtons::kCount; ++i) {
    language.menuButtons[static_cast<std::size_t>(i)] = mainMenu.titles->label(i);
  }
}

// An open menu bar does not count as a cover: the icons pass through this test too, and they are
// pressed while the bar is open.
bool MainScene::titleMenuFree() const {
  return !mainMenu.panelOpen && !flow.overlay && !economy.storeOpen;
}

// The flag holds presses back through titleMenuFree(), and both menus are switched off as a whole.
// The enabled state of each single title button is left alone here.
void MainScene::setTitlePanelOpen(bool open) {
  mainMenu.panelOpen = open;
  if (mainMenu.bar) mainMenu.bar->menu()->setEnabled(!open);
  if (mainMenu.titles) mainMenu.titles->menu()->setEnabled(!open);
}

// Opening runs in two stages: playOpening, then callmenu1 with playOpened. `busy` covers both, so
// a second press is dropped until `open` takes over at the end.
void MainScene::callmenu() {
  if (!mainMenu.bar || !mainMenu.titles) return;
  if (mainMenu.busy || mainMenu.open || mainMenu.closing) return;  // only a closed bar opens
  if (select.groupOpening || flow.closingGuard || !titleMenuFree()) return;
  if (flow.screen == screenvalue::kInLevel) return;
  mainMenu.busy = true;
  soundgate::playEffect("pop.mp3");
  if (screenvalue::isLevelGrid(flow.screen) || flow.screen == screenvalue::kGroupMenu) {
    closestage(select.group);
  }
  mainMenu.bar->menuArea()->setVisible(false);
  mainMenu.titles->disableAll();
  mainMenu.bar->playOpening([this] { callmenu1(); });
}

void MainScene::callmenu1() {
  if (!mainMenu.bar) return;
  // This callback comes when the right door arrives, with the icons still jumping. `open` is set
  // only here, so closemenu refuses every call made before the doors are apart.
  mainMenu.bar->playOpened([this] {
    mainMenu.bar->setIconAreasVisible(true);
    mainMenu.titles->enableShown();
    mainMenu.busy = false;
    mainMenu.open = true;
  });
}

// A flag of 0 plays the closing sound; any other value closes silently. `open` stays true while
// `closing` is set and both clear together when the motion ends, so neither callmenu nor a second
// closemenu can cut in.
void MainScene::closemenu(int flag) {
  if (!mainMenu.bar || !mainMenu.open || mainMenu.closing) return;
  if (flag == 0) soundgate::playEffect("popout.mp3");
  mainMenu.closing = true;
  mainMenu.bar->setIconAreasVisible(false);
  mainMenu.titles->disableAll();
  mainMenu.bar->playClosing([this] {
    mainMenu.bar->menuArea()->setVisible(true);
    mainMenu.open = false;
    mainMenu.closing = false;
    // Only the buttons standing on the screen take presses again; parked ones stay off.
    mainMenu.titles->enableShown();
  });
}

void MainScene::callvo() {
  qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
  if (mainMenu.bar) mainMenu.bar->hopSoundIcon();
  // The state before the press also serves as the new one: if the sound was off, the volumes go
  // up, the icon turns to on and false is saved.
  const bool wasOff = store != nullptr && store->getBool(settings::keys::kVol);
  if (wasOff) {
    audio().setEffectsVolume(1);
    audio().setBackgroundMusicVolume(kTitleMusicVolume);
  } else {
    audio().setEffectsVolume(0);
    audio().setBackgroundMusicVolume(0);
  }
  if (mainMenu.bar) mainMenu.bar->setSoundIcon(wasOff);
  if (store != nullptr) store->setBool(settings::keys::kVol, !wasOff);
}

// The kind picks both the set of buttons and the direction, and callmodebutton needs the same kind
// for the labels to travel along. The call is recorded even when there are no title buttons.
void MainScene::callbutton(int kind) {
  calls.callbutton.push_back(kind);
  if (mainMenu.titles) mainMenu.titles->slideButtons(kind);
}

void MainScene::callmodebutton(int kind) {
  calls.callmodebutton.push_back(kind);
  if (mainMenu.titles) mainMenu.titles->slideLabels(kind);
}

void MainScene::titleLeaves() {
  // Cleared by hand because showTitleFace stops the bar's running motions, and with them the
  // callbacks that would have done it. Leaving halfway through an opening would otherwise keep
  // `busy` set and make callmenu refuse every later press.
  mainMenu.busy = false;
  mainMenu.open = false;
  mainMenu.closing = false;
  if (mainMenu.bar) mainMenu.bar->showTitleFace(false);
  if (mainMenu.titles) mainMenu.titles->parkAll();
}

// The bar is back at once, without a motion. parkAll leaves the group labels hidden, so
// parkGroupLabels shows them again at the parked place before classic and time slide in.
void MainScene::titleReturns() {
  if (mainMenu.bar) mainMenu.bar->showTitleFace(true);
  if (mainMenu.titles) mainMenu.titles->parkGroupLabels();
  callbutton(3);
  callmodebutton(3);
}

// Groups count from 1 to 4; TitleButtons ignores other values.
void MainScene::raiseGroupLabel(int g) {
  if (mainMenu.titles) mainMenu.titles->raiseGroupLabel(g);
}

void MainScene::lowerGroupLabel(int g) {
  if (mainMenu.titles) mainMenu.titles->lowerGroupLabel(g);
}
