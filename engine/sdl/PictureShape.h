#pragma once
// What a picture's pixels let drawing leave out. On a software rasteriser (Mesa's llvmpipe,
// SDL's software renderer) a frame costs what its pixels cost: every pixel a quad covers is
// sampled and blended. So a picture is looked at once, when it becomes a texture: an opaque
// one (every alpha 255) is drawn without blending, and it hides what lies under it.

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace qe::sdl {

struct PictureShape {
  bool opaque = false;
};

struct UploadedPicture {
  Owned<SDL_Texture> texture;  // null when the renderer refused it (SDL_GetError says why)
  PictureShape shape;
};

// Makes the texture for a decoded picture (as SDL_CreateTextureFromSurface does).
UploadedPicture uploadPicture(SDL_Renderer* renderer, SDL_Surface* surface);

// The shape of 32-bit ARGB8888 pixels (exposed for tests).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1); empty when all are transparent
  bool opaque = false;
};
PixelBox shapeOfArgb(const Uint32* pixels, int width, int height, int pitchBytes);

}  // namespace qe::sdl
