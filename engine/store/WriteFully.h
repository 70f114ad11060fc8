#pragma once
// Writes every byte to an open file, going on after short writes and interrupted calls.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace qe {

// False on the first error other than an interruption (errno tells which).
inline bool writeFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace qe
