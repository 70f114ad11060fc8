/*
 * Snapshots a path's stat fields, compares two snapshots field by field, and tells whether both
 * timestamps are old enough for a snapshot to be relied on.
 */
#include "engine/FileIdentity.h"

#include <sys/stat.h>

namespace qe {

namespace {

// Seconds a file must have stood unchanged before answers about it may be remembered.
constexpr std::time_t kSettledSeconds = 3;

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& o) const {
  // The change time also catches a same-size rewrite whose modification time was set back.
  return device == o.device && inode == o.inode && size == o.size && directory == o.directory &&
         sameTime(modified, o.modified) && sameTime(changed, o.changed);
}

std::optional<FileIdentity> identifyFile(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link gives its target's identity and a dangling one gives nullopt.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<unsigned long long>(st.st_dev),
                      static_cast<unsigned long long>(st.st_ino),
                      static_cast<long long>(st.st_size),
                      st.st_mtim,
                      st.st_ctim,
                      S_ISDIR(st.st_mode)};
}

bool hasSettled(const FileIdentity& file) {
  const std::time_t now = std::time(nullptr);
  // In whole seconds and strict: with now at 100, a time of 96 has settled but 97 has not.
  return file.modified.tv_sec + kSettledSeconds < now &&
         file.changed.tv_sec + kSettledSeconds < now;
}

}  // namespace qe
