#pragma once
// Deterministic text layout for the headless backend: every Latin character advances
// 0.55 x the font size, every CJK (and full-width) character 1.0 x; lines are 1.2 x the size
// unless the style sets a line height. With an area width, lines wrap at spaces (a word longer
// than the line is split) and CJK text breaks between any two characters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

namespace qe::headless {

struct TextLayout {
  std::vector<std::string> lines;
  Size size;  // the label's content size
  // The lines need more height than the area gives (only with an area height).
  bool overflows = false;
};

bool isWideCodePoint(char32_t c);
float advanceOf(char32_t c, float fontSize);
std::u32string decodeUtf8(std::string_view utf8);  // malformed bytes become U+FFFD
TextLayout layoutText(std::string_view utf8, const TextStyle& style);

}  // namespace qe::headless
