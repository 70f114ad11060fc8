#pragma once
// The hint arrow's look for each direction: image, start place and the way it travels.

#include <array>

#include "app/LayoutState.h"
#include "engine/Types.h"

namespace hintarrow {

inline constexpr int kZOrder = 10;
inline constexpr float kPause = 0.5f;   // before and after each travel
inline constexpr float kTravel = 0.6f;  // one travel by `movement`

struct Look {
  const char* image;
  float x;
  float y;  // the layout margin is added on screen
  qe::Vec2 movement;
};

// Direction code 1 up, 2 down, 3 left, 4 right; nullptr for anything else.
inline const Look* lookOf(int direction) {
  static constexpr std::array<Look, 4> kLooks{{
      {"moveup.png", 900, 380, {0, 120}},
      {"movedown.png", 900, 450, {0, -120}},
      {"moveleft.png", 900, 380, {-120, 0}},
      {"moveright.png", 800, 380, {120, 0}},
  }};
  if (direction < 1 || direction > 4) return nullptr;
  return &kLooks[static_cast<std::size_t>(direction - 1)];
}

// The places above are for the 1080-wide design; on wider screens (mode 3) the board is
// centred, so the arrow moves right by the same amount to stay beside it.
inline int xOffset(const LayoutState& layout) {
  return layout.mode == 3 ? (layout.designWidth - 1080) / 2 : 0;
}

}  // namespace hintarrow
