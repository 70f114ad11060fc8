#pragma once
// Reads an image's pixel size from its header (PNG, JPEG), without decoding it.

#include <optional>
#include <string>

namespace qe::headless {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// nullopt when the file is missing, unreadable or not a PNG/JPEG.
std::optional<PixelSize> readImageSize(const std::string& path);

}  // namespace qe::headless
