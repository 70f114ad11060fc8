#include "engine/store/SettingsFormat.h"

#include <optional>

#include "engine/store/Crc32.h"

namespace qe {
namespace {

constexpr std::string_view kMagic = "QSET";
constexpr std::size_t kHeaderSize = 8;
constexpr char kMarker0 = static_cast<char>(0xEC);
constexpr char kMarker1 = 0x5A;
// marker, length, checksum
constexpr std::size_t kRecordOverhead = 2 + 4 + 4;

constexpr char kBool = 'B';
constexpr char kInt = 'I';
constexpr char kString = 'S';
constexpr char kEnd = 'E';

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFFu));
}

std::uint32_t getU32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
  }
  return v;
}

void putBytes(std::string& out, std::string_view s) {
  putU32(out, static_cast<std::uint32_t>(s.size()));
  out.append(s);
}

void putRecord(std::string& out, std::string_view payload) {
  const std::size_t lengthAt = out.size() + 2;
  out.push_back(kMarker0);
  out.push_back(kMarker1);
  putU32(out, static_cast<std::uint32_t>(payload.size()));
  out.append(payload);
  putU32(out, crc32(std::string_view(out).substr(lengthAt)));
}

std::string entryPayload(const std::string& key, const SettingValue& value) {
  std::string p;
  if (const bool* b = std::get_if<bool>(&value)) {
    p.push_back(kBool);
    putBytes(p, key);
    p.push_back(*b ? 1 : 0);
  } else if (const int* i = std::get_if<int>(&value)) {
    p.push_back(kInt);
    putBytes(p, key);
    putU32(p, static_cast<std::uint32_t>(*i));
  } else {
    p.push_back(kString);
    putBytes(p, key);
    putBytes(p, std::get<std::string>(value));
  }
  return p;
}

// Reads the length-prefixed bytes at `at` inside `payload`; advances `at`.
std::optional<std::string_view> takeBytes(std::string_view payload, std::size_t& at) {
  if (payload.size() - at < 4) return std::nullopt;
  const std::uint32_t n = getU32(payload, at);
  at += 4;
  if (payload.size() - at < n) return std::nullopt;
  std::string_view s = payload.substr(at, n);
  at += n;
  return s;
}

struct Record {
  bool isEnd = false;
  std::uint32_t endCount = 0;
  std::string key;
  SettingValue value;
  std::size_t next = 0;  // where the following record starts
};

std::optional<Record> parsePayload(std::string_view p) {
  if (p.empty()) return std::nullopt;
  Record r;
  const char type = p[0];
  std::size_t at = 1;
  if (type == kEnd) {
    if (p.size() != 5) return std::nullopt;
    r.isEnd = true;
    r.endCount = getU32(p, 1);
    return r;
  }
  const auto key = takeBytes(p, at);
  if (!key) return std::nullopt;
  r.key.assign(*key);
  const std::size_t left = p.size() - at;
  if (type == kBool) {
    if (left != 1 || (p[at] != 0 && p[at] != 1)) return std::nullopt;
    r.value = p[at] == 1;
  } else if (type == kInt) {
    if (left != 4) return std::nullopt;
    r.value = static_cast<int>(getU32(p, at));
  } else if (type == kString) {
    const auto s = takeBytes(p, at);
    if (!s || at != p.size()) return std::nullopt;
    r.value = std::string(*s);
  } else {
    return std::nullopt;
  }
  return r;
}

std::optional<Record> parseRecordAt(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < kRecordOverhead) return std::nullopt;
  if (bytes[at] != kMarker0 || bytes[at + 1] != kMarker1) return std::nullopt;
  const std::uint32_t length = getU32(bytes, at + 2);
  if (bytes.size() - at - kRecordOverhead < length) return std::nullopt;
  const std::string_view checked = bytes.substr(at + 2, 4 + std::size_t{length});
  if (crc32(checked) != getU32(bytes, at + 6 + length)) return std::nullopt;
  auto record = parsePayload(checked.substr(4));
  if (record) record->next = at + kRecordOverhead + length;
  return record;
}

std::size_t nextMarker(std::string_view bytes, std::size_t from) {
  for (std::size_t at = from; at + 1 < bytes.size(); ++at) {
    if (bytes[at] == kMarker0 && bytes[at + 1] == kMarker1) return at;
  }
  return bytes.size();
}

}  // namespace

std::string encodeSettings(const SettingEntries& entries) {
  std::string out(kMagic);
  putU32(out, kSettingsFormatVersion);
  for (const auto& [key, value] : entries) putRecord(out, entryPayload(key, value));
  std::string end(1, kEnd);
  putU32(end, static_cast<std::uint32_t>(entries.size()));
  putRecord(out, end);
  return out;
}

DecodedSettings decodeSettings(std::string_view bytes) {
  DecodedSettings result;
  std::size_t at = 0;
  if (bytes.size() >= kHeaderSize && bytes.substr(0, 4) == kMagic &&
      getU32(bytes, 4) == kSettingsFormatVersion) {
    at = kHeaderSize;
  } else {
    // A damaged header: look for records anyway.
    result.damaged = true;
  }

  bool ended = false;
  std::size_t records = 0;
  while (at < bytes.size()) {
    auto record = parseRecordAt(bytes, at);
    if (!record) {
      result.damaged = true;
      at = nextMarker(bytes, at + 1);
      continue;
    }
    at = record->next;
    if (record->isEnd) {
      ended = true;
      if (record->endCount != records || at != bytes.size()) result.damaged = true;
      break;
    }
    result.entries.insert_or_assign(std::move(record->key), std::move(record->value));
    ++records;
  }
  if (!ended) result.damaged = true;
  return result;
}

}  // namespace qe
