// What a frame may leave out, on SDL's software renderer drawing into a surface: a picture's
// transparent margins and holes, quads that cannot show, and what an opaque rectangle covers;
// in every case the pixels come out as drawing everything would make them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/sdl/FrameQueue.h"
#include "engine/sdl/PictureShape.h"

namespace qe::sdl {
namespace {

constexpr int kW = 64, kH = 64;

// ARGB8888 pixels, filled by a function of (x, y).
struct Pixels {
  int w = 0, h = 0;
  std::vector<Uint32> data;
  Pixels(int width, int height, const std::function<Uint32(int, int)>& at) : w(width), h(height) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) data.push_back(at(x, y));
    }
  }
  Owned<SDL_Surface> surface() {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        data.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
  }
};

// A ring: opaque red between radius 10 and 13 (times `scale`) around the middle of a 40 x 40
// picture (times `scale`), half-transparent just outside it, transparent elsewhere.
Uint32 ring(int x, int y, float scale = 1) {
  const float dx = static_cast<float>(x) / scale - 20, dy = static_cast<float>(y) / scale - 20;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r >= 10 && r <= 13) return 0xFFFF0000u;
  if (r > 13 && r <= 14) return 0x80FF0000u;
  return 0;
}

class FrameQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    target_.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    textures_.clear();
    renderer_.reset();
    target_.reset();
    SDL_Quit();
  }

  // Uploads `pixels` as the game's pictures are uploaded.
  TextureId upload(Pixels& pixels) {
    Owned<SDL_Surface> s = pixels.surface();
    UploadedPicture p = uploadPicture(renderer_.get(), s.get());
    EXPECT_NE(p.texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    const TextureId id = next_++;
    shapes_[id] = p.shape;
    textures_[id] = std::move(p.texture);
    return id;
  }
  // The same pixels uploaded whole, with nothing left out.
  TextureId uploadWhole(Pixels& pixels) {
    Owned<SDL_Surface> s = pixels.surface();
    Owned<SDL_Texture> t(SDL_CreateTextureFromSurface(renderer_.get(), s.get()));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    const TextureId id = next_++;
    shapes_[id] = PictureShape{};
    textures_[id] = std::move(t);
    return id;
  }

  struct Draw {
    TextureId texture;
    Vec2 corners[4];
    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color4B tint{255, 255, 255, 255};
    const SDL_Rect* clip = nullptr;
  };

  // Draws `draws` into the surface over a grey background; its pixels afterwards.
  std::vector<Uint32> render(const std::vector<Draw>& draws) {
    FrameQueue q;
    q.start(kW, kH);
    for (const Draw& d : draws) {
      q.add(d.texture, d.texture == kNoTexture ? nullptr : &shapes_[d.texture], d.corners, d.uv,
            d.tint, d.clip);
    }
    q.draw(renderer_.get(), [this](TextureId id) {
      auto it = textures_.find(id);
      return it == textures_.end() ? nullptr : it->second.get();
    });
    counts_ = q.lastCounts();
    SDL_RenderFlush(renderer_.get());
    const auto* p = static_cast<const Uint32*>(target_->pixels);
    return std::vector<Uint32>(p, p + kW * kH);
  }

  static Draw rect(TextureId t, float x, float y, float w, float h) {
    Draw d{t, {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}};
    return d;
  }
  // Turned by `degrees` about its centre.
  static Draw turned(TextureId t, Vec2 centre, float w, float h, float degrees) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const Vec2 local[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
    Draw d{t, {}};
    for (int i = 0; i < 4; ++i) {
      d.corners[i] = {centre.x + local[i].x * c - local[i].y * s, centre.y + local[i].x * s + local[i].y * c};
    }
    return d;
  }

  Owned<SDL_Surface> target_;
  Owned<SDL_Renderer> renderer_;
  std::map<TextureId, Owned<SDL_Texture>> textures_;
  std::map<TextureId, PictureShape> shapes_;
  TextureId next_ = 1;
  FrameQueue::Counts counts_;
};

