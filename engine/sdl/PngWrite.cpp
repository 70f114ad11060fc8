// A small PNG encoder: IHDR, one IDAT of "Up"-filtered rows deflated by zlib (Z_RLE) in bands
// packed side by side, IEND.

#include "engine/sdl/PngWrite.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>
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

// Rows [y0, y1) filtered and deflated as raw deflate blocks that a stream can continue from:
// each band starts afresh (no match reaches into the band before), the last one ends the
// stream. Returns false when zlib fails.
bool packBand(const std::uint8_t* rgba, std::size_t pitch, std::size_t rowBytes, int y0, int y1,
              bool last, std::vector<std::uint8_t>& packed, uLong& adler) {
  // Each row as its difference from the row above ("Up" filter, type 2): flat areas become
  // runs of zeros, which run-length deflate packs at memory speed.
  std::vector<std::uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* out = filtered.data() + (rowBytes + 1) * static_cast<std::size_t>(y - y0);
    const std::uint8_t* row = rgba + pitch * static_cast<std::size_t>(y);
    out[0] = 2;
    if (y == 0) {
      std::copy(row, row + rowBytes, out + 1);
    } else {
      const std::uint8_t* above = row - pitch;
      for (std::size_t i = 0; i < rowBytes; ++i) out[i + 1] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
  }
  adler = adler32(adler32(0L, nullptr, 0), filtered.data(), static_cast<uInt>(filtered.size()));

  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return false;
  // Room for the worst case and the flush's empty block.
  packed.resize(deflateBound(&z, static_cast<uLong>(filtered.size())) + 16);
  z.next_in = filtered.data();
  z.avail_in = static_cast<uInt>(filtered.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  return last ? status == Z_STREAM_END : (status == Z_OK && z.avail_in == 0);
}

}  // namespace

bool writePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba,
              std::size_t pitch) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;

  // A full frame is about 8 MB: bands of rows are packed on threads of their own and joined
  // into one zlib stream (their checksums combined), the file the same as one thread's but
  // for where the deflate blocks end.
  constexpr int kRowsPerBand = 256;
  const int bands = std::clamp(height / kRowsPerBand, 1,
                               static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
  std::vector<std::vector<std::uint8_t>> packedBands(static_cast<std::size_t>(bands));
  std::vector<uLong> adlers(static_cast<std::size_t>(bands));
  std::vector<std::uint8_t> ok(static_cast<std::size_t>(bands), 0);
  auto bandRows = [&](int b) { return static_cast<int>(static_cast<long>(height) * b / bands); };
  auto pack = [&](int b) {
    const auto i = static_cast<std::size_t>(b);
    ok[i] = packBand(rgba, pitch, rowBytes, bandRows(b), bandRows(b + 1), b == bands - 1,
                     packedBands[i], adlers[i]);
  };
  {
    std::vector<std::jthread> helpers;
    for (int b = 1; b < bands; ++b) helpers.emplace_back(pack, b);
    pack(0);
  }
  if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return false;

  // The zlib stream: its header (deflate, 32 KiB window, fastest), the bands, the checksum.
  std::vector<std::uint8_t> packed{0x78, 0x01};
  uLong adler = adlers[0];
  for (int b = 0; b < bands; ++b) {
    const auto& band = packedBands[static_cast<std::size_t>(b)];
    packed.insert(packed.end(), band.begin(), band.end());
    if (b > 0) {
      const auto rows = static_cast<z_off_t>(bandRows(b + 1) - bandRows(b));
      adler = adler32_combine(adler, adlers[static_cast<std::size_t>(b)],
                              rows * static_cast<z_off_t>(rowBytes + 1));
    }
  }
  put32(packed, static_cast<std::uint32_t>(adler));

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
