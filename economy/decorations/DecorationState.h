#pragma once
// The decorations: prices, the backgrounds of the play screen and the shop.

#include <array>

#include "economy/decorations/Decorations.h"
#include "engine/Types.h"

namespace qe {
class Sprite;
}
class DecorationShop;

struct DecorationState {
  decorations::PriceTable prices = decorations::priceTable();
  std::array<qe::Ptr<qe::Sprite>, 8> backgrounds;  // "backc0.png" .. "backc7.png", hidden
  int shownBackground = 0;  // the background the play screen shows (or showed last)
  qe::Ptr<DecorationShop> shop;  // built when it first opens
};
