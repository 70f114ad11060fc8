#pragma once
// How a tip page draws its description: the font and size depend on the language and on the
// text's length in bytes (the longer texts are drawn smaller to fit the 800 x 400 area).

#include <string_view>

namespace texts {

struct TipLabelStyle {
  std::string_view font;
  int size;
};

TipLabelStyle tipLabelStyle(int lang, std::string_view text);

}  // namespace texts
