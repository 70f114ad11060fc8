#pragma once
// What the decorations shop sells, with no scene: two categories (01 backgrounds, 02 card
// faces), their item counts, prices in coins and pictures.

#include <array>
#include <string>

namespace decorations {

inline constexpr int kBackgrounds = 1;
inline constexpr int kCardFaces = 2;
inline constexpr int kSlots = 16;  // price slots per category; those past the last item hold 0

// 8 backgrounds, 14 card faces; 0 for an unknown category.
int itemCount(int category);
bool validItem(int category, int item);

using PriceTable = std::array<std::array<int, kSlots>, 2>;  // [category - 1][item], in coins
PriceTable priceTable();

// "01%02d.png" / "02%02d.png": the item's picture in the shop.
std::string itemImage(int category, int item);
// "backc%d.png": background b on the play screen.
std::string backgroundImage(int background);

}  // namespace decorations
