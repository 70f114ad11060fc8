#pragma once
// One game per data folder: a game holds an exclusive lock on "<folder>/lock" for as long as
// it runs, so a second game on the same folder cannot interleave its writes with the first's.
// The lock is the kernel's (flock), so it goes away with the process, however it ends; the
// file itself stays and holds nothing.

#include <filesystem>
#include <string>

namespace qe {

inline constexpr char kLockFileName[] = "lock";

class FolderLock {
 public:
  enum class State {
    Held,     // this object holds the folder
    Taken,    // another process holds it
    Unusable  // no lock could be made there (read-only folder, no folder at all)
  };

  // Makes the folder when missing and tries the lock once, without waiting.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is not held, in a few words; empty when it is.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::Unusable;
  std::string problem_;
};

}  // namespace qe
