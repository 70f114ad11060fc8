#pragma once
// Where the player is in level select: the open group, the page shown in each group and the
// guards that keep taps out while a screen slides. (The screen value and the closing guard
// are LevelFlowState's: the touch dispatcher reads them for every stroke.)

#include <array>

struct LevelSelectState {
  static constexpr int kGroupMenu = 5;  // "current group" while the group menu shows
  static constexpr int kPages = 4;      // pages of ten levels per group

  int group = kGroupMenu;        // 1..4 while a level grid is open (or closing)
  std::array<int, 4> pages{1, 1, 1, 1};  // page shown in group g at pages[g - 1], 1..4
  bool groupOpening = false;     // a group's grid is sliding in (0.7 s)
  bool classicGuard = false;     // the classic button was just pressed (0.5 s)

  int& page(int g) { return pages[static_cast<std::size_t>(g - 1)]; }
};
