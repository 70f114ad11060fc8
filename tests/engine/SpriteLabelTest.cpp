// Sprites by bare file name with their image sizes and placeholders; labels rendered once per
// change; what the headless backend reports as drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileLocator.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "tests/engine/EngineFixture.h"

namespace qe::test {
namespace {

namespace fs = std::filesystem;

// The first bytes of a PNG: enough for its size to be read.
void writePngHeader(const fs::path& file, std::uint32_t w, std::uint32_t h) {
  // An output stream makes no folders, so without this the open would fail and the writes after it
  // would quietly do nothing.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const unsigned char sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(sig), sizeof sig);
  // Width goes first, then height, each as four bytes with the most significant first, as PNG
  // stores them. Shifting the bytes out one by one gives the same file whatever the byte order of
  // the machine: 200 becomes 0, 0, 0, 200.
  for (std::uint32_t v : {w, h}) {
    const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(be), 4);
  }
  const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
  out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

// The folder carries the name of the running test, so two tests of this file running side by side
// do not share one. It may be called only while a test is current, since googletest gives a null
// test info otherwise; the fixture's constructor and destructor both qualify and get the same
// path.
fs::path assetsFolder() {
  return fs::temp_directory_path() /
         ("qarnel-sprite-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

HeadlessBackend::Config withAssets() {
  const fs::path root = assetsFolder();
  // A run that was killed never reaches the fixture's destructor, so its leftovers are cleared
  // before new files are written.
  fs::remove_all(root);
  // This call also creates the images folder, which the JPEG stream further down relies on because
  // it creates none itself.
  writePngHeader(root / "images" / "cardb1.png", 200, 240);
  writePngHeader(root / "images" / "cardb2.png", 100, 120);
  writePngHeader(root / "images" / "empty.png", 0, 120);
  // A JPEG whose frame header says it is 16 wide and 0 high.
  std::ofstream jpeg(root / "images" / "empty.jpg", std::ios::binary);
  const unsigned char sof[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x00, 0x00, 0x10};
  jpeg.write(reinterpret_cast<const char*>(sof), sizeof sof);
  jpeg.close();
  HeadlessBackend::Config c;
  // Only the root is listed, while the files lie in its images subfolder; the tests then ask for
  // them by bare name.
  c.resourceFolders = {root};
  return c;
}

class Sprites : public EngineTest {
 protected:
  // The argument is evaluated before the base class is built, so the image files are on disk by
  // the time the engine receives the configuration.
  Sprites() : EngineTest(withAssets()) {}
  ~Sprites() override { fs::remove_all(assetsFolder()); }
};

TEST_F(Sprites, ImagesAreFoundByBareNameAndSizedByTheirPixels) {
  auto s = Sprite::create("cardb1.png");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->isPlaceholder());
  EXPECT_EQ(s->getContentSize(), Size(200, 240));
  EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
  s->setPosition(540, 960);
  scene->addChild(s);
  runner.runFrames(1);
  const auto quads = runner.drawnWithTexture("cardb1.png");
  ASSERT_EQ(quads.size(), 1u);
  // The default anchor is the middle, so the corner lies half the image size away from the
  // position: 540 - 200/2 = 440 and 960 - 240/2 = 840.
  EXPECT_EQ(quads[0].bounds(), Rect(440, 840, 200, 240));
  EXPECT_EQ(runner.visibleSprites("cardb1.png"), (std::vector<Sprite*>{s.get()}));
  EXPECT_EQ(runner.backend().describeLastFrame(), "cardb1.png [440,840 200x240] tint 255,255,255,255\n");
}

TEST_F(Sprites, EachImageIsLoadedOnce) {
  auto a = Sprite::create("cardb1.png");
  auto b = Sprite::create("cardb1.png");
  EXPECT_EQ(a->getTextureId(), b->getTextureId());
  // The backend's list of loads has one entry for two sprites, so the second one took the texture
  // that was already there.
  EXPECT_EQ(runner.backend().texturesLoaded(), (std::vector<std::string>{"cardb1.png"}));
}

// Names are remembered by where their characters lie: a buffer spelling another name gets that
// name's image.
TEST_F(Sprites, ABufferReusedForAnotherNameShowsThatImage) {
  // An array, not a pointer to a literal, so that the text can be changed in place while its
  // address stays the same. Index 5 is the digit in the name.
  char name[] = "cardb1.png";
  auto first = Sprite::create(name);
  name[5] = '2';
  auto second = Sprite::create(name);
  EXPECT_EQ(first->getTextureName(), "cardb1.png");
  EXPECT_EQ(second->getTextureName(), "cardb2.png");
  EXPECT_EQ(second->getContentSize(), Size(100, 120));
  // The address has now spelled two names; going back to the first must find the first texture
  // again. The next check asks for the other name through a string stored elsewhere, so the
  // address alone must not decide either.
  name[5] = '1';
  EXPECT_EQ(Sprite::create(name)->getTextureId(), first->getTextureId());
  EXPECT_EQ(Sprite::create(std::string("cardb2.png"))->getTextureId(), second->getTextureId());
}

TEST_F(Sprites, SetTextureFollowsTheImageUnlessTheSizeWasSet) {
  auto s = Sprite::create("cardb1.png");
  s->setTexture("cardb2.png");
  EXPECT_EQ(s->getTextureName(), "cardb2.png");
  // With no size set by hand, the sprite goes from 200x240 to the new image's 100x120. After
  // setContentSize the 50x50 stays, although the next image is 200x240.
  EXPECT_EQ(s->getContentSize(), Size(100, 120));
  s->setContentSize({50, 50});
  s->setTexture("cardb1.png");
  EXPECT_EQ(s->getContentSize(), Size(50, 50));
}

TEST_F(Sprites, AMissingImageShowsThePlaceholder) {
  testing::internal::CaptureStderr();
  auto s = Sprite::create("nosuch.png");
  auto again = Sprite::create("nosuch.png");
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaceholder());
  EXPECT_EQ(s->getContentSize(), Size(HeadlessBackend::kPlaceholderSize, HeadlessBackend::kPlaceholderSize));
  // Reported once, however often it is asked for.
  EXPECT_NE(err.find("nosuch.png"), std::string::npos);
  // The first and the last occurrence are the same, so there is just one. If the name were absent
  // both searches would return npos and compare equal, which is why the check before this one is
  // needed.
  EXPECT_EQ(err.find("nosuch.png"), err.rfind("nosuch.png"));
}

TEST_F(Sprites, AMissingImageIsNotReadFromTheWorkingFolder) {
  // The suffix is added to the folder's name, not as a path below it, so this is a sibling of the
  // asset folder and a search of the assets cannot come across it.
  const fs::path elsewhere = assetsFolder().string() + "-cwd";  // outside the asset folders
  writePngHeader(elsewhere / "stray.png", 10, 10);
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere);
  testing::internal::CaptureStderr();
  auto s = Sprite::create("stray.png");
  // The text is not looked at, but the capture has to be closed: googletest allows one stderr
  // capture at a time.
  testing::internal::GetCapturedStderr();
  // The working folder is restored before the other one is deleted and before the first ASSERT,
  // which may leave the test early; later tests would otherwise start in a folder that no longer
  // exists.
  fs::current_path(before);
  fs::remove_all(elsewhere);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaceholder());
  EXPECT_EQ(s->getContentSize(), Size(HeadlessBackend::kPlaceholderSize, HeadlessBackend::kPlaceholderSize));
}

