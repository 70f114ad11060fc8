#include "engine/Types.h"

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
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace qe
