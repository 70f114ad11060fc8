// One frame's drawing as a list: recorded, compared with the frame on screen, handed over.

#include "engine/DrawList.h"

#include <utility>

namespace qe {

void DrawList::begin(float scaleX, float scaleY, Vec2 offset) {
  ++walk_;
  copied_ = 0;
  copiedWhole_ = false;
  // The backend lets go of a frame when it is handed the next one, so in the steady state the
  // frame before the kept one is free again and a frame allocates nothing.
  if (recording_.use_count() > 1) recording_ = std::make_shared<RecordedFrame>();
  recording_->scaleX = scaleX;
  recording_->scaleY = scaleY;
  recording_->offset = offset;
  recording_->commands.clear();
}

bool DrawList::sameAsKept() const {
  if (!keptValid_) return false;
  // A frame that is one copy of the whole kept one needs no comparing of its commands.
  if (copiedWhole_ && recording_->commands.size() == kept_->commands.size()) {
    return recording_->scaleX == kept_->scaleX && recording_->scaleY == kept_->scaleY &&
           recording_->offset == kept_->offset;
  }
  return *recording_ == *kept_;
}

void DrawList::replayAndKeep() {
  real_.drawFrame(recording_);
  std::swap(kept_, recording_);
  keptValid_ = true;
}

void DrawList::copyFromLastWalk(std::size_t from, std::size_t count) {
  if (copied_ == 0) copiedWhole_ = from == 0 && count == kept_->commands.size();
  copied_ += count;
  const auto& source = kept_->commands;
  const auto first = source.begin() + static_cast<std::ptrdiff_t>(from);
  recording_->commands.insert(recording_->commands.end(), first,
                              first + static_cast<std::ptrdiff_t>(count));
}

void DrawList::drawQuad(TextureId texture, const Quad& quad, Color4B tint) {
  recording_->commands.emplace_back(texture, quad, tint);
}

void DrawList::pushClip(const Rect& designRect) {
  recording_->commands.emplace_back(DrawCommand::Kind::PushClip).clip = designRect;
}

void DrawList::popClip() {
  recording_->commands.emplace_back(DrawCommand::Kind::PopClip);
}

}  // namespace qe
