#include "engine/store/SettingsStore.h"

#include <utility>

#include "engine/store/FileMedium.h"

namespace qe {

SettingsStore::SettingsStore(const std::filesystem::path& file)
    : SettingsStore(std::make_unique<FileMedium>(file)) {}

SettingsStore::SettingsStore(std::unique_ptr<StorageMedium> medium) : medium_(std::move(medium)) {
  load();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::load() {
  if (!medium_) return;
  ReadResult read = medium_->readAll();
  if (read.status == ReadStatus::Missing) return;
  if (read.status == ReadStatus::Failed) {
    report_.readFailed = true;
    unreadBytes_ = true;
    return;
  }
  DecodedSettings decoded = decodeSettings(read.bytes);
  entries_ = std::move(decoded.entries);
  report_.entriesRecovered = entries_.size();
  report_.damaged = decoded.damaged;
  if (decoded.damaged) {
    damagedBytes_ = std::move(read.bytes);
    damagedCopyPending_ = true;
    keepDamagedBytes();  // if this fails, the first flush tries again before writing
  }
}

bool SettingsStore::keepDamagedBytes() {
  if (!damagedCopyPending_) return true;
  if (!medium_) return false;
  auto where = medium_->keepDamagedCopy(damagedBytes_);
  if (!where) return false;
  report_.damagedCopy = std::move(*where);
  damagedCopyPending_ = false;
  damagedBytes_.clear();
  damagedBytes_.shrink_to_fit();
  return true;
}

// The player's settings may still be in bytes that failed to read at load (a passing I/O
// error): a flush must not replace them with entries made without them.
bool SettingsStore::rereadUnreadBytes() {
  if (!unreadBytes_) return true;
  ReadResult read = medium_->readAll();
  if (read.status == ReadStatus::Failed) return false;
  unreadBytes_ = false;
  if (read.status == ReadStatus::Ok) {
    damagedBytes_ = std::move(read.bytes);
    damagedCopyPending_ = true;
  }
  return true;
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const bool* v = std::get_if<bool>(&it->second);
  return v ? *v : def;
}

int SettingsStore::getInt(std::string_view key, int def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void SettingsStore::set(std::string_view key, SettingValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

bool SettingsStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool SettingsStore::flush() {
  if (!medium_ || !rereadUnreadBytes() || !keepDamagedBytes()) return false;
  return medium_->writeAll(encodeSettings(entries_));
}

}  // namespace qe
