#pragma once
// What tells one file (or folder) at a path from another that replaced or changed it, read with
// one stat: the basis of caches that outlive a director (every test builds a fresh one and asks
// for the same files again) yet must see a file a test has just written.

#include <ctime>
#include <optional>
#include <string>

namespace qe {

struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  timespec modified{};
  timespec changed{};
  bool directory = false;
  bool operator==(const FileIdentity& o) const;
};

// nullopt when nothing is at `path` (or it cannot be read).
std::optional<FileIdentity> identifyFile(const std::string& path);

// True when the file has stood unchanged for a few seconds. Modification times tick too coarsely
// to tell two quick writes of the same size apart, so only a settled file's identity proves that
// it is still the file an answer was read from.
bool hasSettled(const FileIdentity& file);

}  // namespace qe
