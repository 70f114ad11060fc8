// Pictures decoded ahead on worker threads: the same as decoding them when asked, each handed
// out once, and nothing handed out for a path never started or once the start is over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

using sdltest::Rgba;

Rgba firstPixel(const SDL_Surface& s) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, s.pixels, static_cast<std::size_t>(s.format->BytesPerPixel));
  SDL_GetRGBA(pixel, s.format, &r, &g, &b, &a);
  return {r, g, b, a};
}

class ImageDecoding : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 12; ++i) {
      const std::string path = (scratch_ / ("p" + std::to_string(i) + ".png")).string();
      sdltest::writeSolidPng(path, 3 + i, 5 + i, {10 * i, 255 - 10 * i, 7, 255});
      paths_.push_back(path);
    }
  }
  sdltest::ScratchFolder scratch_{"image-decoder"};
  std::vector<std::string> paths_;
};

TEST_F(ImageDecoding, EachPictureIsHandedOutOnceAsDecodingItThenWouldGive) {
  std::vector<std::string> started = paths_;
  started.push_back(paths_[3]);                              // twice: decoded once
  started.push_back((scratch_ / "missing.png").string());    // fails on its worker
  sdl::ImageDecoder decoder;
  decoder.start(started, 3);
  // Asked for out of order: some are waited for, some are ready.
  for (std::size_t k = paths_.size(); k-- > 0;) {
    SCOPED_TRACE(paths_[k]);
    std::optional<sdl::DecodedImage> early = decoder.take(paths_[k]);
    const sdl::DecodedImage now = sdl::decodeImage(paths_[k]);
    ASSERT_TRUE(early && early->surface && now.surface);
    EXPECT_EQ(early->layoutWidth, now.layoutWidth);
    EXPECT_EQ(early->layoutHeight, now.layoutHeight);
    EXPECT_EQ(early->surface->format->format, now.surface->format->format);
    EXPECT_EQ(firstPixel(*early->surface), firstPixel(*now.surface));
    EXPECT_FALSE(decoder.take(paths_[k])) << "handed out twice";
  }
  std::optional<sdl::DecodedImage> missing = decoder.take((scratch_ / "missing.png").string());
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->surface);
  EXPECT_FALSE(missing->error.empty());
  EXPECT_FALSE(decoder.take((scratch_ / "never-started.png").string()));
}

TEST_F(ImageDecoding, NothingIsHandedOutOnceTheUntakenAreDiscarded) {
  sdl::ImageDecoder decoder;
  decoder.start(paths_, 2);
  ASSERT_TRUE(decoder.take(paths_[0]));
  decoder.discardUntaken();
  for (const std::string& path : paths_) EXPECT_FALSE(decoder.take(path)) << path;
}

// The backend with early pictures loads exactly what it loads without them.
TEST_F(ImageDecoding, TheBackendLoadsEarlyPicturesAsItLoadsAnyOther) {
  sdltest::useHeadlessDrivers();
  auto load = [this](bool early, std::vector<std::string>& log) {
    SdlBackendOptions o = sdltest::quietOptions(scratch_.path());
    o.resourceFolders = {scratch_.path()};
    o.log = [&log](const std::string& m) { log.push_back(m); };
    if (early) o.earlyImages = {"p4.png", "p2.png", "missing.png", "p4.png"};
    std::unique_ptr<SdlBackend> backend = SdlBackend::create(o);
    EXPECT_NE(backend, nullptr);
    std::vector<TextureInfo> infos;
    if (!backend) return infos;
    for (const char* name : {"p2.png", "missing.png", "p4.png", "p5.png", "p2.png"}) {
      infos.push_back(backend->loadTexture((scratch_ / name).string()));
    }
    return infos;
  };
  std::vector<std::string> plainLog, earlyLog;
  const std::vector<TextureInfo> plain = load(false, plainLog);
  const std::vector<TextureInfo> early = load(true, earlyLog);
  ASSERT_EQ(plain.size(), early.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(early[i].id, plain[i].id);
    EXPECT_EQ(early[i].width, plain[i].width);
    EXPECT_EQ(early[i].height, plain[i].height);
    EXPECT_EQ(early[i].placeholder, plain[i].placeholder);
  }
  EXPECT_TRUE(early[1].placeholder);
  EXPECT_EQ(early[2].width, 7);
  EXPECT_EQ(earlyLog, plainLog);  // the missing picture is reported once, the same way
}

}  // namespace
}  // namespace qe
