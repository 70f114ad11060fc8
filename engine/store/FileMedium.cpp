#include "engine/store/FileMedium.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/store/DamagedCopyName.h"
#include "engine/store/SettingsFormat.h"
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

std::string damagedCopyNameNow(const std::string& path) {
  return damagedCopyName(path, std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

std::string reason(int error) {
  return error == 0 ? std::string("the write failed") : std::strerror(error);
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Reads at most `limit` + 1 bytes, so the caller sees that there were more than `limit`.
bool readUpTo(int fd, std::size_t limit, std::string& bytes) {
  char chunk[16384];
  while (bytes.size() <= limit) {
    const std::size_t want = std::min(sizeof chunk, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

// The whole content of a regular file that holds exactly `size` bytes; nothing otherwise.
std::optional<std::string> regularFileOfSize(const std::filesystem::path& file, std::size_t size) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::size_t>(st.st_size) != size) {
    return std::nullopt;
  }
  std::string bytes;
  if (!readUpTo(fd.get(), size, bytes) || bytes.size() != size) return std::nullopt;
  return bytes;
}

// A rename that never replaces a file already there. The browser build's C library has no
// renameat2 (and keeps no settings files): it answers EINVAL, which falls back to a hard link.
int renameNoReplace(const char* from, const char* to) {
#if defined(__EMSCRIPTEN__)
  (void)from;
  (void)to;
  errno = EINVAL;
  return -1;
#else
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

}  // namespace

FileMedium::FileMedium(std::filesystem::path file) : path_(std::move(file)) {}

bool FileMedium::fail(const std::string& what) {
  lastError_ = what + ": " + reason(errno);
  return false;
}

std::vector<std::filesystem::path> FileMedium::temporaryFiles() const {
  std::vector<std::filesystem::path> found;
  if (path_.empty()) return found;
  const std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
  const std::string legacy = path_.filename().string() + ".tmp";
  const std::string prefix = legacy + "-";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // "<name>.tmp" is what earlier versions wrote to; "<name>.tmp-XXXXXX" what mkstemp makes.
    if (name == legacy || (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0)) {
      found.push_back(it->path());
    }
  }
  return found;
}

ReadResult FileMedium::readAll() {
  ReadResult result;
  // Without O_NONBLOCK, opening a FIFO put in the file's place would wait for a writer forever.
  Fd fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    // A file where a folder on the way should be: nothing can be stored there either.
    result.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    result.problem = "cannot read " + where() + ": " + reason(errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.status = ReadStatus::Failed;
    result.problem = "cannot read " + where() + ": " + reason(errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = ReadStatus::NotAFile;
    result.problem = where() + " is " + kindOf(st.st_mode) + ", not a settings file";
    return result;
  }
  result.bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), kMaxSettingsBytes));
  if (!readUpTo(fd.get(), kMaxSettingsBytes, result.bytes)) {
    result.status = ReadStatus::Failed;
    result.problem = "cannot read " + where() + ": " + reason(errno);
    result.bytes.clear();
    return result;
  }
  if (result.bytes.size() > kMaxSettingsBytes) {
    result.status = ReadStatus::TooLarge;
    result.problem = where() + " is larger than any settings file (over " +
                     std::to_string(kMaxSettingsBytes >> 20) + " MiB)";
    result.bytes.resize(kMaxSettingsBytes);
    return result;
  }
  result.status = ReadStatus::Ok;
  return result;
}

bool FileMedium::writeBytes(int fd, std::string_view bytes) { return writeFully(fd, bytes); }

bool FileMedium::makeFolder() {
  const std::filesystem::path folder = path_.parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec && std::filesystem::is_directory(folder, ec)) return true;
  lastError_ = "cannot make the folder " + folder.string() + ": " +
               (ec ? ec.message() : std::string("a file is in the way"));
  return false;
}

bool FileMedium::syncFolder() const {
  std::filesystem::path folder = path_.parent_path();
  if (folder.empty()) folder = ".";
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return false;
  // Some file systems cannot sync a folder; the rename is then as durable as they allow.
  return syncFd(fd.get()) || errno == EINVAL;
}

void FileMedium::removeStaleTemporaryFiles() {
  if (staleFilesRemoved_) return;
  staleFilesRemoved_ = true;
  // unlink removes a planted link itself, never what it points to.
  for (const auto& file : temporaryFiles()) ::unlink(file.c_str());
}

bool FileMedium::writeAll(std::string_view bytes) {
  lastError_.clear();
  if (path_.empty()) {
    lastError_ = "there is no folder to keep settings in (set HOME or XDG_DATA_HOME)";
    return false;
  }
  if (!makeFolder()) return false;
  removeStaleTemporaryFiles();
  // mkstemp creates a new file (O_CREAT | O_EXCL): a link or a file already at the name makes
  // it pick another name, so nothing planted there is ever written through.
  std::string tmp = path_.string() + ".tmp-XXXXXX";
  Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (!fd.valid()) return fail("cannot create a temporary file beside " + where());
  if (!writeBytes(fd.get(), bytes) || !syncFd(fd.get())) {
    fail("cannot write " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (!fd.close()) {
    fail("cannot write " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    fail("cannot replace " + where());
    ::unlink(tmp.c_str());
    return false;
  }
  if (!syncFolder()) return fail("cannot sync the folder of " + where());
  return true;
}

std::optional<std::string> FileMedium::earlierCopyOf(std::string_view bytes) const {
  const std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
  const std::string prefix = path_.filename().string() + std::string(kDamagedCopyMark);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
    const auto kept = regularFileOfSize(it->path(), bytes.size());
    if (kept && *kept == bytes) return it->path().string();
  }
  return std::nullopt;
}

std::optional<std::string> FileMedium::keepDamagedCopy(std::string_view bytes) {
  if (path_.empty() || !makeFolder()) return std::nullopt;
  // The same damage seen again (the file could not be rewritten since) is already kept.
  if (auto earlier = earlierCopyOf(bytes)) return earlier;
  const std::string base = damagedCopyNameNow(path_.string());
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      fail("cannot keep a copy of the damaged " + where());
      return std::nullopt;
    }
    const bool written = writeBytes(fd.get(), bytes) && syncFd(fd.get());
    if (!fd.close() || !written || !syncFolder()) {
      fail("cannot keep a copy of the damaged " + where());
      ::unlink(name.c_str());
      return std::nullopt;
    }
    return name;
  }
  return std::nullopt;
}

std::optional<std::string> FileMedium::moveAside() {
  if (path_.empty()) return std::nullopt;
  const std::string base = damagedCopyNameNow(path_.string());
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (renameNoReplace(path_.c_str(), name.c_str()) == 0) {
      syncFolder();
      return name;
    }
    if (errno == EEXIST) continue;
    // A file system that cannot refuse to replace: a new hard link never replaces anything.
    if (errno == EINVAL && ::link(path_.c_str(), name.c_str()) == 0) {
      ::unlink(path_.c_str());
      syncFolder();
      return name;
    }
    if (errno == EEXIST) continue;
    fail("cannot move the damaged " + where() + " aside");
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qe
