/*
 * Undoes affine transforms and works out axis-aligned rectangles, either the overlap of two or the
 * box around a transformed one.
 */
#include "engine/Types.h"

#include <algorithm>

namespace qe {

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {};  // a node scaled to nothing: no meaningful inverse, use identity
  const float inv = 1.0f / det;
  Affine r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the inverted a to d, so it comes after them. For scale 2 and tx 10, r.tx is -5: 3 maps to
  // 16, and back to 8 - 5 = 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Rect intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect transformedBounds(const Affine& t, Size size) {
  const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}),
                           t.apply({size.width, size.height}), t.apply({0, size.height})};
  return boundsOfPoints(corners);
}

}  // namespace qe
