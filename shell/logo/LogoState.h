#pragma once
// The title logo's pieces and the rings that pulse behind a won board.

#include <array>
#include <cstddef>

#include "engine/Types.h"

namespace qe {
class Sprite;
}

struct LogoState {
  // Slot k - 1 holds piece k of the logo on screen; the languages have 12 to 23 pieces, and a
  // slot past the current language's count stays empty.
  static constexpr std::size_t kMaxPieces = 23;
  std::array<qe::Ptr<qe::Sprite>, kMaxPieces> pieces{};

  // While set, a ring reaching its full size leaves no echo (set for 1 s by clearRainbow).
  bool echoesHeld = false;
  // The rings in the order they last restarted, the newest first (drawn on top).
  std::array<int, 3> restartOrder{2, 1, 0};
};
