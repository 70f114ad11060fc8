#pragma once
// A compact byte encoding of a whole board state (size, operators, every card and background
// cell), for the solver's visited set and the generator. Equal keys mean the boards behave
// alike under every swipe: the key leaves out what no rule reads (an integer kept under a
// fraction, a fraction left behind by setNumber).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "board/rules/Board.h"

namespace rules {

struct BoardKey {
  std::string bytes;
  friend bool operator==(const BoardKey&, const BoardKey&) = default;
};

BoardKey encodeBoard(const Board& board);
void encodeBoard(const Board& board, BoardKey& out);  // reuses out's storage
// The board a key encodes (the canonical one); false and no change for a malformed key.
bool decodeBoard(const BoardKey& key, Board& out);

}  // namespace rules

template <>
struct std::hash<rules::BoardKey> {
  size_t operator()(const rules::BoardKey& k) const noexcept {
    return std::hash<std::string_view>{}(k.bytes);
  }
};
