#pragma once
// PNG files built chunk by chunk for the image-size tests: a header-only image, and a text
// chunk put before or after the image data of any PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace pngtest {

inline std::uint32_t crc32(const unsigned char* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

inline void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

inline std::vector<unsigned char> chunk(const std::string& type, const std::string& data) {
  std::vector<unsigned char> out;
  put32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<unsigned char> body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(body.data(), body.size()));
  return out;
}

// Signature, IHDR (8-bit RGBA), an empty IDAT and IEND: enough for a header reader.
inline std::vector<unsigned char> minimalPng(std::uint32_t w, std::uint32_t h) {
  std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> ihdr;
  put32(ihdr, w);
  put32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  const auto head = chunk("IHDR", std::string(ihdr.begin(), ihdr.end()));
  const auto data = chunk("IDAT", "");
  const auto end = chunk("IEND", "");
  out.insert(out.end(), head.begin(), head.end());
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

inline std::vector<unsigned char> textChunk(const std::string& key, const std::string& value) {
  return chunk("tEXt", key + std::string(1, '\0') + value);
}

// `png` with a text chunk right after its header.
inline std::vector<unsigned char> withText(std::vector<unsigned char> png, const std::string& key,
                                           const std::string& value) {
  const auto text = textChunk(key, value);
  png.insert(png.begin() + 33, text.begin(), text.end());  // signature 8 + IHDR 25
  return png;
}

// `png` with a text chunk just before IEND (after the image data).
inline std::vector<unsigned char> withTextAfterData(std::vector<unsigned char> png,
                                                    const std::string& key, const std::string& value) {
  const auto text = textChunk(key, value);
  png.insert(png.end() - 12, text.begin(), text.end());
  return png;
}

}  // namespace pngtest
