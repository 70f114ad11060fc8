#pragma once
// The 160 levels, parsed once from the compiled-in table text, and the hint table built from
// their solutions.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "levels/table/LevelRecord.h"

namespace levels {

inline constexpr int kLevelCount = 160;
inline constexpr int kHintRowLength = 30;  // direction codes per level in the hint table

// The record of `level`, or nullptr when it lies outside 1 to 160.
const LevelRecord* findLevel(int level);
// All records, level 1 first.
std::span<const LevelRecord> allLevels();

// One line of the table text ("12 | 12 | 5 B 7 | . . . | . . . |  | 23131").
Parsed<LevelRecord> parseLevelLine(std::string_view line);
// The whole text: non-blank lines, levels numbered 1, 2, 3 ... in order.
Parsed<std::vector<LevelRecord>> parseLevelTable(std::string_view text);

// Row n holds level n's solution as direction codes, 0 after its end; row 0 is unused.
using HintTable = std::array<std::array<int, kHintRowLength>, kLevelCount + 1>;
void fillHintTable(HintTable& table);

}  // namespace levels
