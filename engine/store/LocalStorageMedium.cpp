/*
 * Keeps the settings as base64 text in a key-value store: writeAll encodes and sets, readAll gets
 * and decodes. Both ways of putting damaged settings aside ask freeDamagedName for an unused key,
 * but keepDamagedCopy encodes the bytes it is given while moveAside copies the stored text
 * unchanged. A refused write of settings or of a copy ends in refused(), whose one flag limits the
 * report to the first refusal and is also what lastError reads.
 */
#include "engine/store/LocalStorageMedium.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/store/DamagedCopyName.h"
#include "engine/store/SettingsFormat.h"

namespace qe {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so padding passes only where decode has counted it.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// FNV-1a over the bytes with their length: the same damaged content names the same copy.
std::string contentDigest(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up would otherwise sign-extend into the high bits of
    // h.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return std::to_string(h) + ":" + std::to_string(bytes.size());
}

}  // namespace

LocalStorageMedium::LocalStorageMedium(KeyValueStorage& storage, std::string key,
                                       std::function<void(const std::string&)> reportRefusal,
                                       std::function<std::time_t()> clock)
    : storage_(storage),
      key_(std::move(key)),
      reportRefusal_(std::move(reportRefusal)),
      clock_(clock ? std::move(clock) : [] { return std::time(nullptr); }) {}

std::string LocalStorageMedium::encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group <<= 8;
      if (k < n) group |= static_cast<unsigned char>(bytes[i + k]);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // n input bytes fill n + 1 characters and '=' takes the rest: the single byte 0x41 makes the
      // group 0x410000, which gives "QQ==".
      out.push_back(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3Fu] : '=');
    }
  }
  return out;
}

std::optional<std::string> LocalStorageMedium::decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts only at the end of the last group. A '=' anywhere else, or one followed by
    // another character, reaches sextet and fails the whole text.
    const int pads = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int v = k >= 4 - static_cast<std::size_t>(pads) ? 0 : sextet(text[i + k]);
      if (v < 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(v);
    }
    for (int k = 0; k < 3 - pads; ++k) {
      out.push_back(static_cast<char>((group >> (16 - 8 * k)) & 0xFFu));
    }
  }
  return out;
}

ReadResult LocalStorageMedium::readAll() {
  ReadResult stored = storage_.get(key_);
  if (stored.status != ReadStatus::Ok) return {stored.status, {}, {}};
  if (stored.bytes.empty()) return {ReadStatus::Missing, {}, {}};  // emptied by moveAside
  // Judged from the text's length, before decode allocates anything.
  if (stored.bytes.size() / 4 * 3 > kMaxSettingsBytes) {
    return {ReadStatus::TooLarge, {}, "the saved settings are larger than any real ones"};
  }
  // Text that is not base64 (changed by hand, cut short) is handed over as it stands: the
  // store finds it damaged, keeps a copy and recovers what it can, as with a damaged file.
  if (auto bytes = decode(stored.bytes)) return {ReadStatus::Ok, std::move(*bytes)};
  return stored;
}

bool LocalStorageMedium::writeAll(std::string_view bytes) {
  if (storage_.set(key_, encode(bytes))) return true;
  refused();
  return false;
}

std::optional<std::string> LocalStorageMedium::freeDamagedName() {
  const std::string base = damagedCopyName(key_, clock_());
  std::string name = base;
  // Tries the bare name, then "-2" up to "-1000", and gives up when all are taken.
  for (int n = 2; storage_.has(name); ++n) {
    if (n > 1000) return std::nullopt;
    name = base + "-" + std::to_string(n);
  }
  return name;
}

std::optional<std::string> LocalStorageMedium::keepDamagedCopy(std::string_view bytes) {
  const std::string lastKey = key_ + ".damaged-last";
  const std::string digest = contentDigest(bytes);
  const ReadResult last = storage_.get(lastKey);
  // The space ends the digest, so a length of 12 cannot match a stored 123; the copy's name
  // follows it.
  if (last.status == ReadStatus::Ok && last.bytes.starts_with(digest + " ")) {
    return last.bytes.substr(digest.size() + 1);
  }
  const std::optional<std::string> name = freeDamagedName();
  if (!name) return std::nullopt;
  if (!storage_.set(*name, encode(bytes))) {
    refused();
    return std::nullopt;
  }
  // Written after the copy itself, so it does not name a copy whose write was refused.
  storage_.set(lastKey, digest + " " + *name);
  return name;
}

std::optional<std::string> LocalStorageMedium::moveAside() {
  const ReadResult stored = storage_.get(key_);
  if (stored.status != ReadStatus::Ok) return std::nullopt;
  const std::optional<std::string> name = freeDamagedName();
  // The key is emptied last: if the copy is refused, the original text is still in place.
  if (!name || !storage_.set(*name, stored.bytes) || !storage_.set(key_, "")) {
    refused();
    return std::nullopt;
  }
  return name;
}

std::string LocalStorageMedium::lastError() const {
  return refusalReported_ ? "the browser's storage is full or turned off" : std::string();
}

void LocalStorageMedium::refused() {
  if (refusalReported_) return;
  // Set before the callback runs, so a write refused inside it is not reported again.
  refusalReported_ = true;
  if (reportRefusal_) reportRefusal_(kRefusedMessage);
}

}  // namespace qe
