// Every file the game loads by name must be in the build's flat asset folder: the names on
// tools/assets/names.txt and every asset name or name format written in the game's code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/headless/ImageSize.h"
#include "tests/assets/AssetNames.h"
#include "tests/assets/SourceLiterals.h"

namespace fs = std::filesystem;
using namespace qarnel::assetcheck;

namespace {

// The host is here too: its ad screens draw with the game's pictures and fonts.
const std::vector<std::string> kCodeFolders = {"app",   "board",  "levels", "timemode", "economy",
                                               "shell", "engine", "host"};
// Files with an asset's extension that the game writes rather than loads.
const std::set<std::string> kWrittenFiles = {"screenshot.png"};

bool hasAssetExtension(const std::string& s) {
  static const std::regex ext(R"(\.(png|mp3|ttf|otf)$)");
  return std::regex_search(s, ext);
}

std::string readStart(const fs::path& p, std::size_t bytes) {
  std::ifstream in(p, std::ios::binary);
  std::string data(bytes, '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

uint32_t bigEndian32(const std::string& d, std::size_t at) {
  return (uint32_t{static_cast<unsigned char>(d[at])} << 24) |
         (uint32_t{static_cast<unsigned char>(d[at + 1])} << 16) |
         (uint32_t{static_cast<unsigned char>(d[at + 2])} << 8) |
         uint32_t{static_cast<unsigned char>(d[at + 3])};
}

class AssetFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* src = std::getenv("QARNEL_SOURCE_DIR");
    source = src ? src : QARNEL_TEST_SOURCE_DIR;
    assets = QARNEL_TEST_ASSET_DIR;
    list = readAssetList(source / "tools/assets/names.txt");
    ASSERT_FALSE(list.empty()) << "tools/assets/names.txt lists nothing";
    for (const auto& e : list)
      for (const auto& name : expand(e)) kindOf[name] = e.kind;
  }
  bool present(const std::string& name) const { return fs::is_regular_file(assets / name); }

  fs::path source, assets;
  std::vector<AssetEntry> list;
  std::map<std::string, std::string> kindOf;
};

}  // namespace

TEST(SourceLiterals, FindsStringsButNotCommentsOrCharacters) {
  const std::string code =
      "// \"commented.png\"\n"
      "/* \"block.png\" */ auto a = \"cardb1.png\";\n"
      "char q = '\"'; int big = 1'000; auto b = \"say \\\"hi\\\".mp3\";\n"
      "auto c = R\"x(raw \"text\".ttf)x\"; auto d = \"last.otf\";\n";
  const auto found = stringLiterals(code, "f.cpp");
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].text, "cardb1.png");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[1].text, "say \\\"hi\\\".mp3");
  EXPECT_EQ(found[2].text, "raw \"text\".ttf");
  EXPECT_EQ(found[3].text, "last.otf");
  EXPECT_EQ(found[3].line, 4);
}

TEST(AssetList, ExpandsSeriesWithTheirWidth) {
  const struct {
    AssetEntry entry;
    std::vector<std::string> first_and_last;
  } cases[] = {
      {{"02%02d.png", 0, 13, "image", "", 0}, {"0200.png", "0213.png"}},
      {{"p4%d.png", 1, 23, "image", "", 0}, {"p41.png", "p423.png"}},
      {{"zscard%02d.png", 0, 0, "image", "", 0}, {"zscard00.png", "zscard00.png"}},
      {{"pop.mp3", -1, -1, "sound", "", 0}, {"pop.mp3", "pop.mp3"}},
  };
  for (const auto& c : cases) {
    const auto names = expand(c.entry);
    ASSERT_FALSE(names.empty()) << c.entry.pattern;
    EXPECT_EQ(names.front(), c.first_and_last[0]) << c.entry.pattern;
    EXPECT_EQ(names.back(), c.first_and_last[1]) << c.entry.pattern;
  }
  EXPECT_TRUE(isFormat("backc%d.png"));
  EXPECT_TRUE(isFormat("01%02d.png"));
  EXPECT_FALSE(isFormat("100%.png"));
}

TEST_F(AssetFolder, ListNamesEachFileOnceWithAMatchingKind) {
  std::map<std::string, int> seen;
  const std::map<std::string, std::regex> kindExt = {{"image", std::regex(R"(\.png$)")},
                                                     {"sound", std::regex(R"(\.mp3$)")},
                                                     {"music", std::regex(R"(\.mp3$)")},
                                                     {"font", std::regex(R"(\.(ttf|otf)$)")}};
  for (const auto& e : list) {
    ASSERT_TRUE(kindExt.count(e.kind)) << "line " << e.line << ": unknown kind " << e.kind;
    for (const auto& name : expand(e)) {
      EXPECT_TRUE(std::regex_search(name, kindExt.at(e.kind))) << name << " is not a " << e.kind;
      EXPECT_EQ(seen[name]++, 0) << name << " is listed twice (line " << e.line << ")";
    }
  }
}

TEST_F(AssetFolder, EveryListedNameHasItsFile) {
  for (const auto& [name, kind] : kindOf) EXPECT_TRUE(present(name)) << kind << " " << name << " missing in " << assets;
}

