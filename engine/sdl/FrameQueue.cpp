#include "engine/sdl/FrameQueue.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qe::sdl {
namespace {

using Corner = FrameQueue::Corner;

// Keeps the part of a convex polygon on one side of a line in texture space (Sutherland-
// Hodgman). Positions follow the texture coordinates linearly, as they do across a quad of an
// affine transform, so the part left draws exactly the pixels it drew in the whole quad.
template <class Inside, class Cross>
void keepSide(std::vector<Corner>& poly, Inside inside, Cross cross) {
  std::vector<Corner> out;
  out.reserve(poly.size() + 2);
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Corner& a = poly[i];
    const Corner& b = poly[(i + 1) % poly.size()];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(cross(a, b));
  }
  poly = std::move(out);
}

Corner between(const Corner& a, const Corner& b, float t) {
  return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t};
}

// The polygon cut to the texture coordinates [u0, u1] x [v0, v1].
void cutToTexture(std::vector<Corner>& poly, const PictureShape& s) {
  auto atU = [](float u) {
    return [u](const Corner& a, const Corner& b) { return between(a, b, (u - a.uv.x) / (b.uv.x - a.uv.x)); };
  };
  auto atV = [](float v) {
    return [v](const Corner& a, const Corner& b) { return between(a, b, (v - a.uv.y) / (b.uv.y - a.uv.y)); };
  };
  keepSide(poly, [&](const Corner& c) { return c.uv.x >= s.u0; }, atU(s.u0));
  keepSide(poly, [&](const Corner& c) { return c.uv.x <= s.u1; }, atU(s.u1));
  keepSide(poly, [&](const Corner& c) { return c.uv.y >= s.v0; }, atV(s.v0));
  keepSide(poly, [&](const Corner& c) { return c.uv.y <= s.v1; }, atV(s.v1));
}

// The part of a quad inside the texture rectangle `r`, when the quad is a parallelogram whose
// texture coordinates run along its sides (every sprite's quad, turned, scaled or flipped):
// its corners come from one formula of the rectangle's edges, so two rectangles that meet
// give the same corners on their common edge and the pieces fit without a seam. False when
// the quad is of another kind; `out` empty when the rectangle misses it.
bool sliceOf(const Vec2 corners[4], const Vec2 uv[4], const PictureShape::Rect& r,
             std::vector<Corner>& out) {
  out.clear();
  const Vec2 e1 = uv[1] - uv[0], e3 = uv[3] - uv[0];
  const Vec2 skew = corners[0] + corners[2] - corners[1] - corners[3];
  const Vec2 uvSkew = uv[0] + uv[2] - uv[1] - uv[3];
  if (std::abs(skew.x) > 1e-2f || std::abs(skew.y) > 1e-2f || uvSkew.x != 0 || uvSkew.y != 0) {
    return false;
  }
  // s runs from corner 0 to corner 1, t from corner 0 to corner 3.
  float s0, s1, t0, t1;
  auto range = [](float lo, float hi, float origin, float step, float& a, float& b) {
    a = (lo - origin) / step;
    b = (hi - origin) / step;
    if (a > b) std::swap(a, b);
    a = std::max(a, 0.0f);
    b = std::min(b, 1.0f);
  };
  if (e1.y == 0 && e3.x == 0 && e1.x != 0 && e3.y != 0) {
    range(r.u0, r.u1, uv[0].x, e1.x, s0, s1);
    range(r.v0, r.v1, uv[0].y, e3.y, t0, t1);
  } else if (e1.x == 0 && e3.y == 0 && e1.y != 0 && e3.x != 0) {
    range(r.v0, r.v1, uv[0].y, e1.y, s0, s1);
    range(r.u0, r.u1, uv[0].x, e3.x, t0, t1);
  } else {
    return false;
  }
  if (s1 <= s0 || t1 <= t0) return true;
  const Vec2 ds = corners[1] - corners[0], dt = corners[3] - corners[0];
  auto at = [&](float s, float t) -> Corner {
    return {corners[0] + ds * s + dt * t, uv[0] + e1 * s + e3 * t};
  };
  out = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
  return true;
}

// Whether the quad shows its picture one texel a pixel, upright or flipped, with every texel
// on a pixel: each pixel's centre then falls on a texel's centre.
bool texelPerPixel(const Vec2 corners[4], const Vec2 uv[4], const PictureShape& shape) {
  constexpr float kExact = 1e-3f;
  auto whole = [&](float v) { return std::abs(v - std::round(v)) < kExact; };
  const Vec2 side = corners[1] - corners[0], up = corners[3] - corners[0];
  if (std::abs(side.y) > kExact || std::abs(up.x) > kExact) return false;  // turned
  const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  const Vec2 e1 = uv[1] - uv[0], e3 = uv[3] - uv[0];
  if (e1.y != 0 || e3.x != 0) return false;
  return std::abs(std::abs(side.x) - std::abs(e1.x) * w) < kExact &&
         std::abs(std::abs(up.y) - std::abs(e3.y) * h) < kExact && whole(corners[0].x) &&
         whole(corners[0].y) && whole(uv[0].x * w) && whole(uv[0].y * h);
}

}  // namespace

