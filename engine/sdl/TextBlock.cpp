/*
 * Computes the geometry of a label's picture without touching a font: sizes are first made sane,
 * then layOutText breaks the text, measures the lines and fixes the picture's size and vertical
 * start. lineX and lineTop later turn that stored result into a position for each line.
 */
#include "engine/sdl/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace qe::sdl {
namespace {

// Sizes beyond the tallest screen only waste memory (and a NaN must not reach lround).
constexpr float kMaxFontSize = 2048;
constexpr float kMaxArea = 16384;
constexpr int kMaxHeight = 16384;

// The small tolerance keeps float noise from adding a pixel: 40.0004 gives 40, 40.01 gives 41.
int ceilPixels(float v) { return static_cast<int>(std::ceil(v - 0.001f)); }

float sane(float v, float lo, float hi, float otherwise) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : otherwise;
}

}  // namespace

int labelPixelSize(float fontSize) {
  return static_cast<int>(std::lround(sane(fontSize, 1.0f, kMaxFontSize, 12.0f)));
}

float labelLineHeight(const TextStyle& style, float fontLineHeight) {
  // A NaN fails both comparisons and so falls back to the font's height as well.
  return style.lineHeight > 0 && style.lineHeight < kMaxFontSize * 4 ? style.lineHeight
                                                                      : fontLineHeight;
}

TextBlock layOutText(std::string_view utf8, const TextStyle& style, float lineHeight,
                     const MeasureLine& measure) {
  const Size area(sane(style.area.width, 0, kMaxArea, 0), sane(style.area.height, 0, kMaxArea, 0));
  TextBlock b;
  b.lineHeight = lineHeight;
  // Wrapping uses the width rounded down, the picture rounds it up: 200.5 wraps at 200 in a
  // picture 201 wide.
  b.lines = breakLines(utf8, area.width > 0 ? static_cast<int>(area.width) : 0, measure);
  int widest = 0;
  for (const auto& line : b.lines) {
    b.widths.push_back(measure(line));
    widest = std::max(widest, b.widths.back());
  }
  const float blockHeight = lineHeight * static_cast<float>(b.lines.size());
  b.width = std::max(1, area.width > 0 ? ceilPixels(area.width) : widest);
  b.height = std::max(1, area.height > 0 ? ceilPixels(area.height)
                                         : std::min(ceilPixels(blockHeight), kMaxHeight));
  // Goes negative when the text is taller than its area: 120 in 100 gives -10, cutting both ends
  // equally.
  if (style.vAlign == VAlign::Center) b.top = (static_cast<float>(b.height) - blockHeight) / 2;
  if (style.vAlign == VAlign::Bottom) b.top = static_cast<float>(b.height) - blockHeight;
  return b;
}

int TextBlock::lineX(std::size_t i, HAlign align) const {
  if (align == HAlign::Center) return (width - widths[i]) / 2;
  if (align == HAlign::Right) return width - widths[i];
  return 0;
}

float TextBlock::lineTop(std::size_t i, float glyphOffset) const {
  return top + lineHeight * static_cast<float>(i) + glyphOffset;
}

}  // namespace qe::sdl
