// A small PNG encoder: IHDR, one IDAT of "Up"-filtered rows deflated by zlib (Z_RLE), IEND.

#include "engine/sdl/PngWrite.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace qe::sdl {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
              std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size != 0) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool writePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
              std::size_t pitch) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;

  // Each row as its difference from the row above ("Up" filter, type 2): flat areas become
  // runs of zeros, which run-length deflate packs at memory speed.
  std::vector<std::uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = filtered.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
    const std::uint8_t* row = rgba + pitch * static_cast<std::size_t>(y);
    out[0] = 2;
    if (y == 0) {
      std::copy(row, row + rowBytes, out + 1);
    } else {
      const std::uint8_t* above = row - pitch;
      for (std::size_t i = 0; i < rowBytes; ++i) out[i + 1] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
  }

  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
  std::vector<std::uint8_t> packed(deflateBound(&z, static_cast<uLong>(filtered.size())));
  z.next_in = filtered.data();
  z.avail_in = static_cast<uInt>(filtered.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  if (status != Z_STREAM_END) return false;

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, no interlace
  putChunk(png, "IHDR", header.data(), header.size());
  putChunk(png, "IDAT", packed.data(), packed.size());
  putChunk(png, "IEND", nullptr, 0);

  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return true;
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return false;
}

}  // namespace qe::sdl
