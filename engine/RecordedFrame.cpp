// A recorded frame: comparing two, and playing one call by call.

#include "engine/RecordedFrame.h"

#include <cstring>

namespace qe {

bool RecordedFrame::operator==(const RecordedFrame& other) const {
  // Cheap checks come first: memcmp runs only once both lists are known to be equally long, and
  // never on empty ones, whose data() may be null.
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

// A null frame makes no backend call at all, not even beginFrame or endFrame; any other is
// replayed at once through this backend's own calls, without keeping the pointer.
void Backend::drawFrame(const std::shared_ptr<const RecordedFrame>& frame) {
  if (frame) playFrame(*frame, *this);
}

}  // namespace qe
