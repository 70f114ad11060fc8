/*
 * Maps card states to image names and numbers to label scales, keeping no state of its own. The
 * image functions are plain lookups that return nullptr for a value without an image, so a caller
 * tests the result before setting a texture. Both scale functions share one table through shrink.
 */
#include "board/CardLook.h"

#include <array>
#include <cstdlib>

namespace cardlook {
namespace {

struct Row {
  std::int64_t atLeast;
  LabelScale scale;
};
// Wider numbers get smaller labels; each row that applies replaces the previous one.
constexpr std::array<Row, 7> kShrink{{{10, {1.2f, 1.29f}},
                                      {100, {0.9f, 0.97f}},
                                      {1000, {0.72f, 0.77f}},
                                      {10000, {0.6f, 0.64f}},
                                      {100000, {0.5f, 0.54f}},
                                      {1000000, {0.4375f, 0.47f}},
                                      {10000000, {0.388f, 0.42f}}}};

// The rows ascend and the last match wins, so their order matters. For n = -250 the rows for 10
// and 100 both match, giving 0.9 / 0.97; with no match, start comes back unchanged.
LabelScale shrink(std::int32_t n, LabelScale start, std::int64_t from) {
  const std::int64_t magnitude = std::llabs(std::int64_t{n});  // INT32_MIN has no int negation
  LabelScale s = start;
  for (const Row& row : kShrink) {
    if (row.atLeast >= from && magnitude >= row.atLeast) s = row.scale;
  }
  return s;
}

}  // namespace

const char* colorTexture(int c) {
  switch (c) {
    case 1: return "cardb5.png";
    case 2: return "cardb6.png";
    case 3: return "cardb7.png";
    default: return nullptr;
  }
}

const char* runTexture(int r) {
  switch (r) {
    case 1: return "cardb12.png";
    case 2: return "cardb8.png";
    case 3: return "cardb9.png";
    case 4: return "cardb10.png";
    case 5: return "cardb11.png";
    case 6: return "cardb25.png";
    case 7: return "cardb26.png";
    case 8: return "cardb27.png";
    default: return nullptr;
  }
}

const char* areaTexture(int c) {
  switch (c) {
    case 0: return kBackgroundEmpty;
    case 1: return "cardb15.png";
    case 2: return "cardb16.png";
    case 3: return "cardb17.png";
    default: return nullptr;
  }
}

const char* channelTexture(int d) {
  switch (d) {
    case 0: return kBackgroundEmpty;
    case 1: return "bgfx1.png";
    case 2: return "bgfx2.png";
    default: return nullptr;
  }
}

const char* countdownTexture(int count) {
  switch (count) {
    case 1: return "countdown1.png";
    case 2: return "countdown2.png";
    case 3: return "countdown3.png";
    default: return nullptr;
  }
}

LabelScale numberScale(std::int32_t n) { return shrink(n, {1.3f, 1.4f}, 0); }

// Rows below 10000 are left out because their scales, 0.72 and up, would enlarge a label that
// starts at 0.7. So 5000 keeps 0.7 / 0.75 and 12000 gets 0.6 / 0.64.
LabelScale fractionScale(std::int32_t n) { return shrink(n, {0.7f, 0.75f}, 10000); }

}  // namespace cardlook
