#include "engine/store/SettingsFormat.h"

#include "engine/store/Checksum.h"

#include <algorithm>
#include <cstring>
#include <optional>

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
  putU32(out, settingsChecksum(std::string_view(out).substr(lengthAt)));
}

void putEntryPayload(std::string& p, const std::string& key, const SettingValue& value) {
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
}

// putRecord of an entry's payload, written in place (every enciphered write saves every entry).
void putEntryRecord(std::string& out, const std::string& key, const SettingValue& value) {
  const std::size_t lengthAt = out.size() + 2;
  out.push_back(kMarker0);
  out.push_back(kMarker1);
  putU32(out, 0);  // the payload's length, once it is written
  const std::size_t payloadAt = out.size();
  putEntryPayload(out, key, value);
  const auto length = static_cast<std::uint32_t>(out.size() - payloadAt);
  for (std::size_t k = 0; k < 4; ++k) out[lengthAt + k] = static_cast<char>((length >> (8 * k)) & 0xFFu);
  putU32(out, settingsChecksum(std::string_view(out).substr(lengthAt)));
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

// A record's payload as views into the file: checking its shape costs nothing per byte, so a
// candidate that cannot be a record is dropped before its checksum is computed.
struct RecordView {
  bool isEnd = false;
  std::uint32_t endCount = 0;
  std::string_view key;
  SettingValue value;     // a string value stays empty until the checksum holds...
  std::string_view text;  // ...and is then copied from here
};

std::optional<RecordView> parsePayload(std::string_view p) {
  if (p.empty()) return std::nullopt;
  RecordView r;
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
  r.key = *key;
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
    r.value = std::string();
    r.text = *s;
  } else {
    return std::nullopt;
  }
  return r;
}

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes)
      : bytes_(bytes), failedBudget_(kFailedChecksPerByte * bytes.size()) {}

  // The sound record starting at `at`, if there is one; `next` is where the one after it
  // would start.
  std::optional<RecordView> readAt(std::size_t at, std::size_t& next) {
    if (bytes_.size() - at < kRecordOverhead) return std::nullopt;
    if (bytes_[at] != kMarker0 || bytes_[at + 1] != kMarker1) return std::nullopt;
    const std::uint32_t length = getU32(bytes_, at + 2);
    if (bytes_.size() - at - kRecordOverhead < length) return std::nullopt;
    const std::string_view checked = bytes_.substr(at + 2, 4 + std::size_t{length});
    auto record = parsePayload(checked.substr(4));
    if (!record) return std::nullopt;
    // Checksums of records that turn out sound cover disjoint bytes, at most the file once.
    // Failed ones could overlap without end in a crafted file (every candidate claiming the
    // rest of the file). Short candidates, as nearly every real record is, are always checked:
    // no other candidate can start in one's marker and small length (6 bytes), so together
    // they cost at most 64 / 6, some 11 passes over the file.
    // Longer failed ones may together cost only a few passes; past that they are dropped
    // unchecked.
    const bool isShort = checked.size() <= kShortRecord;
    if (!isShort && checked.size() > failedBudget_) return std::nullopt;
    checkedBytes_ += checked.size();
    if (settingsChecksum(checked) != getU32(bytes_, at + 6 + length)) {
      if (!isShort) failedBudget_ -= checked.size();
      return std::nullopt;
    }
    next = at + kRecordOverhead + length;
    return record;
  }

  // Where the next marker at or after `from` starts (the end of the file when none does).
  std::size_t nextMarker(std::size_t from) const {
    while (from + 1 < bytes_.size()) {
      const void* hit = std::memchr(bytes_.data() + from, kMarker0, bytes_.size() - 1 - from);
      if (!hit) break;
      from = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data());
      if (bytes_[from + 1] == kMarker1) return from;
      ++from;
    }
    return bytes_.size();
  }

  std::size_t checkedBytes() const { return checkedBytes_; }

 private:
  static constexpr std::size_t kFailedChecksPerByte = 4;
  static constexpr std::size_t kShortRecord = 64;  // checked bytes: length and payload

  std::string_view bytes_;
  std::size_t failedBudget_;
  std::size_t checkedBytes_ = 0;
};

}  // namespace

namespace {

// A file's bytes around its entries' records: `recordBytes` of them, put by `putRecords`.
template <class PutRecords>
std::string framed(std::size_t recordBytes, std::size_t entryCount, PutRecords&& putRecords) {
  std::string out;
  out.reserve(kHeaderSize + recordBytes + 2 * kRecordOverhead + 5);
  out.append(kMagic);
  putU32(out, kSettingsFormatVersion);
  putRecords(out);
  std::string end(1, kEnd);
  putU32(end, static_cast<std::uint32_t>(entryCount));
  putRecord(out, end);
  return out;
}

}  // namespace

std::string encodeSettings(const SettingEntries& entries) {
  std::size_t size = 0;
  for (const auto& [key, value] : entries) {
    const std::string* text = std::get_if<std::string>(&value);
    size += kRecordOverhead + 1 + 4 + key.size() + 4 + (text ? 4 + text->size() : 0);
  }
  return framed(size, entries.size(), [&](std::string& out) {
    for (const auto& [key, value] : entries) putEntryRecord(out, key, value);
  });
}

std::string SettingsEncoder::encode(const SettingEntries& entries) {
  // Both maps are ordered by key: one walk pairs each entry with its last record, drops the
  // records of entries gone, and makes those that changed or are new.
  auto record = records_.begin();
  std::size_t size = 0;
  for (const auto& [key, value] : entries) {
    // Nearly always the next record is the entry's own (one compare of the keys).
    if (record == records_.end() || record->first != key) {
      while (record != records_.end() && record->first < key) record = records_.erase(record);
    }
    if (record == records_.end() || record->first != key) {
      record = records_.emplace_hint(record, key, Record{value, {}});
      putEntryRecord(record->second.bytes, key, value);
    } else if (record->second.value != value) {
      record->second.value = value;
      record->second.bytes.clear();
      putEntryRecord(record->second.bytes, key, value);
    }
    size += record->second.bytes.size();
    ++record;
  }
  records_.erase(record, records_.end());
  return framed(size, entries.size(), [&](std::string& out) {
    for (const auto& [key, r] : records_) out.append(r.bytes);
  });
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
  RecordReader reader(bytes);
  while (at < bytes.size()) {
    std::size_t next = 0;
    auto record = reader.readAt(at, next);
    if (!record) {
      result.damaged = true;
      at = reader.nextMarker(at + 1);
      continue;
    }
    at = next;
    if (record->isEnd) {
      ended = true;
      if (record->endCount != records || at != bytes.size()) result.damaged = true;
      break;
    }
    if (auto* text = std::get_if<std::string>(&record->value)) text->assign(record->text);
    result.entries.insert_or_assign(std::string(record->key), std::move(record->value));
    ++records;
  }
  result.checkedBytes = reader.checkedBytes();
  if (!ended) result.damaged = true;
  return result;
}

}  // namespace qe
