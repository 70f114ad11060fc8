#pragma once
// The CRC-32 each settings record carries (the PNG / zlib polynomial).

#include <cstdint>
#include <string_view>

namespace qe {

// zlib's CRC-32 on the desktop; the portable one in the browser build.
std::uint32_t settingsChecksum(std::string_view bytes);

// The same CRC-32 without zlib: the browser build has none (emscripten's zlib port is fetched
// from the network at build time, which the builds here cannot do). A test checks both agree.
std::uint32_t portableChecksum(std::string_view bytes);

}  // namespace qe
