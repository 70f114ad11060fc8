/*
 * Fixed tables and name patterns for the shop's goods; the item counts bound what validItem
 * accepts, so an unknown category has no valid item.
 */
#include "economy/decorations/Decorations.h"

#include <cstdio>

namespace decorations {

int itemCount(int category) {
  switch (category) {
    case kBackgrounds: return 8;
    case kCardFaces: return 14;
    default: return 0;
  }
}

bool validItem(int category, int item) { return item >= 0 && item < itemCount(category); }

// Item 0 of each category keeps the 0 from the initialiser, as do the unused slots. Backgrounds 1
// to 3 cost 2000 and 4 to 7 cost 1000; card faces change price after 8.
PriceTable priceTable() {
  PriceTable t{};
  for (std::size_t i = 1; i < 8; ++i) t[0][i] = i <= 3 ? 2000 : 1000;   // backgrounds
  for (std::size_t i = 1; i < 14; ++i) t[1][i] = i <= 8 ? 2000 : 1000;  // card faces
  return t;
}

std::string itemImage(int category, int item) {
  char name[32];
  if (category == kBackgrounds) {
    std::snprintf(name, sizeof name, "01%02d.png", item);
  } else {
    std::snprintf(name, sizeof name, "02%02d.png", item);
  }
  return name;
}

std::string backgroundImage(int background) {
  char name[32];
  std::snprintf(name, sizeof name, "backc%d.png", background);
  return name;
}

}  // namespace decorations
