#pragma once
// Small text helpers shared by the card notation, the table text and qarnel-tool's arguments.

#include <optional>
#include <string_view>
#include <vector>

namespace levels {

// A decimal integer filling the whole of `text` (an optional leading minus sign); nothing when
// anything else is there or the number does not fit in an int.
std::optional<int> wholeInt(std::string_view text);

// `text` without spaces, tabs and carriage returns at either end.
std::string_view trimmed(std::string_view text);

// The pieces between the separators, empty ones included: n separators give n + 1 pieces.
std::vector<std::string_view> splitOn(std::string_view text, char separator);

// The words between runs of spaces and tabs.
std::vector<std::string_view> words(std::string_view text);

}  // namespace levels
