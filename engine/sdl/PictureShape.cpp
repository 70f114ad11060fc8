/*
 * Scans a decoded picture's alpha once, at upload, so drawing can later skip what doesn't show.
 * The upload sends surfaces without alpha straight to a texture; others are brought to 32-bit
 * pixels with alpha in the top byte and measured for the bounds of what shows. Those bounds decide
 * whether a trimmed part or the whole becomes the texture, and the kept part is then searched for
 * transparent blocks. Pixel boxes are half-open, and they leave here as fractions of the whole
 * picture's size.
 */
#include "engine/sdl/PictureShape.h"

#include <algorithm>

namespace qe::sdl {
namespace {

// Margins that cut less than this share of the pixels are kept: the saving would be small.
constexpr double kLeastCut = 0.25;
// Inside what it keeps, blocks of this many pixels that are wholly transparent are not drawn.
constexpr int kBlock = 32;

bool paletteHasAlpha(const SDL_Palette* palette) {
  if (palette == nullptr) return false;
  for (int i = 0; i < palette->ncolors; ++i) {
    if (palette->colors[i].a != 255) return true;
  }
  return false;
}

}  // namespace

PixelBox shapeOfArgb(const Uint32* pixels, int width, int height, int pitchBytes) {
  // The box starts inside out so the first visible row sets every edge through min and max. In a 4
  // x 3 picture showing just pixel (2, 1), it ends as x 2 to 3, y 1 to 2.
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
    // This scan needs no lower bound: row[left] is known to show, so it stops there at the latest.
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

std::vector<PixelBox> visibleBlocks(const Uint32* pixels, int pitchBytes, int width, int height,
                                    PixelBox box, int block) {
  const auto* bytes = reinterpret_cast<const Uint8*>(pixels);
  // A block is needed when anything within one pixel of it shows: linear filtering inside a
  // block reads no further.
  auto needed = [&](int bx0, int by0, int bx1, int by1) {
    // The margin is clamped to the picture, not to the box, so a visible pixel just outside the
    // box still counts.
    bx0 = std::max(0, bx0 - 1), by0 = std::max(0, by0 - 1);
    bx1 = std::min(width, bx1 + 1), by1 = std::min(height, by1 + 1);
    for (int y = by0; y < by1; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * pitchBytes);
      for (int x = bx0; x < bx1; ++x) {
        if ((row[x] >> 24) != 0) return true;
      }
    }
    return false;
  };
  std::vector<PixelBox> rects;  // runs of needed blocks, a run merged with the one above it
  long long kept = 0;
  for (int y = box.y0; y < box.y1; y += block) {
    const int y1 = std::min(box.y1, y + block);
    for (int x = box.x0; x < box.x1;) {
      if (!needed(x, y, std::min(box.x1, x + block), y1)) {
        x += block;
        continue;
      }
      int end = std::min(box.x1, x + block);
      while (end < box.x1 && needed(end, y, std::min(box.x1, end + block), y1)) {
        end = std::min(box.x1, end + block);
      }
      // Merging needs the same left and right edges and a rectangle ending exactly at this row, so
      // the rectangles never overlap and kept stays their true area.
      auto above = std::find_if(rects.begin(), rects.end(), [&](const PixelBox& r) {
        return r.y1 == y && r.x0 == x && r.x1 == end;
      });
      if (above != rects.end()) {
        above->y1 = y1;
      } else {
        rects.push_back({x, y, end, y1, false});
      }
      kept += static_cast<long long>(end - x) * (y1 - y);
      x = end;
    }
  }
  const long long whole = static_cast<long long>(box.x1 - box.x0) * (box.y1 - box.y0);
  // With nine full 32-pixel blocks (9216 pixels), one hole keeps 8192, and 49152 > 46080 gives the
  // whole box; two holes keep 7168, and 43008 gives the rectangles.
  if (rects.empty() || kept * 6 > whole * 5) return {box};
  return rects;
}

// The surface must not be null. A failed conversion or lock returns a null texture, with the
// picture's size already filled in.
UploadedPicture uploadPicture(SDL_Renderer* renderer, SDL_Surface* surface) {
  UploadedPicture out;
  const SDL_PixelFormat* format = surface->format;
  const bool hasAlpha = format->Amask != 0 || SDL_HasColorKey(surface) ||
                        paletteHasAlpha(format->palette);
  out.shape.width = surface->w;
  out.shape.height = surface->h;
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
  const int w = argb->w, h = argb->h;
  const PixelBox box = shapeOfArgb(static_cast<const Uint32*>(argb->pixels), w, h, argb->pitch);
  out.shape.opaque = box.opaque;
  // One transparent pixel kept around what shows (where the picture has one).
  const int x0 = std::max(0, box.x0 - 1), y0 = std::max(0, box.y0 - 1);
  const int x1 = std::min(w, box.x1 + 1), y1 = std::min(h, box.y1 + 1);
  const double kept = static_cast<double>(x1 - x0) * (y1 - y0);
  // In a 100 x 100 picture the limit is 7500 pixels: a visible 84 x 84 square away from the edges
  // keeps 86 x 86 = 7396 and is trimmed, while 85 x 85 keeps 7569 and is not.
  const bool trim = box.x1 > box.x0 && kept <= (1 - kLeastCut) * w * h;
  if (trim) {
    // The part borrows these pixels without copying, so it keeps the full picture's pitch to step
    // between rows and must not outlive argb.
    auto* first = static_cast<Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y0) * argb->pitch + x0 * 4;
    Owned<SDL_Surface> part(SDL_CreateRGBSurfaceWithFormatFrom(
        first, x1 - x0, y1 - y0, 32, argb->pitch, argb->format->format));
    if (part) {
      out.texture.reset(SDL_CreateTextureFromSurface(renderer, part.get()));
      out.shape.u0 = static_cast<float>(x0) / static_cast<float>(w);
      out.shape.v0 = static_cast<float>(y0) / static_cast<float>(h);
      out.shape.u1 = static_cast<float>(x1) / static_cast<float>(w);
      out.shape.v1 = static_cast<float>(y1) / static_cast<float>(h);
    }
  }
  // Also reached when making the trimmed texture failed; the shape is rebuilt because its
  // coordinates must again cover the whole picture.
  if (!out.texture) {
    out.texture.reset(SDL_CreateTextureFromSurface(renderer, argb));
    out.shape = PictureShape{box.opaque, w, h};
  }
  if (out.texture && box.x1 > box.x0 && !box.opaque) {
    // The blocks of the part kept (the whole picture when it was not trimmed).
    const PixelBox keptBox = out.shape.trimmed() ? PixelBox{x0, y0, x1, y1, false}
                                                 : PixelBox{0, 0, w, h, false};
    const std::vector<PixelBox> blocks = visibleBlocks(
        static_cast<const Uint32*>(argb->pixels), argb->pitch, w, h, keptBox, kBlock);
    // A lone rectangle is dropped, leaving parts empty, which means the whole part is drawn.
    if (blocks.size() > 1) {
      for (const PixelBox& r : blocks) {
        out.shape.parts.push_back({static_cast<float>(r.x0) / static_cast<float>(w),
                                   static_cast<float>(r.y0) / static_cast<float>(h),
                                   static_cast<float>(r.x1) / static_cast<float>(w),
                                   static_cast<float>(r.y1) / static_cast<float>(h)});
      }
    }
  }
  // Unlocking waits until here because the block search above still reads the pixels.
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  return out;
}

}  // namespace qe::sdl
