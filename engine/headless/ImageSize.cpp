#include "engine/headless/ImageSize.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/FileIdentity.h"

namespace qe::headless {

namespace {

std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

int be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

std::optional<PixelSize> jpegSize(std::ifstream& in) {
  // Walk the markers up to the first start-of-frame, which holds height then width.
  in.seekg(2);
  unsigned char h[4];
  while (in.read(reinterpret_cast<char*>(h), 4)) {
    if (h[0] != 0xFF) return std::nullopt;
    const int marker = h[1];
    const int length = be16(h + 2);
    if (length < 2) return std::nullopt;
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
    if (sof) {
      unsigned char f[5];
      if (!in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
      const int width = be16(f + 3), height = be16(f + 1);
      if (width == 0 || height == 0) return std::nullopt;  // nothing a sprite could show
      return PixelSize{width, height};
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> readImageSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), 2)) return std::nullopt;
  if (head[0] == 0xFF && head[1] == 0xD8) return jpegSize(in);
  if (!in.read(reinterpret_cast<char*>(head.data() + 2), 22)) return std::nullopt;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[static_cast<std::size_t>(i)] != kPng[i]) return std::nullopt;
  }
  const std::uint32_t w = be32(head.data() + 16), h = be32(head.data() + 20);
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

namespace {

struct CachedSize {
  FileIdentity file;
  std::optional<PixelSize> size;
};

}  // namespace

std::optional<PixelSize> cachedImageSize(const std::string& path) {
  static std::unordered_map<std::string, CachedSize> cache;
  const auto file = identifyFile(path);
  if (!file || file->directory) {
    cache.erase(path);
    return std::nullopt;  // missing (or not a plain file): nothing to read
  }
  if (auto it = cache.find(path); it != cache.end() && it->second.file == *file) {
    return it->second.size;
  }
  const auto size = readImageSize(path);
  if (hasSettled(*file)) {
    cache[path] = {*file, size};
  } else {
    cache.erase(path);
  }
  return size;
}

}  // namespace qe::headless
