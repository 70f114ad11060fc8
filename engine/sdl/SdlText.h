#pragma once
// Label text rendered with SDL_ttf into a surface at design size (one pixel per design unit):
// lines broken to the label's width, aligned, spaced by the line height.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Backend.h"
#include "engine/sdl/SdlHandles.h"

namespace qe::sdl {

class TextRenderer {
 public:
  explicit TextRenderer(Reporter& reporter) : reporter_(reporter) {}

  // ARGB surface of the text in the style's colour on transparent pixels, at least 1 x 1;
  // its size is the label's content size in design units.
  Owned<SDL_Surface> render(std::string_view utf8, const TextStyle& style);

 private:
  TTF_Font* font(const std::string& file, int pixelSize);

  Reporter& reporter_;
  std::map<std::pair<std::string, int>, Owned<TTF_Font>> fonts_;
};

}  // namespace qe::sdl
