#include "engine/store/FileMedium.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/store/WriteFully.h"

namespace qe {
namespace {

// Closes a descriptor when it goes out of scope unless released.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports the result: a delayed write error can show up only here.
  bool close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool syncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

}  // namespace

FileMedium::FileMedium(std::filesystem::path file) : path_(std::move(file)) {}

std::filesystem::path FileMedium::temporaryPath() const {
  std::filesystem::path tmp = path_;
  tmp += ".tmp";
  return tmp;
}

ReadResult FileMedium::readAll() {
  ReadResult result;
  Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = ReadStatus::Failed;
      result.bytes.clear();
      return result;
    }
    result.bytes.append(chunk, static_cast<std::size_t>(n));
  }
  result.status = ReadStatus::Ok;
  return result;
}

bool FileMedium::writeBytes(int fd, std::string_view bytes) { return writeFully(fd, bytes); }

bool FileMedium::makeFolder() const {
  const std::filesystem::path folder = path_.parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return !ec && std::filesystem::is_directory(folder, ec);
}

bool FileMedium::syncFolder() const {
  std::filesystem::path folder = path_.parent_path();
  if (folder.empty()) folder = ".";
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return false;
  // Some file systems cannot sync a folder; the rename is then as durable as they allow.
  return syncFd(fd.get()) || errno == EINVAL;
}

bool FileMedium::writeAll(std::string_view bytes) {
  if (path_.empty() || !makeFolder()) return false;
  const std::filesystem::path tmp = temporaryPath();
  Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!fd.valid()) return false;
  const bool written = writeBytes(fd.get(), bytes) && syncFd(fd.get());
  if (!fd.close() || !written || ::rename(tmp.c_str(), path_.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return syncFolder();
}

std::optional<std::string> FileMedium::keepDamagedCopy(std::string_view bytes) {
  if (path_.empty() || !makeFolder()) return std::nullopt;
  const std::string base = path_.string() + ".damaged-" + utcStamp();
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = writeBytes(fd.get(), bytes) && syncFd(fd.get());
    if (!fd.close() || !written || !syncFolder()) {
      ::unlink(name.c_str());
      return std::nullopt;
    }
    return name;
  }
  return std::nullopt;
}

}  // namespace qe
