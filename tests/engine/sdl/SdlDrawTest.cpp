// The backend draws into an offscreen window with the software renderer; each test reads the
// saved PNG back and checks the pixels a player would see.

#include <gtest/gtest.h>

#include <cmath>

#include <fstream>
#include <iterator>

#include "tests/engine/PngChunks.h"
#include "tests/engine/sdl/SdlTestSupport.h"

namespace qe {
namespace {

using sdltest::Picture;
using sdltest::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Corners run counter-clockwise from the bottom left, in design units with y upwards, so
// rectQuad(500, 1000, 200, 200) ends at (500, 1200). Nothing else in the Quad is set here.
Quad rectQuad(float x, float y, float w, float h) {
  Quad q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  return q;
}

// Alpha is left out of the comparison, and a difference of exactly the tolerance still passes.
bool near(const Rgba& a, const Rgba& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A 108 x 192 frame: design 1080 x 1920 at scale 0.1, so 10 design units are one pixel.
class SdlDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drivers are chosen before the backend is made, because SDL picks its video driver when
    // it starts up.
    sdltest::useHeadlessDrivers();
    backend_ = make(1.0f);
    ASSERT_NE(backend_, nullptr);
    whitePng_ = scratch_ / "white.png";
    sdltest::writeSolidPng(whitePng_, 4, 4, kWhite);
  }

  std::unique_ptr<SdlBackend> make(float windowScale) {
    SdlBackendOptions o = sdltest::quietOptions(scratch_.path(), windowScale);
    o.log = [this](const std::string& m) { log_.push_back(m); };
    return SdlBackend::create(o);
  }

  // The scale turns design units into frame pixels. Tests that think in pixels pass 1.0 instead,
  // and then only the bottom-left 108 x 192 units are on screen.
  void begin(float scale = 0.1f) { backend_->beginFrame(scale, scale, {0, 0}); }

  std::unique_ptr<Picture> finish() {
    // The frame has to be ended before it is captured. The checks below are EXPECT because ASSERT
    // cannot be used in a function that returns a value. Each call overwrites the same frame.png.
    backend_->endFrame();
    const auto png = scratch_ / "frame.png";
    EXPECT_EQ(backend_->capture(png), CaptureResult::Ok);
    auto picture = std::make_unique<Picture>(png);
    EXPECT_TRUE(picture->ok());
    return picture;
  }

