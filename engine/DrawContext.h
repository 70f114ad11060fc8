#pragma once
// What a node's draw() works with: the backend that receives the draw commands and the stack of
// clipping rectangles (design space) currently in force.

#include <vector>

#include "engine/Backend.h"
#include "engine/Node.h"

namespace qe {

struct Node::DrawContext {
  explicit DrawContext(Backend& b) : backend(b) {}
  Backend& backend;
  // Effective clip rectangles, innermost last; each is already intersected with the outer ones.
  std::vector<Rect> clips;

  void pushClip(const Rect& r);
  void popClip();
  // True when nothing drawn inside `worldBounds` can be visible (clipped away entirely).
  bool clippedOut(const Rect& worldBounds) const;
};

}  // namespace qe
