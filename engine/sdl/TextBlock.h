#pragma once
// A label's text laid out as a picture of lines, independent of the font library: the desktop
// and browser backends both fill their text picture from it, so a label breaks and aligns the
// same on either.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/TextLayout.h"

namespace qe::sdl {

struct TextBlock {
  std::vector<std::string> lines;
  std::vector<int> widths;  // pixels, per line
  int width = 1;            // the picture: the label's area, else the text's own extent
  int height = 1;
  float lineHeight = 0;
  float top = 0;            // where the first line starts, by the vertical alignment

  // Where line i starts across, by the horizontal alignment.
  int lineX(std::size_t i, HAlign align) const;
  // The top of line i, `glyphOffset` centring the font's own height in the line.
  float lineTop(std::size_t i, float glyphOffset) const;
};

// The font size a label is drawn at, in whole pixels (a NaN or an absurd size made sane).
int labelPixelSize(float fontSize);
// The style's line height, or the font's own where the style gives none (or an absurd one).
float labelLineHeight(const TextStyle& style, float fontLineHeight);

TextBlock layOutText(std::string_view utf8, const TextStyle& style, float lineHeight,
                     const MeasureLine& measure);

}  // namespace qe::sdl
