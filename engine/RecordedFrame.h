#pragma once
// One frame's drawing as the director records it: the policy's mapping, then the quads and
// clips in drawing order. A backend may take it whole (Backend::drawFrame) instead of call by
// call, and keep it for as long as it shows it: a held frame is never changed.

#include <cstdint>
#include <vector>

#include "engine/Backend.h"

namespace qe {

struct DrawCommand {
  // Four bytes, like every other field: a command has no padding, so two frames compare as
  // two blocks of bytes (see RecordedFrame::operator==).
  enum class Kind : std::uint32_t { Quad, PushClip, PopClip };
  DrawCommand() = default;
  // A quad, built in place in the frame's list.
  DrawCommand(TextureId t, const Quad& q, Color4B c) : texture(t), tint(c), quad(q) {}
  explicit DrawCommand(Kind k) : kind(k) {}

  Kind kind = Kind::Quad;
  TextureId texture = kNoTexture;  // Quad
  Color4B tint;                    // Quad
  Quad quad;                       // Quad
  Rect clip;                       // PushClip: the design-space rectangle pushed
};
static_assert(sizeof(DrawCommand) == sizeof(DrawCommand::Kind) + sizeof(TextureId) + sizeof(Color4B) +
                                        sizeof(Quad) + sizeof(Rect),
              "a command's bytes are all its fields' bytes");

struct RecordedFrame {
  float scaleX = 1, scaleY = 1;
  Vec2 offset;
  std::vector<DrawCommand> commands;
  // Equal when every byte is: the fields a kind does not use keep their defaults, and a
  // coordinate that compares equal with other bits (0 and -0) only makes the frame drawn again.
  bool operator==(const RecordedFrame& other) const;
};

// Plays `frame` into `backend` call by call: beginFrame, the commands, endFrame.
void playFrame(const RecordedFrame& frame, Backend& backend);

}  // namespace qe