  sdltest::ScratchFolder scratch_{"sdl-draw"};
  std::vector<std::string> log_;
  // Declared after log_, whose address its log callback reaches through the fixture. Members are
  // destroyed in reverse order, so the backend goes first and can still log while it shuts down.
  std::unique_ptr<SdlBackend> backend_;
  std::filesystem::path whitePng_;
};

TEST_F(SdlDraw, SpritesShowTheirTintAndOpacityWhereTheDesignPutsThem) {
  const TextureInfo white = backend_->loadTexture(whitePng_.string());
  ASSERT_FALSE(white.placeholder);
  EXPECT_EQ(white.width, 4);
  begin();
  backend_->drawQuad(white.id, rectQuad(0, 0, 200, 200), {255, 255, 255, 255});
  // The tint multiplies the white texels, leaving pure blue. Design x 500..700 and y 1000..1200
  // become columns 50..70 and rows 72..92, so the probe at (60, 82) is the centre.
  backend_->drawQuad(white.id, rectQuad(500, 1000, 200, 200), {0, 0, 255, 255});
  // White at alpha 128 over the black background gives 255 * 128 / 255 = 128 in each channel. The
  // check allows 3 either way for rounding in the blend.
  backend_->drawQuad(white.id, rectQuad(800, 0, 200, 200), {255, 255, 255, 128});
  // Without a texture the quad is filled with the tint itself.
  backend_->drawQuad(kNoTexture, rectQuad(0, 1700, 200, 200), {0, 200, 0, 255});
  auto pic = finish();
  ASSERT_EQ(pic->width(), 108);
  ASSERT_EQ(pic->height(), 192);
  // Design y grows upwards: the bottom-left sprite sits at the bottom of the picture.
  EXPECT_EQ(pic->at(10, 182), kWhite);
  EXPECT_EQ(pic->at(60, 82), (Rgba{0, 0, 255, 255}));
  EXPECT_TRUE(near(pic->at(90, 182), {128, 128, 128, 255}, 3)) << pic->at(90, 182);
  EXPECT_EQ(pic->at(10, 8), (Rgba{0, 200, 0, 255}));
  EXPECT_EQ(pic->at(40, 182), kBlack);
  EXPECT_EQ(pic->at(54, 40), kBlack);
}

TEST_F(SdlDraw, TheDesignOffsetMovesEverything) {
  const TextureInfo white = backend_->loadTexture(whitePng_.string());
  backend_->beginFrame(0.1f, 0.1f, {20, 30});  // frame pixels, from the bottom-left corner
  backend_->drawQuad(white.id, rectQuad(0, 0, 100, 100), {255, 255, 255, 255});
  auto pic = finish();
  // The square is 10 x 10 pixels and lands on columns 20..30, rows 152..162. The second probe is
  // where it would have been without the offset.
  EXPECT_EQ(pic->at(25, 192 - 35), kWhite);
  EXPECT_EQ(pic->at(5, 192 - 5), kBlack);
}

TEST_F(SdlDraw, RotatedCornersDrawTheTurnedShape) {
  const TextureInfo white = backend_->loadTexture(whitePng_.string());
  // A 200 x 200 square turned by 45 degrees about the centre: a diamond of radius 141.
  Quad q;
  // Half the diagonal, 141.4 design units or about 14 pixels. A point 12 pixels straight up is
  // therefore inside the diamond, while one 9 across and 9 up is outside it, though the unturned
  // square, reaching 10 each way, would hold it.
  const float r = 100 * std::sqrt(2.0f);
  q.corners[0] = {540, 960 - r};
  q.corners[1] = {540 + r, 960};
  q.corners[2] = {540, 960 + r};
  q.corners[3] = {540 - r, 960};
  begin();
  backend_->drawQuad(white.id, q, {255, 255, 255, 255});
  auto pic = finish();
  EXPECT_EQ(pic->at(54, 96), kWhite);
  EXPECT_EQ(pic->at(54, 96 - 12), kWhite);  // a tip of the diamond
  EXPECT_EQ(pic->at(54 - 9, 96 - 9), kBlack);  // a corner of the unturned square
  EXPECT_EQ(pic->at(54 + 9, 96 + 9), kBlack);
}

TEST_F(SdlDraw, ClipsIntersectAndPopRestoresTheOuterClip) {
  begin();
  backend_->pushClip(Rect(0, 0, 540, 960));
  // In the picture the overlap is columns 27..54 and rows 96..144. The four black probes below lie
  // just beyond its left, right, top and bottom sides.
  backend_->pushClip(Rect(270, 480, 540, 960));  // both: x 270..540, y 480..960
  backend_->drawQuad(kNoTexture, rectQuad(0, 0, 1080, 1920), {255, 255, 255, 255});
  backend_->popClip();
  // This square is outside the inner clip but inside the outer one, so it shows only if the pop
  // brought the outer clip back.
  backend_->drawQuad(kNoTexture, rectQuad(0, 0, 100, 100), {0, 0, 255, 255});
  backend_->pushClip(Rect(900, 1700, 100, 100));
  // An empty intersection has to mean that nothing is drawn, not that there is no clip, or the red
  // quad would flood the frame.
  backend_->pushClip(Rect(0, 0, 100, 100));  // disjoint: nothing may show
  backend_->drawQuad(kNoTexture, rectQuad(0, 0, 1080, 1920), {255, 0, 0, 255});
  backend_->popClip();
  backend_->popClip();
  auto pic = finish();
  EXPECT_EQ(pic->at(40, 120), kWhite);
  EXPECT_EQ(pic->at(20, 120), kBlack);
  EXPECT_EQ(pic->at(60, 120), kBlack);
  EXPECT_EQ(pic->at(40, 90), kBlack);
  EXPECT_EQ(pic->at(40, 150), kBlack);
  EXPECT_EQ(pic->at(5, 187), (Rgba{0, 0, 255, 255}));
  // The exact total, 1296 white and 100 blue pixels, also catches stray red anywhere the probes do
  // not look.
  EXPECT_EQ(pic->litPixels(0, 0, 108, 192), 27 * 48 + 10 * 10);
}

TEST_F(SdlDraw, AMissingImageDrawsACheckerAndIsReportedOnce) {
  const std::string missing = (scratch_ / "nothere.png").string();
  const TextureInfo first = backend_->loadTexture(missing);
  const TextureInfo second = backend_->loadTexture(missing);
  EXPECT_TRUE(first.placeholder);
  EXPECT_TRUE(second.placeholder);
  EXPECT_EQ(first.width, 64);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("nothere.png"), std::string::npos);
  // Both loads failed on the same path, and giving up one result must not take the picture from
  // the other.
  backend_->releaseTexture(first.id);  // shared: still drawable afterwards
  begin(1.0f);
  backend_->drawQuad(second.id, rectQuad(0, 0, 64, 64), {255, 255, 255, 255});
  auto pic = finish();
  // The picture fills rows 128..192. Its top-left square is magenta and its neighbour grey; the
  // bottom row is grey in the same column, so a checker drawn upside down would fail here.
  EXPECT_EQ(pic->at(4, 128 + 4), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(pic->at(12, 128 + 4), (Rgba{128, 128, 128, 255}));
  EXPECT_EQ(pic->at(4, 191), (Rgba{128, 128, 128, 255}));
}

TEST_F(SdlDraw, QuadsFromADegenerateTransformAreSkipped) {
  begin();
  Quad nan = rectQuad(0, 0, 500, 500);
  // One bad corner must drop the whole quad, not just the triangle that uses it.
  nan.corners[2] = {std::nanf(""), 100};
  backend_->drawQuad(kNoTexture, nan, {255, 255, 255, 255});
  // These corners are finite, so a test for NaN alone would let them through, yet at 1e11 pixels
  // they are far beyond the range of an int.
  backend_->drawQuad(kNoTexture, rectQuad(0, 0, 1e12f, 1e12f), {255, 255, 255, 255});
  auto pic = finish();
  EXPECT_EQ(pic->litPixels(0, 0, 108, 192), 0);
}

TEST_F(SdlDraw, CaptureFailsBeforeAnyFrameAndForAnUnwritablePath) {
  EXPECT_EQ(backend_->capture(scratch_ / "early.png"), CaptureResult::Failed);
  begin();
  backend_->endFrame();
  EXPECT_EQ(backend_->capture(scratch_ / "no" / "such" / "folder.png"), CaptureResult::Failed);
  // A capture that could not be written does not use up the frame: the same one can still be saved
  // elsewhere.
  EXPECT_EQ(backend_->capture(scratch_ / "late.png"), CaptureResult::Ok);
}

TEST_F(SdlDraw, ASmallerWindowShowsTheWholeFrameScaled) {
  // Destroyed first so that two backends never exist at once; a plain assignment would build the
  // new one while the old was still alive.
  backend_.reset();
  backend_ = make(0.5f);
  ASSERT_NE(backend_, nullptr);
  // Only the window shrinks. The quad covers frame columns 54..108 and rows 96..192, which halve
  // to window columns 27..54 and rows 48..96.
  EXPECT_EQ(backend_->frameSize(), Size(108, 192));
  EXPECT_EQ(backend_->windowPixelSize(), Size(54, 96));
  const TextureInfo white = backend_->loadTexture(whitePng_.string());
  begin();
  backend_->drawQuad(white.id, rectQuad(540, 0, 540, 960), {255, 255, 255, 255});
  auto pic = finish();
  ASSERT_EQ(pic->width(), 54);
  EXPECT_EQ(pic->at(40, 80), kWhite);
  EXPECT_EQ(pic->at(20, 80), kBlack);
  EXPECT_EQ(pic->at(40, 30), kBlack);
}

// --- Text ---

class SdlText : public SdlDraw {
 protected:
  void SetUp() override {
    SdlDraw::SetUp();
    font_ = sdltest::testFont();
    // Skipping in SetUp keeps the test body from running, so the text tests, including the
    // alignment ones, need no font check of their own.
    if (font_.empty()) GTEST_SKIP() << "no test font installed";
  }
  TextStyle style(float size) const {
    TextStyle s;
    s.fontFile = font_;
    s.fontSize = size;
    return s;
  }
  // Draws a rendered text at the design origin with one pixel per design unit.
  std::unique_ptr<Picture> drawAtOrigin(const TextImage& image) {
    begin(1.0f);
    // The image lies in the bottom-left corner, on picture rows 192 - height to 192. Anything
    // wider than 108 pixels would be cut off by the frame.
    backend_->drawQuad(image.id, rectQuad(0, 0, image.size.width, image.size.height),
                       {255, 255, 255, 255});
    return finish();
  }
  std::string font_;
};

TEST_F(SdlText, ALabelIsDrawnInItsColourAndNothingAroundIt) {
  TextStyle s = style(40);
  s.color = {255, 0, 0};
  const TextImage image = backend_->renderText("Hi 42", s);
  ASSERT_NE(image.id, kNoTexture);
  EXPECT_GT(image.size.width, 40);
  EXPECT_GE(image.size.height, 40);
  auto pic = drawAtOrigin(image);
  const int w = static_cast<int>(image.size.width), h = static_cast<int>(image.size.height);
  EXPECT_GT(pic->litPixels(0, 192 - h, w, 192), 100);
  EXPECT_EQ(pic->litPixels(w, 0, 108, 192), 0);
  EXPECT_EQ(pic->litPixels(0, 0, 108, 192 - h), 0);
  int red = 0;
  for (int y = 192 - h; y < 192; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba c = pic->at(x, y);
      // Smoothed glyph edges fade to dark red over black, so only strong red is counted, while any
      // green or blue rules a pixel out.
      if (c.r > 200 && c.g == 0 && c.b == 0) ++red;
    }
  }
  EXPECT_GT(red, 20);
}

