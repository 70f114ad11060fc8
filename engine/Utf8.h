#pragma once
// Reading UTF-8 text one character at a time, for laying out labels. Damaged text still lays
// out: a malformed byte reads as one U+FFFD character.

#include <cstddef>
#include <string_view>

namespace qe {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // bytes taken from the text
};

// The character starting at byte `i` (< s.size()).
Utf8Char decodeUtf8At(std::string_view s, std::size_t i);

}  // namespace qe
