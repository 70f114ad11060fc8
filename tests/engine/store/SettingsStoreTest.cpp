// The store's entries and flush, on a medium in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/MemoryMedium.h"
#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"

namespace qe {
namespace {

// A store on a medium the test keeps a handle to.
struct StoreOnMemory {
  explicit StoreOnMemory(std::unique_ptr<MemoryMedium> m = std::make_unique<MemoryMedium>())
      : medium(m.get()), store(std::move(m)) {}
  MemoryMedium* medium;
  SettingsStore store;
};

TEST(SettingsStore, MissingEntriesReadFalseZeroEmptyOrTheGivenDefault) {
  StoreOnMemory s;
  EXPECT_FALSE(s.store.getBool("VOL"));
  EXPECT_EQ(s.store.getInt("XY"), 0);
  EXPECT_EQ(s.store.getString("TOMORROW"), "");
  EXPECT_TRUE(s.store.getBool("VOL", true));
  EXPECT_EQ(s.store.getInt("XY", 3), 3);
  EXPECT_EQ(s.store.getString("TOMORROW", "x"), "x");
  EXPECT_FALSE(s.store.has("VOL"));
  EXPECT_EQ(s.store.loadReport().entriesRecovered, 0u);
  EXPECT_FALSE(s.store.loadReport().damaged);
}

// What was read at one version still holds: the version moves with every change of an entry,
// only then, and no two stores (one built where another was) ever stand at the same one.
TEST(SettingsStore, TheVersionMovesWithEveryChangeAndNoTwoStoresShareOne) {
  auto first = std::make_unique<StoreOnMemory>();
  const std::uint64_t fresh = first->store.version();
  first->store.setInt("XY", 3);
  const std::uint64_t set = first->store.version();
  EXPECT_NE(set, fresh);
  first->store.setInt("XY", 3);  // the same value: nothing changed
  first->store.flush();
  EXPECT_EQ(first->store.version(), set);
  first->store.setString("XY", "3");  // another type
  EXPECT_NE(first->store.version(), set);
  const std::uint64_t last = first->store.version();
  const std::string saved = *first->medium->bytes();
  first.reset();
  StoreOnMemory second(std::make_unique<MemoryMedium>(saved));
  EXPECT_NE(second.store.version(), last);
  EXPECT_NE(second.store.version(), fresh);
}

TEST(SettingsStore, WithoutAMediumEntriesLiveInMemoryAndFlushReportsFalse) {
  SettingsStore store(std::unique_ptr<StorageMedium>{});
  store.setInt("IQ", 4);
  EXPECT_EQ(store.getInt("IQ"), 4);
  EXPECT_FALSE(store.flush());
}

TEST(SettingsStore, AnEntryOfAnotherTypeReadsAsMissing) {
  StoreOnMemory s;
  s.store.setString("k", "12");
  EXPECT_TRUE(s.store.has("k"));
  EXPECT_EQ(s.store.getInt("k", -1), -1);
  EXPECT_FALSE(s.store.getBool("k"));
  s.store.setInt("k", 12);  // a write replaces the type too
  EXPECT_EQ(s.store.getInt("k"), 12);
  EXPECT_EQ(s.store.getString("k"), "");
}

TEST(SettingsStore, FlushedEntriesAreWhatTheNextStartReads) {
  StoreOnMemory first;
  first.store.setBool("VOL", true);
  first.store.setInt("CLEARLEVEL", 37);
  first.store.setInt("neg", -5);
  first.store.setString("s", "abc");
  ASSERT_TRUE(first.store.flush());

  StoreOnMemory next(std::make_unique<MemoryMedium>(*first.medium->bytes()));
  EXPECT_TRUE(next.store.getBool("VOL"));
  EXPECT_EQ(next.store.getInt("CLEARLEVEL"), 37);
  EXPECT_EQ(next.store.getInt("neg"), -5);
  EXPECT_EQ(next.store.getString("s"), "abc");
  EXPECT_EQ(next.store.loadReport().entriesRecovered, 4u);
  EXPECT_FALSE(next.store.loadReport().damaged);
}

TEST(SettingsStore, AFailedFlushReportsFalseAndKeepsTheEntriesForTheNextTry) {
  StoreOnMemory s;
  s.store.setInt("IQ", 1);
  ASSERT_TRUE(s.store.flush());
  const std::string before = *s.medium->bytes();

  s.medium->setWritesFail(true);
  s.store.setInt("IQ", 2);
  EXPECT_FALSE(s.store.flush());
  EXPECT_EQ(s.store.getInt("IQ"), 2);
  EXPECT_EQ(*s.medium->bytes(), before);

  s.medium->setWritesFail(false);
  ASSERT_TRUE(s.store.flush());
  StoreOnMemory next(std::make_unique<MemoryMedium>(*s.medium->bytes()));
  EXPECT_EQ(next.store.getInt("IQ"), 2);
}

// A read that fails at start (an I/O error) must not let the first-start defaults the game
// then writes replace the player's settings: nothing is written while the bytes stay
// unreadable, and once they can be read they are kept aside before the first write.
TEST(SettingsStore, BytesThatCouldNotBeReadAreNeverOverwrittenUnseen) {
  const std::string saved = encodeSettings({{"IQ", 120}, {"CLEARLEVEL", 37}});
  auto medium = std::make_unique<MemoryMedium>(saved);
  medium->setReadsFail(true);
  StoreOnMemory s(std::move(medium));
  EXPECT_TRUE(s.store.loadReport().readFailed);
  EXPECT_FALSE(s.store.has("IQ"));

  s.store.setInt("IQ", 0);
  EXPECT_FALSE(s.store.flush());
  EXPECT_EQ(*s.medium->bytes(), saved);
  EXPECT_TRUE(s.medium->writes().empty());

  s.medium->setReadsFail(false);
  ASSERT_TRUE(s.store.flush());
  ASSERT_EQ(s.medium->damagedCopies().size(), 1u);
  EXPECT_EQ(s.medium->damagedCopies()[0], saved);
  EXPECT_EQ(s.store.getInt("IQ"), 0);
  ASSERT_TRUE(s.store.flush());
  EXPECT_EQ(s.medium->damagedCopies().size(), 1u);
}

TEST(SettingsStore, AReadFailureOnAStoreThatTurnsOutEmptyKeepsNothingAside) {
  auto medium = std::make_unique<MemoryMedium>();
  medium->setReadsFail(true);
  StoreOnMemory s(std::move(medium));
  s.medium->setReadsFail(false);
  s.store.setBool("VOL", true);
  ASSERT_TRUE(s.store.flush());
  EXPECT_TRUE(s.medium->damagedCopies().empty());
}

TEST(SettingsStore, DamagedBytesAreKeptAsideAtLoadAndNotWrittenAgain) {
  StoreOnMemory s(std::make_unique<MemoryMedium>("not a settings file"));
  EXPECT_TRUE(s.store.loadReport().damaged);
  ASSERT_EQ(s.medium->damagedCopies().size(), 1u);
  EXPECT_EQ(s.medium->damagedCopies()[0], "not a settings file");
  EXPECT_EQ(s.store.loadReport().damagedCopy, "memory:damaged-1");
  ASSERT_TRUE(s.store.flush());
  ASSERT_TRUE(s.store.flush());
  EXPECT_EQ(s.medium->damagedCopies().size(), 1u);
}

TEST(SettingsStore, NoFlushOverwritesDamagedBytesBeforeTheyAreKeptAside) {
  auto medium = std::make_unique<MemoryMedium>("damaged");
  medium->setWritesFail(true);  // the copy cannot be kept at load
  StoreOnMemory s(std::move(medium));
  EXPECT_TRUE(s.store.loadReport().damaged);
  EXPECT_EQ(s.store.loadReport().damagedCopy, "");
  s.store.setInt("IQ", 3);
  EXPECT_FALSE(s.store.flush());
  EXPECT_EQ(*s.medium->bytes(), "damaged");

  s.medium->setWritesFail(false);  // the first flush that can, keeps the copy first
  ASSERT_TRUE(s.store.flush());
  ASSERT_EQ(s.medium->damagedCopies().size(), 1u);
  EXPECT_EQ(s.medium->damagedCopies()[0], "damaged");
  EXPECT_EQ(s.store.loadReport().damagedCopy, "memory:damaged-1");
}

// The director calls flushChanges at the end of every frame: each frame's changes reach the
// medium in one write, and a frame that changed nothing writes nothing.
TEST(SettingsStore, FlushChangesWritesOnceForAllChangesAndOnlyWhenSomethingChanged) {
  StoreOnMemory s;
  EXPECT_TRUE(s.store.flushChanges());
  EXPECT_TRUE(s.medium->writes().empty());

  s.store.setInt("XY", 3);
  s.store.setBool("ISSTART", true);
  s.store.setInt("SETLANG", 2);
  EXPECT_TRUE(s.store.hasUnsavedChanges());
  EXPECT_TRUE(s.medium->writes().empty());  // nothing before the frame ends
  EXPECT_TRUE(s.store.flushChanges());
  ASSERT_EQ(s.medium->writes().size(), 1u);
  EXPECT_EQ(decodeSettings(s.medium->writes()[0]).entries,
            (SettingEntries{{"ISSTART", true}, {"SETLANG", 2}, {"XY", 3}}));

  s.store.setInt("XY", 3);  // the same value again (every level start writes it)
  EXPECT_TRUE(s.store.flushChanges());
  EXPECT_EQ(s.medium->writes().size(), 1u);

  s.store.setBool("ISSTART", false);
  ASSERT_TRUE(s.store.flush());  // an enciphered write flushes at once...
  EXPECT_TRUE(s.store.flushChanges());  // ...and leaves the frame's end nothing to do
  EXPECT_EQ(s.medium->writes().size(), 2u);
}

TEST(SettingsStore, AFailedSaveIsToldOnceAndTriedAgainAtTheNextChangeNotEveryFrame) {
  StoreOnMemory s;
  std::vector<std::string> told;
  s.store.setProblemReporter([&told](const std::string& m) { told.push_back(m); });
  s.medium->setWritesFail(true);
  s.store.setInt("IQ", 1);
  EXPECT_FALSE(s.store.flushChanges());
  for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(s.store.flushChanges());
  EXPECT_FALSE(s.store.flush());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Could not save the settings to memory: writes fail (test). This session's "
                     "progress is kept while the game runs, and saving is tried again at every "
                     "change.");

