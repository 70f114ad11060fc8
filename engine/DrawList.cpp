// One frame's drawing as a list: recorded, compared with the frame on screen, replayed.

#include "engine/DrawList.h"

#include <algorithm>
#include <utility>

namespace qe {

bool DrawList::Command::operator==(const Command& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Quad:
      return texture == other.texture && tint == other.tint &&
             std::equal(std::begin(quad.corners), std::end(quad.corners), std::begin(other.quad.corners)) &&
             std::equal(std::begin(quad.uv), std::end(quad.uv), std::begin(other.quad.uv));
    case Kind::PushClip:
      return clip == other.clip;
    case Kind::PopClip:
      return true;
  }
  return false;
}

void DrawList::begin(float scaleX, float scaleY, Vec2 offset) {
  recording_.scaleX = scaleX;
  recording_.scaleY = scaleY;
  recording_.offset = offset;
  recording_.commands.clear();
}

bool DrawList::sameAsKept() const { return keptValid_ && recording_ == kept_; }

void DrawList::replayAndKeep() {
  real_.beginFrame(recording_.scaleX, recording_.scaleY, recording_.offset);
  for (const Command& c : recording_.commands) {
    switch (c.kind) {
      case Kind::Quad: real_.drawQuad(c.texture, c.quad, c.tint); break;
      case Kind::PushClip: real_.pushClip(c.clip); break;
      case Kind::PopClip: real_.popClip(); break;
    }
  }
  real_.endFrame();
  // The kept frame's storage becomes the next recording's, so a frame allocates nothing.
  std::swap(kept_, recording_);
  keptValid_ = true;
}

void DrawList::drawQuad(TextureId texture, const Quad& quad, Color4B tint) {
  Command c;
  c.kind = Kind::Quad;
  c.texture = texture;
  c.quad = quad;
  c.tint = tint;
  recording_.commands.push_back(c);
}

void DrawList::pushClip(const Rect& designRect) {
  Command c;
  c.kind = Kind::PushClip;
  c.clip = designRect;
  recording_.commands.push_back(c);
}

void DrawList::popClip() {
  Command c;
  c.kind = Kind::PopClip;
  recording_.commands.push_back(c);
}

}  // namespace qe
