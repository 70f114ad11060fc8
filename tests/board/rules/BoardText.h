#pragma once
// A small text form of boards for the tests, close to the level table's notation. Rows are
// written from the top row down, cells separated by spaces:
//   cards:       .  7  -3  1/3  B  5L  3c1  D  P1 (plus one)  M1 (minus one)  Sq  Cu  T1..T3  4#2
//   backgrounds: .  A1..A3 (Color Area)  V  H (One-Side Channel)  RV  RH (Rotation Channel)
// Suffixes combine: "5Lc2" is a Locked Color Card 5 of colour 2.

#include <string>
#include <vector>

#include "board/rules/Board.h"

namespace rules::test {

// The board a text describes; rows of different lengths or an unknown token fail the test.
Board boardFrom(const std::vector<std::string>& cards, const std::vector<std::string>& backgrounds = {});
// The card grid as text, in the same notation (one string per row, top row first).
std::vector<std::string> cardsOf(const Board& board);
std::vector<std::string> backgroundsOf(const Board& board);

Card cardFrom(const std::string& token);
std::string textOf(const Card& card);

}  // namespace rules::test
