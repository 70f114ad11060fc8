/*
 * Decodes one UTF-8 character from its lead byte; each failure takes one byte, so a caller that
 * adds the length keeps moving forward.
 */
#include "engine/Utf8.h"

namespace qe {

Utf8Char decodeUtf8At(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  std::size_t extra = 0;
  if ((b >> 5) == 0x6) {
    extra = 1;
  } else if ((b >> 4) == 0xE) {
    extra = 2;
  } else if ((b >> 3) == 0x1E) {
    extra = 3;
  } else {
    return {U'\uFFFD', 1};  // a stray continuation byte or an invalid lead byte
  }
  if (i + extra >= s.size()) return {U'\uFFFD', 1};
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes.
  char32_t c = b & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto nb = static_cast<unsigned char>(s[i + k]);
    if ((nb & 0xC0) != 0x80) return {U'\uFFFD', 1};
    c = (c << 6) | (nb & 0x3Fu);
  }
  return {c, extra + 1};
}

}  // namespace qe