TEST(PictureShapeTest, TheBoxHoldsEveryPixelThatShowsAndOnlyAFullPictureIsOpaque) {
  Pixels solid(8, 6, [](int, int) { return 0xFF102030u; });
  PixelBox b = shapeOfArgb(solid.data.data(), 8, 6, 32);
  EXPECT_TRUE(b.opaque);
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.x1, 8);
  EXPECT_EQ(b.y1, 6);

  Pixels dot(8, 6, [](int x, int y) { return x == 5 && y == 2 ? 0x01FFFFFFu : 0u; });
  b = shapeOfArgb(dot.data.data(), 8, 6, 32);
  EXPECT_FALSE(b.opaque);
  EXPECT_EQ((std::vector<int>{b.x0, b.y0, b.x1, b.y1}), (std::vector<int>{5, 2, 6, 3}));

  Pixels clear(8, 6, [](int, int) { return 0x00FFFFFFu; });
  b = shapeOfArgb(clear.data.data(), 8, 6, 32);
  EXPECT_FALSE(b.opaque);
  EXPECT_EQ(b.x1, b.x0);  // empty

  Pixels almost(8, 6, [](int x, int) { return x == 7 ? 0xFE000000u : 0xFF000000u; });
  EXPECT_FALSE(shapeOfArgb(almost.data.data(), 8, 6, 32).opaque);
}

TEST(PictureShapeTest, ARingsBlocksLeaveOutItsHoleButNothingWithinAPixelOfWhatShows) {
  Pixels r(40, 40, [](int x, int y) { return ring(x, y); });
  const std::vector<PixelBox> blocks = visibleBlocks(r.data.data(), 40 * 4, 40, 40, {0, 0, 40, 40}, 4);
  ASSERT_GT(blocks.size(), 1u);
  auto kept = [&](int x, int y) {
    for (const PixelBox& b : blocks) {
      if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    }
    return false;
  };
  EXPECT_FALSE(kept(20, 20));  // the hole
  long long area = 0;
  for (const PixelBox& b : blocks) area += static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
  EXPECT_LT(area, 40 * 40 * 5 / 6);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      bool nearShown = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < 40 && ny < 40 && (ring(nx, ny) >> 24) != 0) nearShown = true;
        }
      }
      if (nearShown) {
        EXPECT_TRUE(kept(x, y)) << x << "," << y;
      }
    }
  }
}

// A ring in a picture with wide transparent margins, drawn scaled, flipped, turned and in
// part, shows the same pixels as the whole picture drawn in full.
TEST_F(FrameQueueTest, ATrimmedPictureDrawsWhatTheWholeOneDraws) {
  Pixels picture(400, 320, [](int x, int y) { return x >= 40 && x < 360 ? ring(x - 40, y, 8) : 0u; });
  const TextureId trimmed = upload(picture);
  ASSERT_TRUE(shapes_[trimmed].trimmed());
  ASSERT_FALSE(shapes_[trimmed].parts.empty());
  const TextureId whole = uploadWhole(picture);
  Pixels grey(1, 1, [](int, int) { return 0xFF404040u; });
  const TextureId background = uploadWhole(grey);

  // SDL's software renderer samples the nearest texel, so the cases stay clear of ties
  // between two texels: the picture drawn whole at its size, enlarged, turned a quarter,
  // flipped, and a part of it enlarged.
  std::vector<Draw> cases = {rect(trimmed, -150, -120, 400, 320), rect(trimmed, -310.3f, -250.2f, 800, 640),
                             turned(trimmed, {32, 32}, 400, 320, 90)};
  Draw flipped = rect(trimmed, -150, -120, 400, 320);
  for (Vec2& uv : flipped.uv) uv.x = 1 - uv.x;
  cases.push_back(flipped);
  Draw part = rect(trimmed, 0.2f, 0.3f, 64, 64);
  const Vec2 partUv[4] = {{0.1f, 0.325f}, {0.2f, 0.325f}, {0.2f, 0.2f}, {0.1f, 0.2f}};
  std::copy(std::begin(partUv), std::end(partUv), part.uv);
  cases.push_back(part);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Draw w = cases[i];
    w.texture = whole;
    const auto expected = render({rect(background, 0, 0, kW, kH), w});
    const auto got = render({rect(background, 0, 0, kW, kH), cases[i]});
    int differ = 0;
    for (std::size_t p = 0; p < got.size(); ++p) differ += got[p] != expected[p];
    EXPECT_EQ(differ, 0) << "case " << i;
  }
}

