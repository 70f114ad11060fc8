#pragma once
// Reads the size an image is laid out at from its header (PNG, JPEG), without decoding it:
// its pixel size, or, for a PNG shipped with fewer pixels than it is laid out with (a
// background stored at the size it is drawn at), the size its "Qarnel design size" text chunk
// states ("2160x3840", before the image data).

#include <cstddef>
#include <optional>
#include <string>

namespace qe::headless {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// nullopt when the file is missing, unreadable or not a PNG/JPEG.
std::optional<PixelSize> readImageSize(const std::string& path);

// The same for a PNG already in memory (nullopt when it is not one).
std::optional<PixelSize> pngLayoutSize(const unsigned char* data, std::size_t size);

}  // namespace qe::headless
