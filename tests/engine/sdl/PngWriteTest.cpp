// The screenshot encoder: what it writes reads back, pixel for pixel and with alpha, through
// the same decoder the game loads pictures with.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/sdl/PngWrite.h"
#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

// A few rows are packed in one piece, a full frame in bands on several threads.
class PngRoundTrip : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PngRoundTrip, RowsReadBackExactlyWithTheirAlpha) {
  sdltest::ScratchFolder scratch("png-write");
  const auto [w, h] = GetParam();
  const std::size_t pitch = static_cast<std::size_t>(w) * 4 + 4;  // padding must not leak in
  std::vector<std::uint8_t> rgba(pitch * static_cast<std::size_t>(h), 0xEE);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[pitch * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 100);  // values going down and up between rows
      p[1] = static_cast<std::uint8_t>(255 - y * 60);
      p[2] = static_cast<std::uint8_t>((x + y) * 37);
      p[3] = static_cast<std::uint8_t>(y * 80 + (y / 7) * (x % 3));
    }
  }
  const auto file = scratch.path() / "shot.png";
  ASSERT_TRUE(sdl::writePng(file, w, h, rgba.data(), pitch));

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->w, w);
  ASSERT_EQ(read->h, h);
  int wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto* got = static_cast<const std::uint8_t*>(read->pixels) + read->pitch * y + x * 4;
      const std::uint8_t* want = &rgba[pitch * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 4];
      for (int c = 0; c < 4; ++c) {
        if (got[c] != want[c] && ++wrong <= 5) ADD_FAILURE() << x << "," << y << " channel " << c;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(read);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(std::pair{3, 4}, std::pair{1, 1}, std::pair{33, 1283}));

TEST(PngWrite, AFolderThatDoesNotExistFailsAndLeavesNothing) {
  sdltest::ScratchFolder scratch("png-write");
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  const auto file = scratch.path() / "missing" / "shot.png";
  EXPECT_FALSE(sdl::writePng(file, 1, 1, pixel, 4));
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace qe
