#include "engine/sdl/FrameQueue.h"

#include <algorithm>
#include <cmath>

namespace qe::sdl {

void FrameQueue::start(int width, int height) {
  width_ = width;
  height_ = height;
  vertices_.clear();
  commands_.clear();
}

void FrameQueue::add(TextureId texture, const PictureShape* shape, const Vec2 corners[4],
                     const Vec2 uv[4], Color4B tint, const SDL_Rect* clip) {
  if (tint.a == 0) return;
  Command c;
  c.texture = texture;
  Box& b = c.box;
  b = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (int i = 0; i < 4; ++i) {
    b.x0 = std::min(b.x0, corners[i].x), b.y0 = std::min(b.y0, corners[i].y);
    b.x1 = std::max(b.x1, corners[i].x), b.y1 = std::max(b.y1, corners[i].y);
  }
  // Corners on the box's edges only: an axis-aligned rectangle.
  constexpr float kSame = 1e-3f;
  auto onEdge = [&](float v, float lo, float hi) { return std::abs(v - lo) < kSame || std::abs(v - hi) < kSame; };
  bool rectangle = true;
  for (int i = 0; i < 4; ++i) {
    rectangle = rectangle && onEdge(corners[i].x, b.x0, b.x1) && onEdge(corners[i].y, b.y0, b.y1);
  }
  float x0 = 0, y0 = 0, x1 = static_cast<float>(width_), y1 = static_cast<float>(height_);
  if (clip) {
    c.clipped = true;
    c.clip = *clip;
    x0 = std::max(x0, static_cast<float>(clip->x)), y0 = std::max(y0, static_cast<float>(clip->y));
    x1 = std::min(x1, static_cast<float>(clip->x + clip->w));
    y1 = std::min(y1, static_cast<float>(clip->y + clip->h));
  }
  b = {std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1, x1), std::min(b.y1, y1)};
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return;  // nothing of it is inside the window and its clip
  c.opaque = tint.a == 255 && (shape == nullptr || shape->opaque);
  c.covers = c.opaque && rectangle;
  c.firstVertex = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back({{corners[i].x, corners[i].y}, {tint.r, tint.g, tint.b, tint.a}, {uv[i].x, uv[i].y}});
  }
  commands_.push_back(c);
}

void FrameQueue::draw(SDL_Renderer* renderer,
                      const std::function<SDL_Texture*(TextureId)>& find) const {
  // From the last quad back: a quad inside the whole pixels of an opaque rectangle drawn after
  // it cannot show.
  counts_ = {};
  shown_.assign(commands_.size(), true);
  std::vector<Box> covering;
  bool windowCovered = false;
  const Box window{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  for (std::size_t i = commands_.size(); i-- > 0;) {
    const Command& c = commands_[i];
    for (const Box& over : covering) {
      if (over.contains(c.box)) {
        shown_[i] = false;
        ++counts_.covered;
        break;
      }
    }
    if (shown_[i] && c.covers) {
      const Box whole{std::ceil(c.box.x0), std::ceil(c.box.y0), std::floor(c.box.x1), std::floor(c.box.y1)};
      if (whole.x1 > whole.x0 && whole.y1 > whole.y0) covering.push_back(whole);
      windowCovered = windowCovered || whole.contains(window);
    }
  }

  SDL_RenderSetClipRect(renderer, nullptr);
  if (!windowCovered) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    counts_.cleared = true;
  }
  const SDL_Rect* clip = nullptr;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (!shown_[i]) continue;
    const Command& c = commands_[i];
    SDL_Texture* texture = nullptr;
    if (c.texture != kNoTexture) {
      texture = find(c.texture);
      if (texture == nullptr) continue;  // released since the frame was drawn
    }
    const SDL_Rect* wanted = c.clipped ? &c.clip : nullptr;
    if (wanted != clip && !(wanted && clip && SDL_RectEquals(wanted, clip))) {
      SDL_RenderSetClipRect(renderer, wanted);
      clip = wanted;
    }
    const SDL_BlendMode mode = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, 4, kIndices, 6);
    ++counts_.drawn;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace qe::sdl
