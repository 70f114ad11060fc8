#pragma once
// The game scene with the player going through the level flow: a level started from its
// level-select button, its stored solution played to the win, taps on the win panel.

#include <string>

#include "app/MainScene.h"
#include "engine/Sprite.h"
#include "levels/table/LevelTable.h"
#include "shell/settings/OffsetCoding.h"
#include "tests/board/startup/SceneRunner.h"

namespace flowtest {

// A returning player: every guide seen, the notices of the win panel shown, `clear` levels
// won and `coins` units saved.
inline auto player(int clear, int coins = 0) {
  return [clear, coins](qe::SettingsStore& store) {
    scenetest::guidesSeen(store);
    settings::setEncipheredInt(&store, settings::keys::kIsYindaoOver, 999);
    settings::setEncipheredInt(&store, settings::keys::kIsAddHintShowed, 1);
    settings::setEncipheredInt(&store, settings::keys::kFirstGame, 1);
    store.setBool(settings::keys::kIsFirst16Tip, true);
    store.setInt(settings::keys::kClearLevel, clear);
    settings::setEncipheredInt(&store, settings::keys::kHintss, settings::kHintsCode.encode(coins));
  };
}

class FlowRunner : public scenetest::SceneRunner {
 public:
  template <class Prepare>
  explicit FlowRunner(Prepare&& prepare, Tips tips = Tips::Seen)
      : SceneRunner(std::forward<Prepare>(prepare), tips) {}

  // Presses level n's button on a fully shown level grid; returns when the buttons wake (2 s).
  void startFromSelect(int n) {
    scene->flow.screen = 1;
    scene->level(n);
    runner.advance(2.05);
  }

  // Plays the stored solution; `extra` moves are counted before the last swipe (the step
  // counter the rating reads). Returns the time of the winning touch.
  double win(int extra = 0) {
    const levels::LevelRecord* record = levels::findLevel(scene->board.level);
    scene->performstartup();
    runner.advance(0.6);
    const std::string& solution = record->solution;
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) swipe(solution[i] - '0');
    scene->board.step += extra;
    return stroke(solution.back() - '0');
  }


  void tap() { runner.tap(qe::Vec2(540, 300)); }

  int gameplay() { return enciphered(settings::keys::kGamePlay); }
  int coins() { return settings::kHintsCode.decode(enciphered(settings::keys::kHintss)); }
  int stars(int level) { return store.getInt(settings::keys::levelStarsKey(level)); }

  // Times (after `since`) at which `file` played.
  std::vector<double> playedAt(const std::string& file, double since) const {
    std::vector<double> at;
    for (const auto& sound : runner.soundsSince(since)) {
      if (sound.file == file) at.push_back(sound.time - since);
    }
    return at;
  }

  int hostCalls(const char* name) const { return static_cast<int>(host.countCalls(name)); }
};

}  // namespace flowtest
