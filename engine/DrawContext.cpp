/*
 * Keeps a stack of clips, each already narrowed by the ones outside it, so the visibility test
 * needs only the innermost.
 */
#include "engine/DrawContext.h"

namespace qe {

void Node::DrawContext::pushClip(const Rect& r) {
  const Rect effective = clips.empty() ? r : intersection(clips.back(), r);
  clips.push_back(effective);
  // The backend gets the rectangle as given, not the intersection.
  backend.pushClip(r);
}

void Node::DrawContext::popClip() {
  if (clips.empty()) return;
  clips.pop_back();
  backend.popClip();
}

bool Node::DrawContext::clippedOut(const Rect& b) const {
  if (clips.empty()) return false;
  const Rect i = intersection(clips.back(), b);
  return i.size.width <= 0 || i.size.height <= 0;
}

}  // namespace qe
