#pragma once
// Saves 8-bit RGBA pixels as a PNG quickly: a screenshot is written while the player waits
// (and the first start's screenshot is part of its start-up time), so the rows are filtered
// against the row above and deflated with run-length matching, which suits flat game screens,
// in bands of rows on up to four threads.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace qe::sdl {

// `rgba` holds `height` rows of `width` pixels (R, G, B, A bytes), `pitch` bytes apart. False
// when the file cannot be written (nothing is left behind then).
bool writePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
              std::size_t pitch);

}  // namespace qe::sdl
