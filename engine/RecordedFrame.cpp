// A recorded frame: comparing two, and playing one call by call.

#include "engine/RecordedFrame.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qe {

bool DrawCommand::operator==(const DrawCommand& other) const {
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

bool RecordedFrame::operator==(const RecordedFrame& other) const {
  return scaleX == other.scaleX && scaleY == other.scaleY && offset == other.offset &&
         commands.size() == other.commands.size() &&
         (commands.empty() ||
          std::memcmp(commands.data(), other.commands.data(), commands.size() * sizeof(DrawCommand)) == 0);
}

void playFrame(const RecordedFrame& frame, Backend& backend) {
  backend.beginFrame(frame.scaleX, frame.scaleY, frame.offset);
  for (const DrawCommand& c : frame.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Quad: backend.drawQuad(c.texture, c.quad, c.tint); break;
      case DrawCommand::Kind::PushClip: backend.pushClip(c.clip); break;
      case DrawCommand::Kind::PopClip: backend.popClip(); break;
    }
  }
  backend.endFrame();
}

void Backend::drawFrame(const std::shared_ptr<const RecordedFrame>& frame) {
  if (frame) playFrame(*frame, *this);
}

}  // namespace qe
