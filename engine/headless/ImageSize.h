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
// read from (same device, inode, size and change times: one stat), and a file changed in the
// last few seconds is never remembered (the clock ticks too coarsely to tell two quick writes
// apart), so a test that writes, replaces or deletes a picture always sees the new file.
std::optional<PixelSize> cachedImageSize(const std::string& path);

}  // namespace qe::headless
