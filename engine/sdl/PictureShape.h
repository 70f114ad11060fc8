#pragma once
// What a picture's pixels let drawing leave out. On a software rasteriser (Mesa's llvmpipe,
// SDL's software renderer) a frame costs what its pixels cost: every pixel a quad covers is
// sampled and blended, even where the picture is fully transparent. So a picture is looked at
// once, when it becomes a texture:
//  - opaque (every alpha 255): drawn without blending, and it hides what lies under it;
//  - transparent margins: only the part inside them is kept in the texture, and a quad of the
//    picture is cut down to that part (a title logo piece is a 960 x 420 picture with one
//    letter in it).

#include <SDL.h>

#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace qe::sdl {

struct PictureShape {
  bool opaque = false;
  int width = 0, height = 0;  // the whole picture's pixels
  // The part of the picture the texture holds, in the picture's texture coordinates (0..1,
  // v downwards): every pixel outside it is fully transparent. It keeps one transparent pixel
  // around what shows, so linear filtering at its edge reads what it read in the whole picture.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool trimmed() const { return u0 > 0 || v0 > 0 || u1 < 1 || v1 < 1; }
  // Where that part still has wide fully transparent blocks (the hole in a ring), the
  // rectangles that hold everything else (with the same one-pixel margin), in the same
  // coordinates; empty: the whole part.
  struct Rect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  std::vector<Rect> parts;
};

struct UploadedPicture {
  Owned<SDL_Texture> texture;  // null when the renderer refused it (SDL_GetError says why)
  PictureShape shape;
};

// Makes the texture for a decoded picture (as SDL_CreateTextureFromSurface does), keeping
// only what is inside its transparent margins when they cut at least a quarter of its pixels.
UploadedPicture uploadPicture(SDL_Renderer* renderer, SDL_Surface* surface);

// The shape of 32-bit ARGB8888 pixels (exposed for tests).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1); empty when all are transparent
  bool opaque = false;
};
PixelBox shapeOfArgb(const Uint32* pixels, int width, int height, int pitchBytes);
// The rectangles of [x0, x1) x [y0, y1) that hold every pixel whose alpha is not 0 and every
// pixel next to one, found in blocks of `block` pixels; the whole box when they would not
// leave out a sixth of it.
std::vector<PixelBox> visibleBlocks(const Uint32* pixels, int pitchBytes, int width, int height,
                                    PixelBox box, int block);

}  // namespace qe::sdl
