// What the engine remembers about files across directors (each test builds a fresh one): where
// a resource lies, and a picture's size. A file written, replaced or deleted since is seen as
// it now is by the next locator and the next load.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/FileLocator.h"
#include "engine/headless/ImageSize.h"
#include "tests/engine/store/TempFolder.h"

namespace qe::test {
namespace {

namespace fs = std::filesystem;

// The first bytes of a PNG, enough for its size to be read; every such header is 24 bytes long.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (std::uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  }
  return s;
}

class FileCaches : public ::testing::Test {
 protected:
  FileCaches() {
    fs::create_directories(first() / "deep" / "er");
    fs::create_directories(second());
  }
  fs::path first() const { return tmp.path() / "first"; }
  fs::path second() const { return tmp.path() / "second"; }
  FileLocator locator() const { return FileLocator({first(), second()}); }

  TempFolder tmp;
};

TEST_F(FileCaches, LocatorOrderAndFallbacks) {
  writeFile(second() / "both.png", "2");
  writeFile(first() / "both.png", "1");
  writeFile(second() / "only2.png", "2");
  writeFile(first() / "deep" / "er" / "buried.png", "b");
  fs::create_directories(first() / "folder.png");  // a folder is not a file
  const FileLocator l = locator();
  EXPECT_EQ(l.locate("both.png"), (first() / "both.png").string());
  EXPECT_EQ(l.locate("only2.png"), (second() / "only2.png").string());
  EXPECT_EQ(l.locate("buried.png"), (first() / "deep" / "er" / "buried.png").string());
  EXPECT_EQ(l.locate("deep/er/buried.png"), (first() / "deep" / "er" / "buried.png").string());
  EXPECT_EQ(l.locate("folder.png"), std::nullopt);
  EXPECT_EQ(l.locate("none.png"), std::nullopt);
  EXPECT_EQ(l.locate(""), std::nullopt);
  // What a backend is handed for a missing name lies in the first folder, where it is not.
  EXPECT_EQ(l.pathForBackend("none.png"), (first() / "none.png").string());
}

// Names are remembered by where their characters lie, so a buffer spelling another name of the
// same length (or a shorter one) must still be answered for what it now says.
TEST_F(FileCaches, ABufferReusedForAnotherNameIsAnsweredForWhatItNowSays) {
  writeFile(first() / "card1.png", "1");
  writeFile(second() / "card2.png", "2");
  const FileLocator l = locator();
  char name[] = "card1.png";
  EXPECT_EQ(l.locate(name), (first() / "card1.png").string());
  name[4] = '2';
  EXPECT_EQ(l.locate(name), (second() / "card2.png").string());
  name[4] = '3';
  EXPECT_EQ(l.locate(name), std::nullopt);
  EXPECT_EQ(l.locate(std::string_view(name, 4)), std::nullopt);  // "card"
  name[4] = '1';
  EXPECT_EQ(l.locate(name), (first() / "card1.png").string());
  // A copy of the locator answers from its own table (the original's is gone).
  auto original = std::make_unique<FileLocator>(locator());
  EXPECT_EQ(original->locate("card1.png"), (first() / "card1.png").string());
  const FileLocator copied = *original;
  original.reset();
  EXPECT_EQ(copied.locate("card1.png"), (first() / "card1.png").string());
  // The same name spelt in a fresh buffer each time.
  for (const char* spelt : {"card2.png", "card1.png", "card2.png"}) {
    const std::string copy = spelt;
    EXPECT_EQ(l.locate(copy), (copy == "card1.png" ? first() : second()) / copy) << copy;
  }
}

TEST_F(FileCaches, TheNextLocatorSeesFilesWrittenAndDeletedSince) {
  writeFile(second() / "card.png", "2");
  EXPECT_EQ(locator().locate("card.png"), (second() / "card.png").string());
  EXPECT_EQ(locator().locate("new.png"), std::nullopt);

  writeFile(first() / "card.png", "1");  // now found first in the first folder
  writeFile(second() / "new.png", "n");
  EXPECT_EQ(locator().locate("card.png"), (first() / "card.png").string());
  EXPECT_EQ(locator().locate("new.png"), (second() / "new.png").string());

  fs::remove(first() / "card.png");
  fs::remove(second() / "new.png");
  EXPECT_EQ(locator().locate("card.png"), (second() / "card.png").string());
  EXPECT_EQ(locator().locate("new.png"), std::nullopt);

  // One locator also finds a file written after it first looked in the folder.
  const FileLocator l = locator();
  EXPECT_EQ(l.locate("late.png"), std::nullopt);
  writeFile(first() / "later.png", "l");
  EXPECT_EQ(l.locate("later.png"), (first() / "later.png").string());

  // A link is followed to whatever it points at now.
  fs::create_symlink(second() / "card.png", first() / "link.png");
  EXPECT_EQ(locator().locate("link.png"), (first() / "link.png").string());
  fs::remove(second() / "card.png");
  EXPECT_EQ(locator().locate("link.png"), std::nullopt);
}

TEST_F(FileCaches, APictureRewrittenInPlaceIsReadAgain) {
  const std::string file = (first() / "card.png").string();
  EXPECT_EQ(headless::cachedImageSize(file), std::nullopt);
  struct Step {
    std::string bytes;
    int width, height;  // 0: no size
  };
  // Same path and the same number of bytes each time: only the contents tell them apart.
  const Step steps[] = {{pngHeader(200, 240), 200, 240},
                        {pngHeader(100, 120), 100, 120},
                        {pngHeader(0, 120), 0, 0},
                        {pngHeader(7, 9), 7, 9}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.width);
    writeFile(file, s.bytes);
    for (int read = 0; read < 2; ++read) {
      const auto size = headless::cachedImageSize(file);
      if (s.width == 0) {
        EXPECT_EQ(size, std::nullopt);
      } else {
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, s.width);
        EXPECT_EQ(size->height, s.height);
      }
    }
  }
  fs::remove(file);
  EXPECT_EQ(headless::cachedImageSize(file), std::nullopt);
  fs::create_directories(file);
  EXPECT_EQ(headless::cachedImageSize(file), std::nullopt);
}

}  // namespace
}  // namespace qe::test
