/*
 * Turns a label's text into one ARGB surface. The requested size and line height are settled
 * first, layOutText then breaks the lines through a callback that measures with the font, and each
 * line is drawn by SDL_ttf and merged into the picture by composite. Opened fonts stay cached in
 * the renderer, which owns them.
 */
#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/TextBlock.h"
#include "engine/sdl/TextLayout.h"

namespace qe::sdl {
namespace {

// Lays the glyph surface (same colour everywhere, coverage in alpha) over `dst` at (x, y).
// Alpha adds as paint would, so lines that overlap under a tight line height stay whole.
void composite(SDL_Surface* dst, SDL_Surface* glyphs, int x, int y) {
  Owned<SDL_Surface> src(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!src) return;
  // Clips to both surfaces, as a tight line height or a narrow area can place glyphs partly
  // outside. With x = -3, drawing starts at column 0 and reads source column 3.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int row = y0; row < y1; ++row) {
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                    (row - y) * src->pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
    for (int col = x0; col < x1; ++col) {
      const Uint32 as = s[col - x] >> 24;
      const Uint32 ad = d[col] >> 24;
      // Coverage adds without passing 255: 128 over 128 gives 128 + 128 * 127 / 255 = 191.
      const Uint32 a = as + ad * (255 - as) / 255;
      d[col] = (a << 24) | (d[col] & 0x00FFFFFFu);
    }
  }
}

}  // namespace

TTF_Font* TextRenderer::font(const std::string& file, int pixelSize) {
  auto key = std::make_pair(file, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  Owned<TTF_Font> opened(TTF_OpenFont(file.c_str(), pixelSize));
  if (!opened) {
    // Keyed by file alone, so a font that fails at several sizes is reported once.
    reporter_.once("font:" + file, "cannot open font \"" + file + "\": " + TTF_GetError());
  }
  TTF_Font* raw = opened.get();
  fonts_.emplace(std::move(key), std::move(opened));  // a failure is remembered too
  return raw;
}

Owned<SDL_Surface> TextRenderer::render(std::string_view utf8, const TextStyle& style) {
  const int pixelSize = labelPixelSize(style.fontSize);
  TTF_Font* f = font(style.fontFile, pixelSize);
  const float lineHeight =
      labelLineHeight(style, static_cast<float>(f ? TTF_FontLineSkip(f) : pixelSize));
  // Returns 0 without a font, so only newlines break the text then. The copy supplies the
  // terminating NUL that a string_view lacks.
  auto measure = [f](std::string_view line) {
    if (!f || line.empty()) return 0;
    const std::string text(line);
    int w = 0, h = 0;
    return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? w : 0;
  };
  const TextBlock block = layOutText(utf8, style, lineHeight, measure);

  Owned<SDL_Surface> out(
      SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  // Transparent pixels carry the text colour too, so filtering at the edges adds no dark fringe.
  const SDL_Color c{style.color.r, style.color.g, style.color.b, 255};
  SDL_FillRect(out.get(), nullptr, (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b});
  // Without a font the caller still gets a transparent picture of the laid-out size.
  if (!f) return out;

  // Negative when the line is tighter than the font: height 20 with a 30 pixel font gives -5.
  const float glyphOffset = (lineHeight - static_cast<float>(TTF_FontHeight(f))) / 2;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    if (block.lines[i].empty()) continue;
    Owned<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(f, block.lines[i].c_str(), c));
    if (!glyphs) continue;
    composite(out.get(), glyphs.get(), block.lineX(i, style.hAlign),
              static_cast<int>(std::lround(block.lineTop(i, glyphOffset))));
  }
  return out;
}

}  // namespace qe::sdl