  s.medium->setWritesFail(false);
  s.store.setInt("IQ", 1);  // even the same value tries again: the last save failed
  EXPECT_TRUE(s.store.flushChanges());
  EXPECT_FALSE(s.store.hasUnsavedChanges());
  EXPECT_EQ(decodeSettings(*s.medium->bytes()).entries, (SettingEntries{{"IQ", 1}}));

  s.medium->setWritesFail(true);  // failing again after a save worked is told again
  s.store.setInt("IQ", 2);
  EXPECT_FALSE(s.store.flushChanges());
  EXPECT_EQ(told.size(), 2u);
}

TEST(SettingsStore, ProblemsFoundAtLoadAreToldOnceTheReporterIsSet) {
  StoreOnMemory s(std::make_unique<MemoryMedium>(
      encodeSettings({{"CLEARLEVEL", 37}, {"VOL", true}}).substr(0, 40)));
  std::vector<std::string> told;
  s.store.setProblemReporter([&told](const std::string& m) { told.push_back(m); });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "The settings file memory was damaged: 1 entry was recovered, the rest start "
                     "anew. It is kept as memory:damaged-1.");
  s.store.setProblemReporter([&told](const std::string& m) { told.push_back(m); });
  EXPECT_EQ(told.size(), 1u);  // told once, not again to the next reporter
}

// The next start would take a file past the size limit for damage and move it aside.
TEST(SettingsStore, SettingsThatOutgrowTheFileLimitAreNotWrittenButKept) {
  StoreOnMemory s;
  s.store.setInt("IQ", 7);
  ASSERT_TRUE(s.store.flush());
  std::vector<std::string> told;
  s.store.setProblemReporter([&told](const std::string& m) { told.push_back(m); });
  s.store.setString("huge", std::string(kMaxSettingsBytes, 'h'));
  EXPECT_FALSE(s.store.flushChanges());
  EXPECT_EQ(s.medium->writes().size(), 1u);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("grown larger than a settings file may be"), std::string::npos);
  EXPECT_EQ(s.store.getString("huge").size(), kMaxSettingsBytes);
  s.store.setString("huge", "small again");
  EXPECT_TRUE(s.store.flushChanges());
}

}  // namespace
}  // namespace qe
