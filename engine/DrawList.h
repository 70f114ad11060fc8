#pragma once
// One frame's drawing as a list, so the director can tell whether a frame would show exactly
// what the window already shows and leave it out (a screen at rest costs almost nothing).
//
// While the scene is visited the list stands in for the backend: quads and clips are recorded,
// everything else (textures, text, audio, files) goes straight to the real backend. Texture
// ids are never reused for other pictures, so equal lists draw equal frames.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ForwardingBackend.h"
#include "engine/RecordedFrame.h"

namespace qe {

class DrawList final : public ForwardingBackend {
 public:
  explicit DrawList(Backend& real) : ForwardingBackend(real) {}

  // Starts recording a frame with the policy's mapping.
  void begin(float scaleX, float scaleY, Vec2 offset);
  // The frame just recorded draws the same as the one kept by keep().
  bool sameAsKept() const;
  // Hands the recorded frame to the real backend (Backend::drawFrame) and keeps it.
  void replayAndKeep();
  // Forgets the kept frame: the next one is drawn whatever it holds.
  void forgetKept() { keptValid_ = false; }

  // --- What the drawing walk reuses (see Node::visit) ---
  // Numbers the frames recorded. While one is recorded, the commands of the one before it
  // (number walk() - 1) are readable: the kept frame holds them, whether it was that frame
  // itself or one it matched.
  unsigned long long walk() const { return walk_; }
  const std::vector<DrawCommand>& lastWalk() const { return kept_->commands; }
  // Commands recorded so far in this frame.
  std::size_t recorded() const { return recording_->commands.size(); }
  const DrawCommand* recordedAt(std::size_t index) const { return &recording_->commands[index]; }
  // Records again `count` commands of the last frame from place `from` on.
  void copyFromLastWalk(std::size_t from, std::size_t count);
  // How many commands of the frame being recorded, or last recorded, were copied.
  std::size_t copiedLast() const { return copied_; }

  // --- Recorded ---
  void beginFrame(float scaleX, float scaleY, Vec2 offset) override { begin(scaleX, scaleY, offset); }
  void drawQuad(TextureId texture, const Quad& quad, Color4B tint) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void endFrame() override {}

 private:
  // Shared with the backend, which may hold the frame it shows: a frame it still holds is
  // never recorded into again.
  std::shared_ptr<RecordedFrame> recording_ = std::make_shared<RecordedFrame>();
  std::shared_ptr<RecordedFrame> kept_ = std::make_shared<RecordedFrame>();
  bool keptValid_ = false;
  unsigned long long walk_ = 0;
  std::size_t copied_ = 0;  // in the frame being recorded, or last recorded
  bool copiedWhole_ = false;  // the same, copied whole from the kept frame before anything else
};

}  // namespace qe
