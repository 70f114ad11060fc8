#pragma once
// The whole game scene on the headless backend, with a settings store in memory and a fake
// host, and the player's hand: levels started as the level flow starts them, swipes as
// finger strokes through the touch dispatcher.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainScene.h"
#include "board/CardSprite.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsStore.h"
#include "host/FakeHost.h"
#include "levels/ScreenValue.h"
#include "shell/host/HostBridge.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/SavedKeys.h"

namespace scenetest {

inline void tipsSeen(qe::SettingsStore& store);

class SceneRunner {
 public:
  // Whether the player has already seen every tip page (so none opens over the board).
  enum class Tips { Seen, Unseen };

  // `prepare` runs on the store before the scene is built (what a returning player has saved).
  template <class Prepare>
  explicit SceneRunner(Prepare&& prepare, Tips tips = Tips::Seen) : store(newMedium(medium)) {
    host.setClock([this] { return runner.now(); });
    hostbridge::setHost(&host);
    runner.director().setSettingsStore(&store);
    if (tips == Tips::Seen) tipsSeen(store);
    prepare(store);
    runner.runWithScene(MainScene::createScene());
    scene = MainScene::getMain();
    runner.runFrames(1);
  }
  SceneRunner() : SceneRunner([](qe::SettingsStore&) {}) {}
  ~SceneRunner() { hostbridge::setHost(nullptr); }

  // A level as the level flow starts it: the board built, hidden, saved as step 0 and shown.
  void startLevel(int level) {
    scene->flow.screen = screenvalue::kInLevel;
    scene->board.level = level;
    scene->board.step = 0;
    scene->clearlogo(1);  // as a level button does: the title logo does not stay over the board
    scene->calllevel(level);
    scene->hidearr();
    scene->savea(0);
    scene->showarr();
    runner.advance(0.5);
  }

  // A finger stroke of 300 units from the middle of the screen; then the move's 0.25 s.
  void swipe(int direction) {
    stroke(direction);
    runner.advance(0.3);
  }

  // The same stroke alone; returns the time of the frame its finger lifted in.
  double stroke(int direction) {
    const qe::Vec2 from(540, 1500);
    qe::Vec2 to = from;
    switch (direction) {
      case 1: to.y += 300; break;
      case 2: to.y -= 300; break;
      case 3: to.x -= 300; break;
      default: to.x += 300; break;
    }
    runner.stroke(from, to, 4);
    return runner.now() - 1.0 / 60;
  }

  // Drags a finger from `from` to `to` in ten moves.
  void drag(qe::Vec2 from, qe::Vec2 to) { runner.stroke(from, to, 10); }

  static std::unique_ptr<qe::MemoryMedium> newMedium(qe::MemoryMedium*& keep) {
    auto m = std::make_unique<qe::MemoryMedium>();
    keep = m.get();
    return m;
  }

  bool isStart() const { return store.getBool(settings::keys::kIsStart); }
  int enciphered(const std::string& key) { return settings::getEncipheredInt(&store, key); }

  CardSprite& card(int column, int row) { return scene->cardAt(column, row); }
  qe::Vec2 centre(int column, int row) { return scene->cellCentre(column, row); }
  // Where a card's face is now (it moves while it is dragged).
  static qe::Vec2 facePlace(const CardSprite& card) {
    return card.convertToWorldSpace(card.getCardLayer()->getPosition());
  }

  // Every write of the settings, in order (what a game killed after any of them would find).
  qe::MemoryMedium* medium = nullptr;
  qe::SettingsStore store;
  host::FakeHost host;
  qe::HeadlessRunner runner;
  MainScene* scene = nullptr;
};

// Every tip page already shown: the card kinds' pages and the win panel's two notices.
inline void tipsSeen(qe::SettingsStore& store) {
  for (int level = 1; level <= 141; level += 10) store.setBool(settings::keys::tipShownKey(level), true);
  store.setBool(settings::keys::kIsFirst16Tip, true);
  settings::setEncipheredInt(&store, settings::keys::kIsAddHintShowed, 1);
}

// Every first-time guide already seen, so no guide holds the touch input.
inline void guidesSeen(qe::SettingsStore& store) {
  for (int g = 1; g <= 4; ++g) settings::setEncipheredInt(&store, settings::keys::firstYindaoKey(g), 999);
}

}  // namespace scenetest