TEST_F(SdlText, LinesAreSpacedByTheLineHeightAndSizedByTheArea) {
  TextStyle s = style(20);
  s.lineHeight = 30;
  EXPECT_EQ(backend_->renderText("a\nb\nc", s).size.height, 90);
  s.area = Size(100, 0);  // wrap to 100 units, height from the lines
  const TextImage wrapped = backend_->renderText("one two three four five six", s);
  EXPECT_EQ(wrapped.size.width, 100);
  EXPECT_GE(wrapped.size.height, 60);
  // A height taken from the lines is a whole number of line heights, and at least 60 proves the
  // text wrapped.
  EXPECT_EQ(static_cast<int>(wrapped.size.height) % 30, 0);
  // With both sides given the area wins: the size stays 80 x 50, which is not a multiple of 30,
  // however many lines the text needs.
  s.area = Size(80, 50);
  EXPECT_EQ(backend_->renderText("one two three four five six", s).size, Size(80, 50));
}

struct AlignCase {
  HAlign h;
  VAlign v;
  bool left, right, top, bottom;  // which halves of the area get ink
};

// SdlText already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SdlTextAlign : public SdlText, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(SdlTextAlign, TextSitsWhereItsAlignmentPutsIt) {
  const AlignCase c = GetParam();
  TextStyle s = style(20);
  // The text is small enough to fit in one quarter of the area, so each case expects ink in one
  // half and none in the opposite one, both across and down.
  s.area = Size(100, 80);
  s.hAlign = c.h;
  s.vAlign = c.v;
  auto pic = drawAtOrigin(backend_->renderText("Ij", s));
  // The area covers x 0..100, y 112..192 of the picture.
  EXPECT_EQ(pic->litPixels(0, 112, 50, 192) > 0, c.left);
  EXPECT_EQ(pic->litPixels(50, 112, 100, 192) > 0, c.right);
  EXPECT_EQ(pic->litPixels(0, 112, 100, 152) > 0, c.top);
  EXPECT_EQ(pic->litPixels(0, 152, 100, 192) > 0, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SdlTextAlign,
    ::testing::Values(AlignCase{HAlign::Left, VAlign::Top, true, false, true, false},
                      AlignCase{HAlign::Right, VAlign::Top, false, true, true, false},
                      AlignCase{HAlign::Left, VAlign::Bottom, true, false, false, true},
                      AlignCase{HAlign::Right, VAlign::Bottom, false, true, false, true}),
    [](const auto& param) {
      // Test names must be unique and hold no spaces or punctuation; these come out as LeftTop,
      // RightBottom and so on.
      return std::string(param.param.left ? "Left" : "Right") + (param.param.top ? "Top" : "Bottom");
    });

