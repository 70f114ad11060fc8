/*
 * Lays out text without a font: a code point's width depends only on its range and the font size,
 * so results do not vary with installed fonts. The text is decoded from UTF-8, split at '\n',
 * wrapped if the style gives an area width, then measured and encoded again line by line. Working
 * in code points keeps a break from falling inside a UTF-8 sequence.
 */
#include "engine/headless/TextMetrics.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/sdl/TextLayout.h"

namespace qe::headless {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  // The value's range sets the number of bytes: U+20AC is below 0x10000 and becomes the three
  // bytes E2 82 AC.
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

float widthOf(const std::u32string& s, float size) {
  float w = 0;
  for (char32_t c : s) w += advanceOf(c, size);
  return w;
}

// Greedy wrapping of one paragraph (no '\n') to `maxWidth`, breaking where the desktop label
// may: after spaces, and between characters as qe::sdl::mayBreakBetween allows.
void wrapParagraph(const std::u32string& para, float size, float maxWidth,
                   std::vector<std::u32string>& out) {
  std::u32string line;
  float width = 0;
  bool wrapped = false;  // spaces that start a wrapped line are dropped
  std::size_t breakAt = std::u32string::npos;  // index in `line` where a break may go
  for (char32_t c : para) {
    // Noted before `c` is added, so the index is where `c` would start the next line.
    if (!line.empty() && c != U' ' &&
        (line.back() == U' ' || sdl::mayBreakBetween(line.back(), c))) {
      breakAt = line.size();
    }
    const float adv = advanceOf(c, size);
    // A space never forces a wrap; it may hang past the edge and is trimmed later. An empty line
    // takes any character, even one wider than maxWidth, so the loop always moves on.
    if (!line.empty() && width + adv > maxWidth && c != U' ') {
      std::u32string rest;
      // At size 20 (11 per narrow letter) and maxWidth 60, "ab cdef" overflows at 'e' (66). If no
      // break is allowed inside "cdef", "ab" goes out and "cd" is carried over. With no break
      // noted, the whole line goes out and `c` starts the next.
      if (breakAt != std::u32string::npos && breakAt > 0) {
        rest = line.substr(breakAt);
        line.resize(breakAt);
      }
      while (!line.empty() && line.back() == U' ') line.pop_back();
      out.push_back(line);
      wrapped = true;
      const std::size_t firstWord = rest.find_first_not_of(U' ');
      rest.erase(0, firstWord == std::u32string::npos ? rest.size() : firstWord);
      line = rest;
      width = widthOf(line, size);
      breakAt = std::u32string::npos;
    }
    if (line.empty() && c == U' ' && wrapped) continue;
    line += c;
    width += adv;
  }
  while (!line.empty() && line.back() == U' ') line.pop_back();
  // Pushed even when empty, so a blank line in the text keeps its height.
  out.push_back(line);
}

}  // namespace

bool isWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At size 20 a wide character takes 20 and any other 11.
float advanceOf(char32_t c, float fontSize) {
  // Exact for whole sizes: 0.55 is 11/20.
  return isWideCodePoint(c) ? fontSize : fontSize * 11 / 20;
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char c = decodeUtf8At(s, i);
    out += c.code;
    // The loop ends only because each decoded length is at least 1.
    i += c.length;
  }
  return out;
}

TextLayout layoutText(std::string_view utf8, const TextStyle& style) {
  const float size = style.fontSize;
  const float lineHeight = style.lineHeight > 0 ? style.lineHeight : size * 6 / 5;
  std::vector<std::u32string> lines;
  const std::u32string text = decodeUtf8(utf8);
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find(U'\n', start);
    // A closing '\n' leaves one more, empty paragraph: "a\n" gives two lines.
    const std::u32string para = text.substr(start, nl == std::u32string::npos ? nl : nl - start);
    if (style.area.width > 0) {
      wrapParagraph(para, size, style.area.width, lines);
    } else {
      lines.push_back(para);
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  TextLayout layout;
  float widest = 0;
  for (const auto& l : lines) {
    widest = std::max(widest, widthOf(l, size));
    layout.lines.push_back(encode(l));
  }
  const bool empty = text.empty();
  // Empty text still produced one empty line above, but needs no height.
  const float needed = empty ? 0 : lineHeight * static_cast<float>(lines.size());
  // Three lines of 24 need 72 and overflow an area 60 high; the lines are all kept even so.
  layout.overflows = style.area.height > 0 && needed > style.area.height;
  // A dimension set in the area wins over the measured one.
  layout.size.width = style.area.width > 0 ? style.area.width : widest;
  layout.size.height = style.area.height > 0 ? style.area.height
                       : empty               ? 0
                                             : lineHeight * static_cast<float>(lines.size());
  return layout;
}

}  // namespace qe::headless
