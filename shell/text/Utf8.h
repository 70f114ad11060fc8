#pragma once
// UTF-8 helpers for the text tables: decoding to code points and counting characters.

#include <optional>
#include <string>
#include <string_view>

namespace texts {

// The code points of a UTF-8 text, or nothing when it is not well-formed UTF-8 (a stray byte,
// a truncated or overlong sequence, a surrogate or a value past U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The number of code points; a malformed text counts its bytes.
std::size_t characterCount(std::string_view text);

// A code point written back as UTF-8.
std::string encodeUtf8(char32_t c);

}  // namespace texts
