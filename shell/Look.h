#pragma once
// The game's look in one place: the colour of its texts, the grey of a button or number that
// is not available now (a disabled button, a locked level, the other tab), and how far left of
// their places panels wait and slide in from.

#include "engine/Types.h"

namespace look {

inline constexpr qe::Color3B kText{62, 68, 84};
inline constexpr qe::Color4B kText4{62, 68, 84, 255};
inline constexpr qe::Color3B kUnavailable{150, 150, 150};
inline constexpr qe::Color4B kUnavailable4{150, 150, 150, 255};
inline constexpr float kPanelSlide = 1240;

}  // namespace look