void FrameQueue::start(int width, int height) {
  width_ = width;
  height_ = height;
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void FrameQueue::add(TextureId texture, const PictureShape* shape, const Vec2 corners[4],
                     const Vec2 uv[4], Color4B tint, const SDL_Rect* clip) {
  if (tint.a == 0) return;
  // The pieces of the quad to draw: the whole quad, or the parts of a trimmed picture that
  // can show.
  pieces_.clear();
  const bool cut = shape && (shape->trimmed() || !shape->parts.empty());
  std::vector<Corner>& poly = scratch_;
  if (!cut) {
    poly.clear();
    for (int i = 0; i < 4; ++i) poly.push_back({corners[i], uv[i]});
    pieces_.push_back(poly);
  } else {
    const PictureShape::Rect whole{shape->u0, shape->v0, shape->u1, shape->v1};
    const std::span<const PictureShape::Rect> rects =
        shape->parts.empty() ? std::span(&whole, 1) : std::span(shape->parts);
    bool sliced = true;
    for (const PictureShape::Rect& r : rects) {
      if (!sliceOf(corners, uv, r, poly)) {
        sliced = false;
        break;
      }
      if (!poly.empty()) pieces_.push_back(poly);
    }
    if (!sliced) {  // any other quad: cut to the part kept, by clipping
      pieces_.clear();
      poly.clear();
      for (int i = 0; i < 4; ++i) poly.push_back({corners[i], uv[i]});
      cutToTexture(poly, *shape);
      if (poly.size() >= 3) pieces_.push_back(poly);
    }
    if (pieces_.empty()) return;  // only transparent pixels were in the quad
    // Inside [0, 1] but for rounding, and SDL refuses a draw with any coordinate outside it.
    const float du = shape->u1 - shape->u0, dv = shape->v1 - shape->v0;
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    for (auto& piece : pieces_) {
      for (Corner& c : piece) c.uv = {unit((c.uv.x - shape->u0) / du), unit((c.uv.y - shape->v0) / dv)};
    }
  }
  Command c;
  c.texture = texture;
  Box& b = c.box;
  b = {pieces_[0][0].pos.x, pieces_[0][0].pos.y, pieces_[0][0].pos.x, pieces_[0][0].pos.y};
  for (const auto& piece : pieces_) {
    for (const Corner& p : piece) {
      b.x0 = std::min(b.x0, p.pos.x), b.y0 = std::min(b.y0, p.pos.y);
      b.x1 = std::max(b.x1, p.pos.x), b.y1 = std::max(b.y1, p.pos.y);
    }
  }
  // One piece with its corners on the box's edges only: an axis-aligned rectangle.
  constexpr float kSame = 1e-3f;
  auto onEdge = [&](float v, float lo, float hi) { return std::abs(v - lo) < kSame || std::abs(v - hi) < kSame; };
  bool rectangle = pieces_.size() == 1 && pieces_[0].size() == 4;
  for (const Corner& p : pieces_[0]) {
    rectangle = rectangle && onEdge(p.pos.x, b.x0, b.x1) && onEdge(p.pos.y, b.y0, b.y1);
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
  c.nearest = shape != nullptr && texelPerPixel(corners, uv, *shape);
  c.firstVertex = static_cast<int>(vertices_.size());
  c.firstIndex = static_cast<int>(indices_.size());
  for (const auto& piece : pieces_) {
    const int first = static_cast<int>(vertices_.size()) - c.firstVertex;
    for (const Corner& p : piece) {
      vertices_.push_back({{p.pos.x, p.pos.y}, {tint.r, tint.g, tint.b, tint.a}, {p.uv.x, p.uv.y}});
    }
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
      indices_.insert(indices_.end(), {first, first + k, first + k + 1});  // a fan
    }
  }
  c.vertexCount = static_cast<int>(vertices_.size()) - c.firstVertex;
  c.indexCount = static_cast<int>(indices_.size()) - c.firstIndex;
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
      const SDL_ScaleMode scale = c.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
      SDL_ScaleMode was = scale;
      SDL_GetTextureScaleMode(texture, &was);
      if (was != scale) {
        // The renderer sets a texture's filter at once, not in its queue: the draws queued
        // with the old one go first.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, scale);
      }
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, c.vertexCount,
                       indices_.data() + c.firstIndex, c.indexCount);
    ++counts_.drawn;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace qe::sdl
