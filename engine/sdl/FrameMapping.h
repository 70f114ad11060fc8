#pragma once
// Where design units land in the window. The director's policy maps design units to frame
// pixels (scale and offset, y up from the frame's bottom edge); the window then shows the
// whole frame scaled uniformly and centred (a window manager may not give the exact size asked).

#include "engine/Types.h"

namespace qe::sdl {

struct FrameMapping {
  // Design -> frame (the policy), as given to Backend::beginFrame.
  float designScaleX = 1;
  float designScaleY = 1;
  Vec2 designOffset;
  // Frame -> window output pixels.
  Size frame{1, 1};
  Size output{1, 1};

  float windowScale() const {
    const float sx = output.width / frame.width, sy = output.height / frame.height;
    return sx < sy ? sx : sy;
  }
  Vec2 windowOffset() const {
    const float s = windowScale();
    return {(output.width - frame.width * s) / 2, (output.height - frame.height * s) / 2};
  }

  // Design point (y up) -> frame pixel (y down).
  Vec2 designToFrame(Vec2 d) const {
    return {d.x * designScaleX + designOffset.x,
            frame.height - (d.y * designScaleY + designOffset.y)};
  }
  Vec2 frameToWindow(Vec2 f) const { return f * windowScale() + windowOffset(); }
  Vec2 windowToFrame(Vec2 w) const { return (w - windowOffset()) * (1 / windowScale()); }
  Vec2 designToWindow(Vec2 d) const { return frameToWindow(designToFrame(d)); }

  // A design rectangle -> the window rectangle it covers (left, top, width, height).
  struct WindowRect {
    float x = 0, y = 0, w = 0, h = 0;
  };
  WindowRect designRectToWindow(const Rect& r) const {
    const Vec2 a = designToWindow({r.minX(), r.maxY()});  // top-left on screen
    const Vec2 b = designToWindow({r.maxX(), r.minY()});  // bottom-right on screen
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
};

}  // namespace qe::sdl
