#pragma once
// The fixed parts of a card's look: images by state, the label colour and how far a label is
// shrunk for wide numbers.

#include <cstdint>

namespace cardlook {

inline constexpr char kFont[] = "Nanami-Thin.otf";
inline constexpr std::uint8_t kTextR = 62, kTextG = 68, kTextB = 84;

inline constexpr char kEmpty[] = "cardb1.png";
inline constexpr char kWhiteNumber[] = "cardb2.png";
inline constexpr char kBlock[] = "cardb3.png";
inline constexpr char kSelector[] = "cardb20.png";
inline constexpr char kBackgroundEmpty[] = "cardb99.png";
inline constexpr char kGear[] = "bggear.png";
inline constexpr char kLock[] = "locksprite.png";
inline constexpr char kFractionBar[] = "m1.png";

// The texture of a Color Card of colour c (1..3), of Function Card kind r (1..8) and of a
// Color Area (1..3), a channel (1..2) or a countdown (1..3); nullptr outside the range.
const char* colorTexture(int c);
const char* runTexture(int r);
const char* areaTexture(int c);
const char* channelTexture(int d);
const char* countdownTexture(int count);

struct LabelScale {
  float uniform;
  float horizontal;
};
// The scales of a number label showing n: 1.3 / 1.4, shrunk from |n| >= 10 on.
LabelScale numberScale(std::int32_t n);
// The scales of a numerator or denominator label: 0.7 / 0.75, shrunk from |n| >= 10000 on.
LabelScale fractionScale(std::int32_t n);

}  // namespace cardlook