TEST_F(Sprites, AnImageOfNoPixelsShowsThePlaceholder) {
  testing::internal::CaptureStderr();
  // One zero side is enough: the PNG is 0 wide and 120 high, the JPEG 16 wide and 0 high.
  for (const char* name : {"empty.png", "empty.jpg"}) {
    auto s = Sprite::create(name);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaceholder()) << name;
    EXPECT_EQ(s->getContentSize(), Size(HeadlessBackend::kPlaceholderSize, HeadlessBackend::kPlaceholderSize))
        << name;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(Sprites, WhatIsHiddenTransparentOrOffScreenIsNotVisible) {
  auto shown = Sprite::create("cardb1.png");
  shown->setPosition(540, 960);
  auto faded = Sprite::create("cardb1.png");
  faded->setPosition(540, 960);
  faded->setOpacity(0);
  auto parked = Sprite::create("cardb1.png");
  // The centre is at x = -700, so the 200-wide card spans -800 to -600 and no part of it reaches
  // the screen.
  parked->setPosition(540 - 1240, 960);  // a panel waiting left of the screen
  auto hidden = Sprite::create("cardb1.png");
  hidden->setPosition(540, 960);
  hidden->setVisible(false);
  for (const auto& s : {shown, faded, parked, hidden}) scene->addChild(s);
  runner.runFrames(1);
  EXPECT_EQ(runner.drawnWithTexture("cardb1.png").size(), 1u);
  EXPECT_EQ(runner.visibleSprites("cardb1.png"), (std::vector<Sprite*>{shown.get()}));
}

TEST_F(Sprites, TintAndOpacityCascadeIntoTheQuad) {
  auto parent = Node::create();
  parent->setOpacity(128);
  parent->setColor({150, 150, 150});
  auto s = Sprite::create("cardb1.png");
  s->setPosition(540, 960);
  parent->addChild(s);
  scene->addChild(parent);
  runner.runFrames(1);
  const auto quads = runner.drawnWithTexture("cardb1.png");
  ASSERT_EQ(quads.size(), 1u);
  // The sprite's own tint and opacity are full, so the parent's values come through unchanged. The
  // parent is a plain node and adds no quad of its own.
  EXPECT_EQ(quads[0].tint, (Color4B{150, 150, 150, 128}));
}

using Labels = EngineTest;

TEST_F(Labels, RenderedOnlyWhenSomethingThatShowsChanges) {
  auto label = Label::createWithTTF("12", "Nanami-Thin.otf", 100);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getRenderCount(), 1u);
  label->setString("12");
  label->setColor({62, 68, 84});  // a tint, not a re-render
  label->setOpacity(100);
  label->setPosition(10, 10);
  EXPECT_EQ(label->getRenderCount(), 1u);
  label->setString("13");
  EXPECT_EQ(label->getRenderCount(), 2u);
  // The same three values went through setColor above without a render. The text colour is part of
  // the rendered picture, so a new one costs a render, while the tint is applied to the finished
  // picture.
  label->setTextColor({62, 68, 84, 255});
  EXPECT_EQ(label->getRenderCount(), 3u);
  label->setTextColor({62, 68, 84, 255});
  label->setFontSize(100);
  EXPECT_EQ(label->getRenderCount(), 3u);
  // Each of the two setters renders by itself, taking the count from 3 to 5; they are not gathered
  // into one render.
  label->setDimensions(300, 0);
  label->setLineHeight(50);
  EXPECT_EQ(label->getRenderCount(), 5u);
  scene->addChild(label);
  runner.runFrames(3);
  EXPECT_EQ(label->getRenderCount(), 5u);  // drawing never renders
  EXPECT_EQ(runner.backend().renderTextCount(), 5u);
  // Old renderings are released: only the current one is alive.
  EXPECT_EQ(runner.backend().liveTextureCount(), 1u);
}

