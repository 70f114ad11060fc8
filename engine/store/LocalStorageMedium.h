#pragma once
// Settings bytes in a browser's localStorage (or any store of text values by key): the same
// bytes the desktop keeps in its settings file, as base64 text under one key, so the store
// recovers a damaged entry exactly as it recovers a damaged file. Damaged copies go under
// "<key>.damaged-YYYYMMDD-HHMMSS" ("-2", "-3", ... when taken).
//
// localStorage refuses writes when it is full or turned off (private browsing): the first
// refusal is reported once, and the game goes on with its settings in memory.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StorageMedium.h"

namespace qe {

// Text values by key, as localStorage keeps them.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // Missing when the key is absent; Failed when the storage cannot be read at all.
  virtual ReadResult get(const std::string& key) = 0;
  virtual bool set(const std::string& key, const std::string& value) = 0;  // false: refused
  virtual bool has(const std::string& key) = 0;
};

class LocalStorageMedium : public StorageMedium {
 public:
  static constexpr char kRefusedMessage[] =
      "Progress cannot be saved: this browser's storage is full or turned off.";

  // `storage` must outlive the medium. `reportRefusal` hears kRefusedMessage at the first
  // refused write; `clock` (seconds since 1970) names damaged copies.
  LocalStorageMedium(KeyValueStorage& storage, std::string key,
                     std::function<void(const std::string&)> reportRefusal = {},
                     std::function<std::time_t()> clock = {});

  ReadResult readAll() override;
  bool writeAll(std::string_view bytes) override;
  // The same damaged bytes are kept once: "<key>.damaged-last" names the latest copy and what
  // it holds.
  std::optional<std::string> keepDamagedCopy(std::string_view bytes) override;
  // Settings larger than any real ones: the stored text goes under a damaged name as it is,
  // and the key is emptied (read as nothing stored).
  std::optional<std::string> moveAside() override;
  std::string where() const override { return "this browser's storage (\"" + key_ + "\")"; }
  std::string lastError() const override;

  // Standard base64 with padding. decode() is nothing for text that is not base64.
  static std::string encode(std::string_view bytes);
  static std::optional<std::string> decode(std::string_view text);

 private:
  void refused();
  std::optional<std::string> freeDamagedName();

  KeyValueStorage& storage_;
  std::string key_;
  std::function<void(const std::string&)> reportRefusal_;
  std::function<std::time_t()> clock_;
  bool refusalReported_ = false;
};

}  // namespace qe
