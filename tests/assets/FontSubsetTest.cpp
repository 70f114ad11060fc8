// The built fonts are cut down to the characters the game's texts use: each still has a glyph
// for every one of them (and printable ASCII), and together they stay small enough to download.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/text/FontCharacters.h"

namespace {

const std::filesystem::path kAssets = QARNEL_TEST_ASSET_DIR;

class FontSubsetTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(FontSubsetTest, EveryCharacterOfTheTextsHasAGlyphInItsFont) {
  for (const texts::FontCharacters& entry : texts::fontCharacters()) {
    const std::string file = (kAssets / std::string(entry.font)).string();
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
    std::u32string wanted = entry.characters;
    for (char32_t c = 0x20; c <= 0x7E; ++c) wanted.push_back(c);
    int missing = 0;
    for (char32_t c : wanted) {
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) && ++missing <= 5) {
        ADD_FAILURE() << entry.font << " has no glyph for U+" << std::hex
                      << static_cast<unsigned>(c);
      }
    }
    EXPECT_EQ(missing, 0) << entry.font;
    TTF_CloseFont(font);
  }
}

TEST_F(FontSubsetTest, TheFontsTogetherWeighLessThanTwoMegabytes) {
  std::uintmax_t total = 0;
  for (const texts::FontCharacters& entry : texts::fontCharacters()) {
    total += std::filesystem::file_size(kAssets / std::string(entry.font));
  }
  EXPECT_LT(total, 2u * 1024 * 1024);
}

}  // namespace