TEST_F(Labels, AnEmptyTextIsNotRendered) {
  auto empty = Label::createWithTTF("", "Nanami-Thin.otf", 80);
  EXPECT_EQ(empty->getTextureId(), kNoTexture);
  EXPECT_EQ(empty->getContentSize(), Size(0, 0));
  EXPECT_EQ(runner.backend().renderTextCount(), 0u);
  empty->setString("7");
  EXPECT_NE(empty->getTextureId(), kNoTexture);
  empty->setString("");
  // Going back to an empty text must also release the picture of "7", or the backend would still
  // count one live texture.
  EXPECT_EQ(runner.backend().liveTextureCount(), 0u);
}

// A label built empty finds its font only when it first has text to show: in the font it was
// given, or the one it was given since.
TEST_F(Labels, AnEmptyLabelGivenTextLaterIsRenderedInItsFont) {
  const FileLocator& files = Director::getInstance()->getFileLocator();
  // The comparisons below dereference the located paths, which is valid only if both fonts were
  // found, so the test stops here otherwise.
  ASSERT_TRUE(files.locate("Nanami-Thin.otf").has_value());
  ASSERT_TRUE(files.locate("jp.ttf").has_value());
  auto kept = Label::createWithTTF("", "Nanami-Thin.otf", 80);
  auto changed = Label::createWithTTF("", "Nanami-Thin.otf", 80);
  changed->setFontFile("jp.ttf");
  EXPECT_EQ(changed->getRenderCount(), 2u);  // the look changed, though there is nothing to show
  kept->setString("7");
  changed->setString("7");
  EXPECT_EQ(runner.backend().textRecord(kept->getTextureId())->style.fontFile,
            *files.locate("Nanami-Thin.otf"));
  EXPECT_EQ(runner.backend().textRecord(changed->getTextureId())->style.fontFile,
            *files.locate("jp.ttf"));
  // The label's own count went up for the font change, but the backend rendered only the two texts
  // of "7", one for each label.
  EXPECT_EQ(runner.backend().renderTextCount(), 2u);
}

// Labels of one font share its path; a style compares by the path's text all the same.
TEST(FontPath, ComparesByTextWhetherSharedOrNot) {
  const FontPath a = std::string("/fonts/a.ttf");
  const FontPath shared = a;
  EXPECT_EQ(shared, a);
  EXPECT_EQ(FontPath("/fonts/a.ttf"), a);
  EXPECT_NE(FontPath("/fonts/b.ttf"), a);
  EXPECT_EQ(FontPath(""), FontPath());
  EXPECT_TRUE(FontPath().empty());
  EXPECT_EQ(a.str(), "/fonts/a.ttf");
  EXPECT_STREQ(a.c_str(), "/fonts/a.ttf");
  TextStyle one, other;
  one.fontFile = a;
  // This path is built from a string of its own, so the two styles can be equal only by comparing
  // the text.
  other.fontFile = std::string("/fonts/a.ttf");
  EXPECT_EQ(one, other);
  other.fontFile = "/fonts/b.ttf";
  EXPECT_NE(one, other);
}

