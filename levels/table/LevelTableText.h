#pragma once
// The level table's compact text, one line per level; see LevelTableText.cpp for the notation.

namespace levels {

extern const char* const kLevelTableText;

}  // namespace levels
