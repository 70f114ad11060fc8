#include "engine/headless/ImageSize.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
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

bool plausible(std::uint32_t w, std::uint32_t h) {
  return w != 0 && h != 0 && w <= 1u << 16 && h <= 1u << 16;
}

// "Qarnel design size\0" + "WxH": the size a picture shipped with fewer pixels is laid out at.
std::optional<PixelSize> designSize(std::string_view chunk) {
  static constexpr std::string_view kKey("Qarnel design size\0", 19);
  if (chunk.substr(0, kKey.size()) != kKey) return std::nullopt;
  const std::string_view value = chunk.substr(kKey.size());
  const std::size_t x = value.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  std::uint32_t w = 0, h = 0;
  const auto [wEnd, wErr] = std::from_chars(value.data(), value.data() + x, w);
  const auto [hEnd, hErr] = std::from_chars(value.data() + x + 1, value.data() + value.size(), h);
  if (wErr != std::errc{} || hErr != std::errc{} || wEnd != value.data() + x ||
      hEnd != value.data() + value.size() || !plausible(w, h)) {
    return std::nullopt;
  }
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::optional<PixelSize> pngLayoutSize(const unsigned char* data, std::size_t size) {
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 24 || !std::equal(kPng, kPng + 8, data)) return std::nullopt;
  const std::uint32_t w = be32(data + 16), h = be32(data + 20);
  if (!plausible(w, h)) return std::nullopt;
  PixelSize pixels{static_cast<int>(w), static_cast<int>(h)};
  // The chunks between the header and the image data: a design size may stand there.
  std::size_t at = 8 + 8 + 13 + 4;  // signature, IHDR
  while (at + 8 <= size) {
    const std::uint32_t length = be32(data + at);
    const std::string_view type(reinterpret_cast<const char*>(data + at + 4), 4);
    if (type == "IDAT" || length > size - at - 8) break;
    if (type == "tEXt") {
      const std::string_view text(reinterpret_cast<const char*>(data + at + 8), length);
      if (auto design = designSize(text)) return design;
    }
    at += 12 + std::size_t{length};
  }
  return pixels;
}

std::optional<PixelSize> readImageSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 2> magic{};
  if (!in.read(reinterpret_cast<char*>(magic.data()), 2)) return std::nullopt;
  if (magic[0] == 0xFF && magic[1] == 0xD8) return jpegSize(in);
  // The header chunks of a PNG are small; the first 4 KiB hold them in every file we ship.
  std::vector<unsigned char> head(4096);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return pngLayoutSize(head.data(), head.size());
}

namespace {

struct CachedSize {
  FileIdentity file;
  std::optional<PixelSize> size;
  std::chrono::steady_clock::time_point checked;  // when the file was last seen to be `file`
};

// How long an answer checked against its file is given again without a new look at the file:
// a scene asks for its eighty pictures in well under a millisecond, and every test or replayed
// level builds the scene again, so this spares a stat per picture per scene. Only a file that
// had settled is remembered at all, so a picture a test writes is always read afresh.
constexpr std::chrono::milliseconds kRecheckAfter{1000};

}  // namespace

std::optional<PixelSize> cachedImageSize(const std::string& path) {
  static std::unordered_map<std::string, CachedSize> cache;
  const auto now = std::chrono::steady_clock::now();
  if (auto it = cache.find(path); it != cache.end() && now - it->second.checked < kRecheckAfter) {
    return it->second.size;
  }
  const auto file = identifyFile(path);
  if (!file || file->directory) {
    cache.erase(path);
    return std::nullopt;  // missing (or not a plain file): nothing to read
  }
  if (auto it = cache.find(path); it != cache.end() && it->second.file == *file) {
    it->second.checked = now;
    return it->second.size;
  }
  const auto size = readImageSize(path);
  if (hasSettled(*file)) {
    cache[path] = {*file, size, now};
  } else {
    cache.erase(path);
  }
  return size;
}

}  // namespace qe::headless
