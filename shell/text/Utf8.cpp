/*
 * Converts between UTF-8 bytes and code points. Decoding is all or nothing: one bad sequence
 * discards the whole result. Whatever decodeUtf8() accepts, encodeUtf8() turns back into the same
 * bytes, because overlong forms are refused.
 */
#include "shell/text/Utf8.h"

#include <cstdint>

namespace texts {

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // smallest value this length may encode (rejects overlong forms)
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
      length = 2, c = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
      length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
      length = 4, c = lead & 0x07u, least = 0x10000;
    } else {
      return std::nullopt;
    }
    // Checked before the loop below, which would otherwise read past the end of the view.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      // Each following byte adds six bits: E3 82 AB starts at 3, becomes 0xC2, then 0x30AB.
      c = (c << 6) | (next & 0x3Fu);
    }
    // The bytes C0 80 decode to 0, below the least value 0x80 for two bytes, and are refused.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += length;
  }
  return out;
}

std::size_t characterCount(std::string_view text) {
  const auto decoded = decodeUtf8(text);
  return decoded ? decoded->size() : text.size();
}

// Does not check its argument: surrogates and values past U+10FFFF are encoded too.
std::string encodeUtf8(char32_t c) {
  std::string out;
  const auto v = static_cast<std::uint32_t>(c);
  if (v < 0x80) {
    out += static_cast<char>(v);
  } else if (v < 0x800) {
    out += static_cast<char>(0xC0u | (v >> 6));
    out += static_cast<char>(0x80u | (v & 0x3Fu));
  } else if (v < 0x10000) {
    out += static_cast<char>(0xE0u | (v >> 12));
    out += static_cast<char>(0x80u | ((v >> 6) & 0x3Fu));
    out += static_cast<char>(0x80u | (v & 0x3Fu));
  } else {
    out += static_cast<char>(0xF0u | (v >> 18));
    out += static_cast<char>(0x80u | ((v >> 12) & 0x3Fu));
    out += static_cast<char>(0x80u | ((v >> 6) & 0x3Fu));
    out += static_cast<char>(0x80u | (v & 0x3Fu));
  }
  return out;
}

}  // namespace texts
