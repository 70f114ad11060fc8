#pragma once
// The game's two interface colours, in one place: the colour of its texts and the grey of a
// button or number that is not available now (a disabled button, a locked level, the other
// tab).

#include "engine/Types.h"

namespace look {

inline constexpr qe::Color3B kText{62, 68, 84};
inline constexpr qe::Color4B kText4{62, 68, 84, 255};
inline constexpr qe::Color3B kUnavailable{150, 150, 150};
inline constexpr qe::Color4B kUnavailable4{150, 150, 150, 255};

}  // namespace look
