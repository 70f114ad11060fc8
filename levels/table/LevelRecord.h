#pragma once
// The starting position of one level, its start-up element and its stored solution.

#include <optional>
#include <string>

#include "levels/table/Notation.h"

namespace levels {

struct LevelRecord {
  int level = 0;
  int columns = kSide;
  int rows = kSide;
  int goal = 0;
  CardGrid cells{};              // [column][row], row 0 at the bottom
  BackgroundGrid backgrounds{};  // Color Areas and channels
  // At most one start-up element (channels and Color Areas combine freely with it).
  std::optional<CardRecord> extraCard;
  std::optional<CellRef> selector;  // the Selector Card's cell, empty in `cells`
  StartupMode mode = StartupMode::kNone;
  std::string solution;  // swipes as direction digits: 1 up, 2 down, 3 left, 4 right

  // The number of moves of the stored solution, which decides the stars.
  int par() const { return static_cast<int>(solution.size()); }
  bool hasStartupElement() const {
    return extraCard.has_value() || selector.has_value() || mode != StartupMode::kNone;
  }
};

}  // namespace levels
