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

// readImageSize, remembered per path for the whole process (every test builds a fresh backend
// and loads the same pictures again). Only the answer for a file that had settled is remembered
// (engine/FileIdentity.h), so a test that writes, replaces or deletes a picture always sees the
// new file; a remembered answer is checked against its file (one stat) when it was last checked
// more than a second ago, so a settled picture changed later is seen within that second.
std::optional<PixelSize> cachedImageSize(const std::string& path);
// The same for a PNG already in memory (nullopt when it is not one).
std::optional<PixelSize> pngLayoutSize(const unsigned char* data, std::size_t size);

}  // namespace qe::headless
