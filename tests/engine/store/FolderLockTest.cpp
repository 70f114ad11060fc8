// One game per data folder.
#include <gtest/gtest.h>

#include <optional>

#include "engine/store/FolderLock.h"
#include "tests/engine/store/TempFolder.h"

namespace qe {
namespace {

using State = FolderLock::State;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  test::TempFolder folder;
  const std::filesystem::path data = folder.path() / "qarnel";  // made when missing
  // Held in an optional so that the test can destroy the lock midway; reset() below is what lets
  // the folder go.
  std::optional<FolderLock> first(std::in_place, data);
  ASSERT_EQ(first->state(), State::Held) << first->problem();

  const FolderLock second(data);
  EXPECT_EQ(second.state(), State::Taken);
  EXPECT_EQ(second.problem(), "another game is running on the data folder " + data.string());
  // The first lock is still held here, so this shows that a lock covers its own folder only.
  EXPECT_EQ(FolderLock(folder.path() / "other").state(), State::Held);  // folders apart

  first.reset();
  EXPECT_EQ(FolderLock(data).state(), State::Held);
}

TEST(FolderLock, NoFolderOrALinkAtTheLocksNameIsUnusableNotFollowed) {
  test::TempFolder folder;
  EXPECT_EQ(FolderLock({}).state(), State::Unusable);
  // The link points to a file that does not exist. Opening it for creation through the link would
  // make that file, which the last check would notice.
  std::filesystem::create_symlink(folder.path() / "elsewhere", folder.path() / kLockFileName);
  const FolderLock lock(folder.path());
  EXPECT_EQ(lock.state(), State::Unusable);
  EXPECT_FALSE(lock.problem().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
}

}  // namespace
}  // namespace qe
