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
  // The director's frame walk records into `frame`, and a subtree in which nothing changed
  // since the last frame copies what it drew then instead of being walked (Node::visit). Null
  // for any other walk: everything is walked.
  DrawList* frame = nullptr;
  // Set by a walk that met a node drawn afresh every frame (Node::setRedrawnEveryFrame).
  bool metRedrawnEveryFrame = false;

  void pushClip(const Rect& r);
  void popClip();
  // True when nothing drawn inside `worldBounds` can be visible (clipped away entirely).
  bool clippedOut(const Rect& worldBounds) const;
};

}  // namespace qe
