#include "host/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "engine/store/WriteFully.h"

namespace host {

namespace {

bool makeFolderOf(const std::filesystem::path& file) {
  const auto folder = file.parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

}  // namespace

bool appendLine(const std::filesystem::path& file, std::string_view line) {
  if (!makeFolderOf(file)) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::string record(line);
  record.push_back('\n');
  const bool ok = qe::writeFully(fd, record);
  return ::close(fd) == 0 && ok;
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
  if (!makeFolderOf(file)) return false;
  std::filesystem::path temp = file;
  temp += ".tmp";
  ::unlink(temp.c_str());  // a stale temporary (or a link planted there) goes first
  const int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Synced before the rename, so a crash cannot leave the new name on an empty file.
  const bool written = qe::writeFully(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace host