TEST_F(FrameQueueTest, WhatAnOpaqueRectangleCoversLaterIsLeftOutAndTheClearWithIt) {
  Pixels red(4, 4, [](int, int) { return 0xFFFF0000u; });
  Pixels blue(4, 4, [](int, int) { return 0xFF0000FFu; });
  Pixels halfBlue(4, 4, [](int, int) { return 0x800000FFu; });
  const TextureId r = upload(red), b = upload(blue), hb = upload(halfBlue);
  ASSERT_TRUE(shapes_[b].opaque);
  ASSERT_FALSE(shapes_[hb].opaque);

  // Under a full-window opaque picture: nothing else is drawn, nor is the window cleared.
  auto px = render({rect(r, 5, 5, 10, 10), rect(b, 0, 0, kW, kH)});
  EXPECT_EQ(counts_.covered, 1);
  EXPECT_FALSE(counts_.cleared);
  EXPECT_EQ(px[10 * kW + 10], 0xFF0000FFu);

  // Half-transparent, faded, turned or clipped: it covers nothing (or only what its clip keeps).
  Draw faded = rect(b, 0, 0, kW, kH);
  faded.tint.a = 254;
  const SDL_Rect leftHalf{0, 0, 32, 64};
  Draw clipped = rect(b, 0, 0, kW, kH);
  clipped.clip = &leftHalf;
  for (const Draw& over : {rect(hb, 0, 0, kW, kH), faded, turned(b, {32, 32}, 60, 60, 10), clipped}) {
    px = render({rect(r, 40, 5, 10, 10), over});
    EXPECT_EQ(counts_.covered, 0);
    EXPECT_TRUE(counts_.cleared);
  }
  px = render({rect(r, 40, 5, 10, 10), rect(hb, 0, 0, kW, kH)});
  EXPECT_NE(px[10 * kW + 45] & 0xFF0000u, 0u);  // the red shows through
  px = render({rect(r, 5, 5, 10, 10), clipped});  // inside the kept half
  EXPECT_EQ(counts_.covered, 1);

  // Off the window, fully transparent or outside its clip: not drawn at all.
  const SDL_Rect corner{0, 0, 8, 8};
  Draw outside = rect(r, 20, 20, 10, 10);
  outside.clip = &corner;
  Draw invisible = rect(r, 0, 0, 10, 10);
  invisible.tint.a = 0;
  render({rect(r, -30, 0, 20, 20), rect(r, 0, 70, 10, 10), invisible, outside});
  EXPECT_EQ(counts_.drawn, 0);
}

TEST_F(FrameQueueTest, AHalfTransparentFlatColourIsBlendedOverWhatIsUnderIt) {
  Pixels white(4, 4, [](int, int) { return 0xFFFFFFFFu; });
  const TextureId w = upload(white);
  Draw shade = rect(kNoTexture, 0, 0, kW, kH);
  shade.tint = {0, 0, 0, 128};
  const auto px = render({rect(w, 0, 0, kW, kH), shade});
  const Uint32 c = px[32 * kW + 32];
  EXPECT_NEAR(static_cast<int>((c >> 16) & 0xFF), 127, 2);
}

}  // namespace
}  // namespace qe::sdl
