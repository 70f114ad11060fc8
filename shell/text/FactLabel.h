#pragma once
// How the win panel lays out a level's fact: font, size, text area and line height depend on
// the language and on the fact's length in characters (code points).

#include <string_view>

namespace texts {

struct FactLabelLayout {
  std::string_view font;
  int size;
  int width;   // text area, centred both ways
  int height;
  int lineHeight;
};

FactLabelLayout factLabelLayout(int lang, std::string_view text);

}  // namespace texts
