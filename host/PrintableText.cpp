/*
 * Rewrites text of unknown content into valid UTF-8 without raw control characters. Both public
 * functions run the same loop: decode one sequence, then write it back as an escape, as itself, or
 * as U+FFFD when it is malformed. The quoted form adds the surrounding quotes and escapes the
 * inner ones.
 */
#include "host/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace host {

namespace {

void appendCodeUnitEscape(std::string& out, unsigned code) {
  // Backslash, 'u', four digits and the ending null take 7 bytes; the mask below keeps the number
  // to four digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04X", code & 0xFFFFu);
  out.append(buf);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF count as malformed).
std::size_t decodeOne(std::string_view text, std::size_t i, char32_t& c) {
  // Needs i < text.size(). When the result is 0, c may hold a half-built value and must not be
  // used.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  // Lead byte: the sequence's length, its payload bits and the least value it may encode.
  std::size_t len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1Fu;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0Fu;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07u;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; checking here keeps the reads below in
  // range.
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const std::uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3Fu);
  }
  // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, so this overlong form is
  // refused.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

// Both forms are one pass; only the double quote differs.
std::string escaped(std::string_view text, bool quoted) {
  std::string out;
  out.reserve(text.size() + 2);
  if (quoted) out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t len = decodeOne(text, i, c);
    if (len == 0) {
      appendUtf8(out, U'\uFFFD');
      // Skips just one byte, since the next may start a good sequence: E3 41 gives U+FFFD and then
      // "A".
      ++i;
      continue;
    }
    i += len;
    switch (c) {
      case U'"':
        if (quoted) out.push_back('\\');
        out.push_back('"');
        break;
      case U'\\': out.append("\\\\"); break;
      case U'\n': out.append("\\n"); break;
      case U'\r': out.append("\\r"); break;
      case U'\t': out.append("\\t"); break;
      case U'\b': out.append("\\b"); break;
      case U'\f': out.append("\\f"); break;
      default:
        // Tests the decoded character, not its bytes, so a continuation byte such as 0x9B within a
        // longer character is left alone.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
          appendCodeUnitEscape(out, static_cast<unsigned>(c));
        } else {
          appendUtf8(out, c);
        }
    }
  }
  if (quoted) out.push_back('"');
  return out;
}

}  // namespace

std::string printableText(std::string_view text) { return escaped(text, false); }

std::string quotedText(std::string_view text) { return escaped(text, true); }

}  // namespace host
