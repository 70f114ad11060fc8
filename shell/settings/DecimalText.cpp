#include "shell/settings/DecimalText.h"

#include <cstdint>
#include <limits>

namespace settings {

int leadingDecimal(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  std::size_t at = 0;
  // The C locale's white space; a deciphered garbled entry may hold any byte.
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > -kMin) value = -kMin;  // past every int: stays there, never overflows
  }
  if (negative) value = -value;
  return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

}  // namespace settings