// The build folder keeps a copy of a file deleted from assets/ until it is cleaned, so the
// committed files are checked at their source too.
TEST_F(AssetFolder, EveryListedPictureAndSoundIsCommitted) {
  for (const auto& [name, kind] : kindOf) {
    if (kind == "font") continue;  // made from Debian's packages (tools/assets/fonts.txt)
    const fs::path committed = source / "assets" / (kind == "image" ? "images" : "sounds") / name;
    EXPECT_TRUE(fs::is_regular_file(committed)) << committed << " is not committed";
  }
}

// Likewise a font whose Debian source went missing leaves its old copy behind: each listed font
// has its line in tools/assets/fonts.txt and that line's source file is installed.
TEST_F(AssetFolder, EveryListedFontHasAnInstalledSource) {
  std::map<std::string, std::string> sourceOf;
  std::ifstream fonts(source / "tools/assets/fonts.txt");
  ASSERT_TRUE(fonts) << "cannot read tools/assets/fonts.txt";
  for (std::string line; std::getline(fonts, line);) {
    std::istringstream words(line);
    std::string name, file;
    if (words >> name >> file && name[0] != '#') sourceOf[name] = file;
  }
  for (const auto& [name, kind] : kindOf) {
    if (kind != "font") continue;
    ASSERT_TRUE(sourceOf.count(name)) << name << " has no line in tools/assets/fonts.txt";
    EXPECT_TRUE(fs::is_regular_file(sourceOf[name]))
        << name << " needs " << sourceOf[name] << ": run scripts/install-deps";
  }
}

TEST_F(AssetFolder, EveryAssetNameInTheCodeHasItsFile) {
  // A wrong source folder would find no code and pass unseen.
  for (const auto& folder : kCodeFolders) EXPECT_TRUE(fs::is_directory(source / folder)) << source / folder;
  int checked = 0;
  for (const auto& lit : literalsUnder(source, kCodeFolders)) {
    if (!hasAssetExtension(lit.text) || isFormat(lit.text)) continue;
    if (lit.text.front() == '.' || kWrittenFiles.count(lit.text)) continue;  // suffix, output
    ++checked;
    EXPECT_TRUE(present(lit.text)) << lit.file.string() << ":" << lit.line << " loads \"" << lit.text
                                   << "\", which has no asset (add it to tools/assets/names.txt)";
  }
  EXPECT_GT(checked, 20) << "the code under " << source << " names almost no assets";
}

TEST_F(AssetFolder, EveryNameFormatInTheCodeIsAListedSeries) {
  std::set<std::string> formats;
  for (const auto& e : list)
    if (e.first >= 0) formats.insert(e.pattern);
  int checked = 0;
  for (const auto& lit : literalsUnder(source, kCodeFolders)) {
    if (!hasAssetExtension(lit.text) || !isFormat(lit.text)) continue;
    ++checked;
    EXPECT_TRUE(formats.count(lit.text))
        << lit.file.string() << ":" << lit.line << " builds names from \"" << lit.text
        << "\", which is not a series of tools/assets/names.txt";
  }
  EXPECT_GT(checked, 0) << "the code under " << source << " builds no asset names";
}

TEST_F(AssetFolder, HoldsNothingOffTheList) {
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (!entry.is_regular_file()) continue;
    const auto name = entry.path().filename().string();
    // The folder is also CMake's build folder of assets/: its own files are not assets.
    if (name.ends_with(".cmake") || name == "Makefile") continue;
    EXPECT_TRUE(kindOf.count(name)) << name << " is in the asset folder but not on the list";
  }
}

TEST_F(AssetFolder, FilesHaveTheirFormats) {
  for (const auto& [name, kind] : kindOf) {
    if (!present(name)) continue;  // reported by EveryListedNameHasItsFile
    const auto head = readStart(assets / name, 4096);
    if (kind == "image") {
      ASSERT_GE(head.size(), 24u) << name;
      EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
      const uint32_t w = bigEndian32(head, 16), h = bigEndian32(head, 20);
      if (name.rfind("backc", 0) == 0) {
        // Shipped with the pixels they are drawn with on a 1080 x 1920 screen, laid out as
        // 2160 x 3840 (the size their header's text chunk gives).
        EXPECT_EQ(w, 1080u) << name;
        EXPECT_EQ(h, 1920u) << name;
        const auto layout = qe::headless::pngLayoutSize(
            reinterpret_cast<const unsigned char*>(head.data()), head.size());
        ASSERT_TRUE(layout.has_value()) << name;
        EXPECT_EQ(layout->width, 2160) << name;
        EXPECT_EQ(layout->height, 3840) << name;
      } else {
        EXPECT_TRUE(w >= 1 && w <= 1080 && h >= 1 && h <= 1920) << name << " is " << w << "x" << h;
      }
    } else if (kind == "sound" || kind == "music") {
      // An MP3 frame follows at once, and lame's header records the encoder delay and padding,
      // so players trim them: effects start on time and tunes loop without a gap.
      ASSERT_GE(head.size(), 4u) << name;
      EXPECT_TRUE(static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0)
          << name << " does not start with an MP3 frame";
      EXPECT_TRUE(head.find("Info") != std::string::npos || head.find("Xing") != std::string::npos) << name;
      EXPECT_NE(head.find("LAME"), std::string::npos) << name;
    } else {
      const uint32_t tag = head.size() >= 4 ? bigEndian32(head, 0) : 0;
      EXPECT_TRUE(tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */)
          << name << " is not a single font face";
    }
  }
}
