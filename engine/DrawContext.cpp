#include "engine/DrawContext.h"

#include <algorithm>

namespace qe {

namespace {
Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void Node::DrawContext::pushClip(const Rect& r) {
  const Rect effective = clips.empty() ? r : intersect(clips.back(), r);
  clips.push_back(effective);
  backend.pushClip(r);
}

void Node::DrawContext::popClip() {
  if (clips.empty()) return;
  clips.pop_back();
  backend.popClip();
}

bool Node::DrawContext::clippedOut(const Rect& b) const {
  if (clips.empty()) return false;
  const Rect i = intersect(clips.back(), b);
  return i.size.width <= 0 || i.size.height <= 0;
}

}  // namespace qe
