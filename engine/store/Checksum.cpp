/*
 * One checksum from two backends chosen at compile time: zlib, or portableChecksum when built with
 * Emscripten.
 */
#include "engine/store/Checksum.h"

#if !defined(__EMSCRIPTEN__)
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#endif

namespace qe {

std::uint32_t settingsChecksum(std::string_view bytes) {
#if defined(__EMSCRIPTEN__)
  return portableChecksum(bytes);
#else
  // Fed in pieces zlib's length type can hold.
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  uLong crc = ::crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {
    // At most 1 GiB a turn; crc carries over, so the pieces give the same value as one call.
    const std::size_t n = std::min(bytes.size(), kPiece);
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
    bytes.remove_prefix(n);
  }
  return static_cast<std::uint32_t>(crc);
#endif
}

}  // namespace qe
