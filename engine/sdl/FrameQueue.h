#pragma once
// One frame's quads as the SDL renderer will draw them, held until the frame ends so that what
// cannot show costs nothing: quads outside the window or their clip, fully transparent ones,
// the transparent margins of trimmed pictures, and anything an opaque rectangle drawn later
// covers (a screen under a full-screen panel; the clear under an opaque background). The frame
// goes straight to the window; it is kept so a capture can draw it again into a texture.

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/PictureShape.h"

namespace qe::sdl {

class FrameQueue {
 public:
  // A new frame for an output of `width` x `height` pixels.
  void start(int width, int height);
  // A quad in output pixels (corners in the order of Quad), drawn with a texture of `shape`
  // (null: the tint's flat colour), restricted to `clip` when given.
  void add(TextureId texture, const PictureShape* shape, const Vec2 corners[4], const Vec2 uv[4],
           Color4B tint, const SDL_Rect* clip);

  // Draws the frame into the renderer's current target (the window, or a texture of the
  // output's size): black where nothing covers it, then every quad that can show, in order.
  // `find` gives the texture of an id, null when it is gone.
  void draw(SDL_Renderer* renderer, const std::function<SDL_Texture*(TextureId)>& find) const;

  int width() const { return width_; }
  int height() const { return height_; }
  // What the last draw did (for measurements): quads drawn, quads left out as covered, and
  // whether the window was cleared.
  struct Counts {
    int drawn = 0, covered = 0;
    bool cleared = false;
  };
  const Counts& lastCounts() const { return counts_; }

  struct Corner {
    Vec2 pos;
    Vec2 uv;
  };

 private:
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  };
  struct Command {
    TextureId texture = kNoTexture;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;   // triangles: a fan for each piece of the quad
    int indexCount = 0;
    bool clipped = false;
    SDL_Rect clip{};
    bool opaque = false;  // drawn without blending
    bool nearest = false;  // one texel a pixel, on the pixel grid: the nearest texel is the
                           // one linear filtering would read, for less work
    bool covers = false;  // an opaque rectangle: what it covers under it cannot show
    Box box;              // the pixels it can touch (inside the output and its clip)
  };

  int width_ = 0, height_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // relative to each command's first vertex
  std::vector<Command> commands_;
  std::vector<std::vector<Corner>> pieces_;  // scratch for add()
  std::vector<Corner> scratch_;
  mutable std::vector<bool> shown_;
  mutable Counts counts_;
};

}  // namespace qe::sdl