TEST_F(SdlText, AMissingFontIsReportedOnceAndGivesAnEmptyImage) {
  TextStyle s = style(20);
  s.fontFile = (scratch_ / "none.ttf").string();
  const TextImage a = backend_->renderText("abc", s);
  // A different text with the same font, so the single log line shows that the report is made per
  // font and not per text.
  backend_->renderText("def", s);
  // The empty image needs a real id, since drawing with kNoTexture would fill its rectangle with
  // solid white.
  EXPECT_NE(a.id, kNoTexture);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("none.ttf"), std::string::npos);
  auto pic = drawAtOrigin(a);
  EXPECT_EQ(pic->litPixels(0, 0, 108, 192), 0);
}

// A picture shipped with fewer pixels than it is laid out with (the backgrounds) reports its
// layout size, so a sprite of it keeps its size and scale; it draws over that whole size.
// A picture's texture is made when it is first drawn: one released before that draws nothing,
// and the others still draw their own pixels.
TEST_F(SdlDraw, APictureReleasedBeforeItWasEverDrawnDrawsNothing) {
  const auto redPng = scratch_ / "red.png";
  sdltest::writeSolidPng(redPng, 4, 4, {255, 0, 0, 255});
  const TextureInfo white = backend_->loadTexture(whitePng_.string());
  const TextureInfo red = backend_->loadTexture(redPng.string());
  ASSERT_FALSE(white.placeholder);
  ASSERT_FALSE(red.placeholder);
  EXPECT_NE(white.id, red.id);
  backend_->releaseTexture(white.id);
  begin(1.0f);
  backend_->drawQuad(white.id, rectQuad(0, 0, 50, 50), {255, 255, 255, 255});
  backend_->drawQuad(red.id, rectQuad(50, 0, 50, 50), {255, 255, 255, 255});
  auto pic = finish();
  EXPECT_EQ(pic->litPixels(0, 142, 50, 192), 0);
  EXPECT_EQ(pic->at(75, 170), (Rgba{255, 0, 0, 255}));
}

TEST_F(SdlDraw, APictureShippedSmallerKeepsItsLayoutSize) {
  std::vector<unsigned char> bytes;
  {
    std::ifstream in(whitePng_, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The file still holds 4 x 4 pixels; only this text entry gives the layout size that loadTexture
  // reports below.
  bytes = pngtest::withText(bytes, "Qarnel design size", "400x800");
  const auto shipped = scratch_ / "shipped.png";
  {
    // The inner scope closes the stream, so all bytes are on disk before the picture is loaded.
    std::ofstream out(shipped, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const TextureInfo info = backend_->loadTexture(shipped.string());
  EXPECT_FALSE(info.placeholder);
  EXPECT_EQ(info.width, 400);
  EXPECT_EQ(info.height, 800);
  begin();
  backend_->drawQuad(info.id, rectQuad(0, 0, 400, 800), {255, 255, 255, 255});
  auto pic = finish();
  EXPECT_EQ(pic->litPixels(0, 0, 108, 192), 40 * 80);  // the 4 x 4 pixels stretched over it
}

}  // namespace
}  // namespace qe
