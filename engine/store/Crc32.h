#pragma once
// CRC-32 (the zlib / PNG polynomial), used to check each record of the settings file.

#include <cstdint>
#include <string_view>

namespace qe {

// CRC-32 of `bytes`; pass an earlier result as `crc` to continue over more bytes.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace qe