TEST_F(Labels, HeadlessMetricsAndWrapping) {
  auto latin = Label::createWithTTF("abcd", "jp.ttf", 100);
  EXPECT_EQ(latin->getContentSize(), Size(220, 120));  // 4 x 0.55 x 100, one line of 1.2 x 100
  auto cjk = Label::createWithTTF("背景", "cn.ttf", 50);
  // These characters are a full font size wide: 2 x 50 = 100, with one line of 1.2 x 50 = 60.
  EXPECT_EQ(cjk->getContentSize(), Size(100, 60));
  auto two = Label::createWithTTF("ab\ncd", "jp.ttf", 10);
  EXPECT_FLOAT_EQ(two->getContentSize().height, 24);

  // In an area the text wraps at spaces; the area is the content size.
  auto wrapped = Label::createWithTTF("aaa bbb ccc", "jp.ttf", 10, {30, 0}, HAlign::Center);
  const auto* record = runner.backend().textRecord(wrapped->getTextureId());
  ASSERT_NE(record, nullptr);
  // A word takes 3 x 0.55 x 10 = 16.5. Two words need 33 for their letters alone, more than the 30
  // available, so each word gets its own line.
  EXPECT_EQ(record->layout.lines, (std::vector<std::string>{"aaa", "bbb", "ccc"}));
  // The width is the area's 30. The height was given as 0, which leaves it to the text: three
  // lines of 12 make 36.
  EXPECT_EQ(wrapped->getContentSize(), Size(30, 36));
  EXPECT_EQ(record->style.hAlign, HAlign::Center);
  EXPECT_FALSE(record->layout.overflows);
  // A fact text taller than its panel is flagged.
  auto tall = Label::createWithTTF("aaa bbb ccc", "jp.ttf", 10, {30, 30});
  // The same three lines need 36 but the area is 30 high. The content size stays that of the area,
  // so the flag is the only sign that the text does not fit.
  EXPECT_TRUE(runner.backend().textRecord(tall->getTextureId())->layout.overflows);
  EXPECT_EQ(tall->getContentSize(), Size(30, 30));
  // CJK breaks between any two characters.
  auto cjkWrap = Label::createWithTTF("一二三四五", "cn.ttf", 10, {25, 0});
  // Each character is 10 wide: two take 20 and fit into 25, three would take 30.
  EXPECT_EQ(runner.backend().textRecord(cjkWrap->getTextureId())->layout.lines,
            (std::vector<std::string>{"一二", "三四", "五"}));
}

// Layouts are shared by every backend of the process; what each backend rendered is its own.
TEST(LabelRecords, EachBackendKeepsItsOwnRecordOfASharedLayout) {
  // The second round meets the same texts and areas with a new backend, which must still count two
  // renders and hold its own records, even where a layout is left from the first round.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    HeadlessRunner runner;
    auto wrapped = Label::createWithTTF("aaa bbb ccc", "jp.ttf", 10, {30, 0});
    auto wider = Label::createWithTTF("aaa bbb ccc", "jp.ttf", 10, {45, 0});
    EXPECT_EQ(runner.backend().renderTextCount(), 2u);
    const auto* record = runner.backend().textRecord(wrapped->getTextureId());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->layout.lines, (std::vector<std::string>{"aaa", "bbb", "ccc"}));
    EXPECT_EQ(runner.backend().textRecord(wider->getTextureId())->layout.lines,
              (std::vector<std::string>{"aaa bbb", "ccc"}));
    // The id is copied while the label still exists. The record pointer taken above must not be
    // read after the reset, since the record goes with the label.
    const TextureId id = wrapped->getTextureId();
    wrapped.reset();
    EXPECT_EQ(runner.backend().textRecord(id), nullptr);  // released with its label
  }
}

TEST_F(Labels, VisibleTextsOfTheLastFrame) {
  auto shown = Label::createWithTTF("Level 1", "jp.ttf", 40);
  shown->setPosition(540, 960);
  auto hidden = Label::createWithTTF("Secret", "jp.ttf", 40);
  hidden->setPosition(540, 900);
  hidden->setVisible(false);
  scene->addChild(shown);
  scene->addChild(hidden);
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"Level 1"}));
  EXPECT_TRUE(runner.isTextVisible("Level 1"));
  EXPECT_FALSE(runner.isTextVisible("Secret"));
  shown->setString("Level 2");
  // The visible texts are those of the last drawn frame, so the new string is reported only once
  // another frame has run.
  runner.runFrames(1);
  EXPECT_EQ(runner.visibleTexts(), (std::vector<std::string>{"Level 2"}));
}

}  // namespace
}  // namespace qe::test
