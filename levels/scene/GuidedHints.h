#pragma once
// When the first-time guided hints of levels 2, 3 and 4 start.

namespace guidedhints {

inline constexpr int kDone = 999;         // stored under "FIRSTYINDAO<level>" once shown

struct Guide {
  float delay;           // seconds after the board is built
  bool holdsInputAtOnce; // level 2 holds the touch input and the buttons until its guide
};

// nullptr for a level without a guided hint here (level 1's is started by the level flow).
inline const Guide* guideOf(int level) {
  static constexpr Guide kLevel2{2.5f, true};
  static constexpr Guide kLevel3{2.5f, false};
  static constexpr Guide kLevel4{3.0f, false};
  switch (level) {
    case 2: return &kLevel2;
    case 3: return &kLevel3;
    case 4: return &kLevel4;
    default: return nullptr;
  }
}

}  // namespace guidedhints
