#pragma once
// Line breaking for labels, independent of the font library: the caller measures.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qe::sdl {

// Width in pixels of one line of text.
using MeasureLine = std::function<int(std::string_view utf8)>;

// Splits text at every '\n' and, when maxWidth > 0, wherever a line would grow wider than
// maxWidth: at spaces between words, or between any two characters of Chinese or Japanese
// (which has no spaces; closing punctuation stays with the character before it). A word wider
// than maxWidth on its own is broken between characters. Spaces at a break are dropped.
std::vector<std::string> breakLines(std::string_view utf8, int maxWidth, const MeasureLine& measure);

// True for the code points of CJK scripts and their full-width punctuation.
bool isCjk(char32_t c);

}  // namespace qe::sdl
