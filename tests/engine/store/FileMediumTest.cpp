// The store on a real file: bytes kept exactly, writes that never leave a half file, and
// folders made or failing without a crash.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/FileMedium.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/TempFolder.h"

namespace qe {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

std::string bytesFrom1To255() {
  std::string s;
  for (int b = 1; b <= 255; ++b) s.push_back(static_cast<char>(b));
  return s;
}

// Writes only the first half of the temporary file, then fails as a full disk would.
class HalfWriteMedium : public FileMedium {
 public:
  using FileMedium::FileMedium;
  int failuresLeft = 1;

 protected:
  bool writeBytes(int fd, std::string_view bytes) override {
    if (failuresLeft == 0) return FileMedium::writeBytes(fd, bytes);
    --failuresLeft;
    FileMedium::writeBytes(fd, bytes.substr(0, bytes.size() / 2));
    return false;
  }
};

class FileStore : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder.path() / "settings";
};

TEST_F(FileStore, EveryByteFrom1To255RoundTripsInValuesAndKeyNames) {
  const std::string all = bytesFrom1To255();
  {
    SettingsStore store(file);
    store.setString(all, all);
    for (int b = 1; b <= 255; ++b) {
      const char c = static_cast<char>(b);
      store.setString(std::string{c}, std::string{'<', c, '>'});
      store.setInt(std::string{'i', c}, b - 128);
    }
    store.setString(std::string("with\0zero", 9), std::string("a\0b", 3));
    ASSERT_TRUE(store.flush());
  }
  SettingsStore store(file);
  EXPECT_FALSE(store.loadReport().damaged);
  EXPECT_EQ(store.getString(all), all);
  for (int b = 1; b <= 255; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(store.getString(std::string{c}), (std::string{'<', c, '>'})) << b;
    EXPECT_EQ(store.getInt(std::string{'i', c}), b - 128) << b;
  }
  EXPECT_EQ(store.getString(std::string("with\0zero", 9)), std::string("a\0b", 3));
}

TEST_F(FileStore, AWriteFailingHalfWayLeavesThePreviousFileReadable) {
  {
    SettingsStore store(file);
    store.setInt("CLEARLEVEL", 12);
    ASSERT_TRUE(store.flush());
  }
  const std::string before = readFile(file);

  auto medium = std::make_unique<HalfWriteMedium>(file);
  HalfWriteMedium* half = medium.get();
  SettingsStore store(std::move(medium));
  store.setInt("CLEARLEVEL", 13);
  store.setString("TOMORROW", std::string(500, 'x'));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.getInt("CLEARLEVEL"), 13);  // memory keeps the new state
  EXPECT_EQ(readFile(file), before);
  EXPECT_TRUE(half->temporaryFiles().empty());
  {
    SettingsStore reader(file);
    EXPECT_FALSE(reader.loadReport().damaged);
    EXPECT_EQ(reader.getInt("CLEARLEVEL"), 12);
  }

  ASSERT_TRUE(store.flush());  // the disk has room again
  SettingsStore reader(file);
  EXPECT_EQ(reader.getInt("CLEARLEVEL"), 13);
}

TEST_F(FileStore, ATruncatedTemporaryFileLeftByACrashIsIgnoredAndReplaced) {
  {
    SettingsStore store(file);
    store.setInt("IQ", 100);
    ASSERT_TRUE(store.flush());
  }
  const FileMedium medium(file);
  const std::string newer = encodeSettings({{"IQ", 200}, {"name", std::string(300, 'n')}});
  // The name earlier versions wrote to, and one of the names written to now.
  writeFile(folder.path() / "settings.tmp", newer.substr(0, newer.size() / 2));
  writeFile(folder.path() / "settings.tmp-a1B2c3", newer.substr(0, newer.size() / 3));
  ASSERT_EQ(medium.temporaryFiles().size(), 2u);

  SettingsStore store(file);
  EXPECT_FALSE(store.loadReport().damaged);
  EXPECT_EQ(store.getInt("IQ"), 100);
  EXPECT_FALSE(store.has("name"));
  store.setInt("IQ", 300);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(medium.temporaryFiles().empty());
  EXPECT_EQ(SettingsStore(file).getInt("IQ"), 300);
}

TEST_F(FileStore, MissingFoldersAreCreatedAtTheFirstFlush) {
  const std::filesystem::path nested = folder.path() / "a" / "b" / "qarnel" / "settings";
  SettingsStore store(nested);
  EXPECT_FALSE(store.loadReport().readFailed);
  store.setBool("VOL", true);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(SettingsStore(nested).getBool("VOL"));
}

TEST_F(FileStore, AFolderThatCannotBeMadeOrAPathThatCannotBeWrittenReportsFalse) {
  writeFile(folder.path() / "plain-file", "x");
  const std::filesystem::path cases[] = {
      folder.path() / "plain-file" / "qarnel" / "settings",  // a file where a folder must be
      folder.path(),                                         // the path is a folder
      std::filesystem::path(),                               // no location at all
  };
  for (const auto& path : cases) {
    SettingsStore store(path);
    store.setInt("IQ", 1);
    EXPECT_FALSE(store.flush()) << path;
    EXPECT_EQ(store.getInt("IQ"), 1) << path;
  }
}

TEST_F(FileStore, AnUnreadableFileIsReportedAndReadsEmpty) {
  std::filesystem::create_directory(file);  // a folder where the file should be
  SettingsStore store(file);
  EXPECT_TRUE(store.loadReport().readFailed);
  EXPECT_FALSE(store.has("IQ"));
}

}  // namespace
}  // namespace qe
