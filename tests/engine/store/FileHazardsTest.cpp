// What can be found in the settings file's folder besides a sound file, and what a save can
// run into: the game always starts, nothing of the player's is overwritten or lost, and the
// player is told once what went wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/FileMedium.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/TempFolder.h"

namespace qe {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The messages a store tells, kept for the test.
struct Told {
  std::vector<std::string> messages;
  SettingsStore::ProblemReporter reporter() {
    return [this](const std::string& m) { messages.push_back(m); };
  }
};

std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& folder,
                                              const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
  }
  return found;
}

struct InTheWay {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  std::filesystem::file_type type;  // what must still be there afterwards (not followed)
  const char* told;
};

const InTheWay kInTheWay[] = {
    {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     std::filesystem::file_type::fifo, "is a FIFO (named pipe), not a settings file"},
    {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
     std::filesystem::file_type::directory, "is a folder, not a settings file"},
    {"a link to /dev/zero",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     std::filesystem::file_type::symlink, "is a device, not a settings file"},
};

TEST(FileHazards, SomethingThatIsNotAFileInItsPlaceIsToldAboutNeverReadAndLeftAlone) {
  for (const InTheWay& c : kInTheWay) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings";
    c.make(file);
    ::alarm(20);  // a FIFO opened for reading the usual way waits for a writer forever
    SettingsStore store(file);
    ::alarm(0);
    Told told;
    store.setProblemReporter(told.reporter());
    EXPECT_TRUE(store.loadReport().readFailed);
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_TRUE(contains(told.messages[0], file.string() + " " + c.told)) << told.messages[0];

    store.setInt("IQ", 3);  // the session goes on in memory...
    EXPECT_FALSE(store.flush());  // ...but nothing replaces what is there
    EXPECT_FALSE(store.flushChanges());
    EXPECT_EQ(store.getInt("IQ"), 3);
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.type);
    EXPECT_EQ(told.messages.size(), 1u);  // the first message said saving cannot work
  }
}

TEST(FileHazards, AFileLargerThanAnySettingsFileIsMovedAsideUnreadAndItsStartRecovered) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  writeFile(file, encodeSettings({{"CLEARLEVEL", 37}}));
  std::filesystem::resize_file(file, std::uintmax_t{64} << 20);  // sparse: costs no disk
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  SettingsStore store(file);
  Told told;
  store.setProblemReporter(told.reporter());
  EXPECT_TRUE(store.loadReport().damaged);
  EXPECT_EQ(store.getInt("CLEARLEVEL"), 37);  // the records at its start are still sound
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_TRUE(contains(told.messages[0], "larger than any settings file")) << told.messages[0];
  EXPECT_TRUE(contains(told.messages[0], store.loadReport().damagedCopy)) << told.messages[0];

  // Moved, not copied: the same file under the kept name, and nothing at the old one.
  struct stat kept {};
  ASSERT_EQ(::stat(store.loadReport().damagedCopy.c_str(), &kept), 0);
  EXPECT_EQ(kept.st_ino, before.st_ino);
  EXPECT_EQ(kept.st_size, before.st_size);
  EXPECT_FALSE(std::filesystem::exists(file));

  ASSERT_TRUE(store.flush());
  SettingsStore next(file);
  EXPECT_FALSE(next.loadReport().damaged);
  EXPECT_EQ(next.getInt("CLEARLEVEL"), 37);
}

TEST(FileHazards, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  const std::filesystem::path victim = folder.path() / "victim";
  writeFile(victim, "precious");
  // The fixed name earlier versions wrote through, and one of the names used now.
  std::filesystem::create_symlink(victim, folder.path() / "settings.tmp");
  std::filesystem::create_symlink(victim, folder.path() / "settings.tmp-AbC123");

  SettingsStore store(file);
  store.setInt("IQ", 120);
  ASSERT_TRUE(store.flush());
  store.setInt("IQ", 121);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(readFile(victim), "precious");
  EXPECT_TRUE(FileMedium(file).temporaryFiles().empty());  // the planted links are gone
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
  EXPECT_EQ(SettingsStore(file).getInt("IQ"), 121);
}

// Keeps damaged copies but can never write the settings themselves.
class NeverWritesMedium : public FileMedium {
 public:
  using FileMedium::FileMedium;
  bool writeAll(std::string_view) override { return false; }
};

TEST(FileHazards, ADamagedFileThatCannotBeRewrittenIsKeptAsideOncePerContent) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  auto start = [&](const std::string& damage) {
    writeFile(file, damage);
    SettingsStore store(std::make_unique<NeverWritesMedium>(file));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readFile(store.loadReport().damagedCopy), damage);
  };
  for (int run = 0; run < 3; ++run) start("first damage");
  EXPECT_EQ(filesNamed(folder.path(), "settings.damaged-").size(), 1u);
  start("second damage");
  start("first damage");
  EXPECT_EQ(filesNamed(folder.path(), "settings.damaged-").size(), 2u);
  EXPECT_EQ(readFile(file), "first damage");  // and the file itself is still there
}

// Fails every write as a full disk does, until told otherwise.
class FullDiskMedium : public FileMedium {
 public:
  using FileMedium::FileMedium;
  bool full = true;

 protected:
  bool writeBytes(int fd, std::string_view bytes) override {
    if (!full) return FileMedium::writeBytes(fd, bytes);
    errno = ENOSPC;
    return false;
  }
};

TEST(FileHazards, AFailingSaveIsToldOnceWithItsCauseAndTriedAgainAtTheNextChange) {
  TempFolder folder;
  writeFile(folder.path() / "plain-file", "x");
  struct Cause {
    const char* name;
    std::filesystem::path file;
    bool fullDisk;
    const char* told;
  };
  const Cause causes[] = {
      {"a file where its folder should be", folder.path() / "plain-file" / "q" / "settings", false,
       "cannot make the folder"},
      {"a full disk", folder.path() / "settings", true, "No space left on device"},
  };
  for (const Cause& c : causes) {
    SCOPED_TRACE(c.name);
    auto medium = std::make_unique<FullDiskMedium>(c.file);
    medium->full = c.fullDisk;
    FullDiskMedium* disk = medium.get();
    SettingsStore store(std::move(medium));
    Told told;
    store.setProblemReporter(told.reporter());
    for (int level = 1; level <= 3; ++level) {
      store.setInt("CLEARLEVEL", level);
      EXPECT_FALSE(store.flushChanges());
    }
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_TRUE(contains(told.messages[0], "Could not save the settings to " + c.file.string()));
    EXPECT_TRUE(contains(told.messages[0], c.told)) << told.messages[0];
    EXPECT_TRUE(disk->temporaryFiles().empty());
    if (c.fullDisk) {
      disk->full = false;  // room again: the next change saves everything
      store.setBool("VOL", true);
      EXPECT_TRUE(store.flushChanges());
      SettingsStore next(c.file);
      EXPECT_EQ(next.getInt("CLEARLEVEL"), 3);
      EXPECT_TRUE(next.getBool("VOL"));
    }
  }
}

}  // namespace
}  // namespace qe
