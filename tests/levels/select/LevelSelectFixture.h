#pragma once
// The game scene with a returning player's progress, and the way into a level grid: the
// classic button, then a group button, each given the time its screen takes to slide in.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "levels/select/LevelGrid.h"
#include "levels/select/MenuSprite.h"
#include "tests/board/startup/SceneRunner.h"

namespace selecttest {

struct Progress {
  int clearLevel = 0;
  std::map<int, int> stars;  // "LEVELSTARS"+level
  std::map<std::string, qe::SettingValue> other;  // any other saved entries
};

class LevelSelect : public scenetest::SceneRunner {
 public:
  explicit LevelSelect(Progress p = {})
      : SceneRunner([p](qe::SettingsStore& saved) {
          scenetest::guidesSeen(saved);
          saved.setInt(settings::keys::kClearLevel, p.clearLevel);
          for (const auto& [level, stars] : p.stars) {
            saved.setInt(settings::keys::levelStarsKey(level), stars);
          }
          for (const auto& [key, value] : p.other) {
            if (const int* i = std::get_if<int>(&value)) saved.setInt(key, *i);
            if (const bool* b = std::get_if<bool>(&value)) saved.setBool(key, *b);
            if (const auto* t = std::get_if<std::string>(&value)) saved.setString(key, *t);
          }
        }) {}

  LevelGrid& grid() { return *scene->screens.levelGrid; }
  MenuSprite& button(int level) { return *grid().button(level); }

  void openGroupMenu() {
    scene->callclassic();
    runner.advance(0.6);
  }
  // From the title: the group menu, then group g's grid, landed and open to gestures.
  void openGroup(int g) {
    openGroupMenu();
    switch (g) {
      case 1: scene->calleasy(); break;
      case 2: scene->callnormal(); break;
      case 3: scene->callhard(); break;
      default: scene->callultra(); break;
    }
    runner.advance(1.1);
  }

  // The levels whose buttons the player can see now.
  std::vector<int> levelsOnScreen() {
    std::vector<int> seen;
    for (int n = 1; n <= LevelGrid::kLevels; ++n) {
      if (runner.isOnScreen(button(n))) seen.push_back(n);
    }
    return seen;
  }
  // The ten levels of one page, in order.
  static std::vector<int> pageLevels(int group, int page) {
    std::vector<int> levels;
    for (int place = 0; place < LevelGrid::kPerPage; ++place) {
      levels.push_back(LevelGrid::levelAt(group, page, place));
    }
    return levels;
  }

  // A stroke of 300 units in the middle of the grid (between the buttons), then its motion.
  void swipeGrid(int direction) {
    const qe::Vec2 from(390, 1200);
    qe::Vec2 to = from;
    if (direction == 1) to.y += 300;
    if (direction == 3) to.x -= 300;
    if (direction == 4) to.x += 300;
    runner.stroke(from, to, 4);
  }
};

}  // namespace selecttest
