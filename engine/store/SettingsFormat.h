#pragma once
// The bytes of a settings file.
//
//   header   "QSET", format version (u32)
//   record   marker EC 5A, payload length (u32), payload, CRC-32 of length and payload (u32)
//   payload  type 'B' | 'I' | 'S', key length (u32), key bytes, then the value:
//            'B' one byte 0 or 1, 'I' an int (u32 two's complement), 'S' length (u32), bytes
//   end      a last record of type 'E' whose payload is the number of entries (u32)
//
// Integers are little-endian. Keys and strings are length-prefixed, so they keep every byte
// value, 0 included. Each record checks itself, so a flipped byte costs one entry: the reader
// skips to the next marker that starts a sound record. A missing end record or a wrong count
// shows a truncated file. The checksum is zlib's CRC-32.
//
// Reading takes time in proportion to the file's size, whatever the bytes: checksums of long
// candidate records that fail may together cover the file only a few times over, so a file
// crafted with a marker every few bytes, each claiming the rest of the file, cannot make it
// quadratic. Short candidates (up to 64 bytes, as nearly every real record is) are always
// checked.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace qe {

static_assert(sizeof(int) == 4, "settings integers are 32 bits");

using SettingValue = std::variant<bool, int, std::string>;
using SettingEntries = std::map<std::string, SettingValue, std::less<>>;

inline constexpr std::uint32_t kSettingsFormatVersion = 1;

// No real settings file comes near this (a full game's settings take a few KiB); anything
// larger is damage and is not read whole.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{4} << 20;

std::string encodeSettings(const SettingEntries& entries);

// Encodes settings byte for byte as encodeSettings does, keeping each entry's record from the
// last time: a store flushed after every enciphered write (a start writes eight in a row)
// builds and checksums again only the records of entries that changed or came since.
class SettingsEncoder {
 public:
  std::string encode(const SettingEntries& entries);

 private:
  struct Record {
    SettingValue value;  // what the bytes hold
    std::string bytes;   // the whole record: marker, length, payload, checksum
  };
  std::map<std::string, Record, std::less<>> records_;  // by key, as the entries are
};

struct DecodedSettings {
  SettingEntries entries;  // every record that could be read back
  bool damaged = false;    // some bytes were not a sound part of a complete file
  std::size_t checkedBytes = 0;  // bytes run through the checksum, to show the reading linear
};

DecodedSettings decodeSettings(std::string_view bytes);

}  // namespace qe
