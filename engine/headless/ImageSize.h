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

// readImageSize, remembered per path for the whole process (every test builds a fresh backend
// and loads the same pictures again). An answer is reused only while the file is the one it was
// read from, and only once it has settled (engine/FileIdentity.h), so a test that writes,
// replaces or deletes a picture always sees the new file.
std::optional<PixelSize> cachedImageSize(const std::string& path);

}  // namespace qe::headless
