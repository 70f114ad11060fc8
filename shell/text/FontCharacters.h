#pragma once
// Every character each font has to draw, gathered from the texts that use it, so fonts can be
// cut down to what the game shows and a test can check that no character is missing.

#include <string>
#include <string_view>
#include <vector>

namespace texts {

struct FontCharacters {
  std::string_view font;  // file name as the game loads it
  std::u32string characters;  // sorted, each once; line breaks left out
};

// One entry per font: "jp.ttf", "cn.ttf", "cntw.ttf" for texts, "Nanami-Thin.otf" and
// "time.ttf" for numbers and the clock, "Nanami-ExtraLight.otf" for the English credits.
std::vector<FontCharacters> fontCharacters();

}  // namespace texts
