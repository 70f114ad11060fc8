#pragma once
// Which screen the player is on ("screen value"): the title screen, the group menu, the level
// grid of group 1 to 4, or a level.

namespace screenvalue {

inline constexpr int kTitle = 0;
inline constexpr int kGroupMenu = 5;
inline constexpr int kInLevel = 99;
inline constexpr int kFirstGroup = 1;  // level grids are the group numbers 1 to 4
inline constexpr int kLastGroup = 4;

inline constexpr bool isLevelGrid(int screen) {
  return screen >= kFirstGroup && screen <= kLastGroup;
}

}  // namespace screenvalue
