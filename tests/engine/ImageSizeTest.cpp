// The size an image is laid out at, read from its header: a PNG's pixels, or the design size a
// background shipped with fewer pixels states in its text chunk.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ImageSize.h"
#include "tests/engine/PngChunks.h"

namespace qe::test {
namespace {

using headless::pngLayoutSize;

// minimalPng opens with 8 signature bytes and a 25-byte IHDR. withText inserts at byte 33,
// directly behind them, and withTextAfterData 12 bytes before the end, between IDAT and IEND. The
// same key and value therefore give 2160x3840 in the second case and 1080x1920 in the last:
// position alone decides.
TEST(ImageLayoutSize, ThePixelsUnlessAValidDesignSizeStandsBeforeTheImageData) {
  struct Case {
    const char* what;
    std::vector<unsigned char> png;
    int width, height;
  };
  const auto plain = pngtest::minimalPng(1080, 1920);
  // A value that fails to parse is dropped as a whole: "2160x" must not leave a width of 2160
  // beside a height of 1920.
  const Case cases[] = {
      {"plain", plain, 1080, 1920},
      {"design size", pngtest::withText(plain, "Qarnel design size", "2160x3840"), 2160, 3840},
      {"another key", pngtest::withText(plain, "Comment", "2160x3840"), 1080, 1920},
      {"no height", pngtest::withText(plain, "Qarnel design size", "2160x"), 1080, 1920},
      {"zero", pngtest::withText(plain, "Qarnel design size", "0x3840"), 1080, 1920},
      {"too large", pngtest::withText(plain, "Qarnel design size", "99999999x3840"), 1080, 1920},
      {"trailing text", pngtest::withText(plain, "Qarnel design size", "2160x3840px"), 1080, 1920},
      {"after the image data", pngtest::withTextAfterData(plain, "Qarnel design size", "2160x3840"),
       1080, 1920},
  };
  for (const Case& c : cases) {
    const auto size = pngLayoutSize(c.png.data(), c.png.size());
    ASSERT_TRUE(size.has_value()) << c.what;
    EXPECT_EQ(size->width, c.width) << c.what;
    EXPECT_EQ(size->height, c.height) << c.what;
  }
}

TEST(ImageLayoutSize, TruncatedOrForeignDataIsNoPngOrItsPixels) {
  const auto png = pngtest::withText(pngtest::minimalPng(4, 4), "Qarnel design size", "8x8");
  // 20 bytes hold the signature (8), the chunk's length and type (8) and the width (4), so the
  // height is missing.
  EXPECT_FALSE(pngLayoutSize(png.data(), 20).has_value());  // cut inside the header
  // 33 bytes of signature and IHDR leave 7 for the text chunk, which ends within its type; the 8x8
  // it would state is never reached.
  const auto cut = pngLayoutSize(png.data(), 40);             // cut inside the text chunk
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->width, 4);
  const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0};
  EXPECT_FALSE(pngLayoutSize(jpeg, sizeof jpeg).has_value());
}

TEST(ImageLayoutSize, PicturesShippedSmallerKeepTheirLayoutSize) {
  HeadlessRunner runner;
  const std::pair<const char*, Size> shipped[] = {{"backc.png", {2160, 3840}},
                                                  {"backc7.png", {2160, 3840}},
                                                  {"whiteb.png", {1080, 1920}}};
  for (const auto& [name, size] : shipped) {
    auto sprite = Sprite::create(name);
    EXPECT_EQ(sprite->getContentSize(), size) << name;
    // The right size alone would not show that a texture stands behind it, so its id must also
    // lead to a name in the backend.
    EXPECT_FALSE(runner.backend().textureName(sprite->getTextureId()).empty()) << name;
  }
}

}  // namespace
}  // namespace qe::test
