#include "engine/sdl/PictureShape.h"

#include <algorithm>

namespace qe::sdl {
namespace {

bool paletteHasAlpha(const SDL_Palette* palette) {
  if (palette == nullptr) return false;
  for (int i = 0; i < palette->ncolors; ++i) {
    if (palette->colors[i].a != 255) return true;
  }
  return false;
}

}  // namespace

PixelBox shapeOfArgb(const Uint32* pixels, int width, int height, int pitchBytes) {
  PixelBox box{width, height, 0, 0, true};
  const auto* bytes = reinterpret_cast<const Uint8*>(pixels);
  auto alpha = [](Uint32 p) { return p >> 24; };
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * pitchBytes);
    int left = 0;
    while (left < width && alpha(row[left]) == 0) ++left;
    if (left == width) {
      box.opaque = false;
      continue;
    }
    int right = width;
    while (alpha(row[right - 1]) == 0) --right;
    if (left > 0 || right < width) box.opaque = false;
    for (int x = left; box.opaque && x < right; ++x) {
      if (alpha(row[x]) != 255) box.opaque = false;
    }
    box.x0 = std::min(box.x0, left);
    box.x1 = std::max(box.x1, right);
    box.y0 = std::min(box.y0, y);
    box.y1 = y + 1;
  }
  if (box.x1 <= box.x0) box = {0, 0, 0, 0, false};
  return box;
}

UploadedPicture uploadPicture(SDL_Renderer* renderer, SDL_Surface* surface) {
  UploadedPicture out;
  const SDL_PixelFormat* format = surface->format;
  const bool hasAlpha = format->Amask != 0 || SDL_HasColorKey(surface) ||
                        paletteHasAlpha(format->palette);
  if (!hasAlpha) {
    out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    out.shape.opaque = true;
    return out;
  }
  // Alpha in the top byte of 32-bit pixels (ARGB8888 and ABGR8888 alike); anything else is
  // converted as SDL_CreateTextureFromSurface would convert it.
  Owned<SDL_Surface> converted;
  SDL_Surface* argb = surface;
  if (format->BytesPerPixel != 4 || format->Amask != 0xFF000000u) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return out;
    argb = converted.get();
  }
  if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return out;
  const PixelBox box = shapeOfArgb(static_cast<const Uint32*>(argb->pixels), argb->w, argb->h, argb->pitch);
  out.shape.opaque = box.opaque;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer, argb));
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  return out;
}

}  // namespace qe::sdl
