/*
 * Carries settings between an in-memory map and a storage medium. Construction reads and decodes
 * what is stored; the getters then look only at the map, and the setters mark it changed until
 * flush() or flushChanges() sends all of it through save(). Saving keeps a fixed order: bytes
 * unreadable at load are read again, damaged ones are put aside, and only then is the medium
 * overwritten. Problems pass through tell(), which queues them until a reporter is set.
 */
#include "engine/store/SettingsStore.h"

#include <atomic>
#include <utility>

#include "engine/store/FileMedium.h"

namespace qe {

std::uint64_t SettingsStore::nextVersion() {
  // One counter serves every store in the process, atomic so that stores on different threads
  // cannot draw the same number.
  static std::atomic<std::uint64_t> versions{0};
  return ++versions;
}

SettingsStore::SettingsStore(const std::filesystem::path& file)
    : SettingsStore(std::make_unique<FileMedium>(file)) {}

SettingsStore::SettingsStore(std::unique_ptr<StorageMedium> medium) : medium_(std::move(medium)) {
  load();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::load() {
  if (!medium_) return;
  ReadResult read = medium_->readAll();
  switch (read.status) {
    case ReadStatus::Missing:
      return;
    case ReadStatus::Failed:
    case ReadStatus::NotAFile:
      report_.readFailed = true;
      unreadBytes_ = true;
      // Saving cannot work until it is dealt with, and this message says so: a failing save
      // has nothing to add.
      saveFailing_ = true;
      tell(read.problem + ". It is left as it is; the game starts without the saved settings " +
           "and saves nothing until it can be read.");
      return;
    case ReadStatus::Ok:
    case ReadStatus::TooLarge:
      break;
  }
  DecodedSettings decoded = decodeSettings(read.bytes);
  entries_ = std::move(decoded.entries);
  version_ = nextVersion();
  report_.entriesRecovered = entries_.size();
  report_.damaged = decoded.damaged || read.status == ReadStatus::TooLarge;
  if (!report_.damaged) return;
  if (read.status == ReadStatus::TooLarge) {
    // Only the first part of the stored bytes was read, so a copy of it would lose the rest; the
    // whole has to be moved instead.
    moveAsidePending_ = true;
  } else {
    damagedBytes_ = std::move(read.bytes);
    damagedCopyPending_ = true;
  }
  putDamagedBytesAside();  // if this fails, the first flush tries again before writing
  std::string message = read.status == ReadStatus::TooLarge
                            ? read.problem
                            : "The settings file " + medium_->where() + " was damaged";
  message += ": " + std::to_string(report_.entriesRecovered) +
             (report_.entriesRecovered == 1 ? " entry was" : " entries were") +
             " recovered, the rest start anew.";
  message += report_.damagedCopy.empty()
                 ? " It will be kept aside before anything is saved over it."
                 : " It is kept as " + report_.damagedCopy + ".";
  tell(std::move(message));
}

// Each pending flag is cleared only once its step has succeeded, so a failed call can simply be
// repeated. With nothing pending it returns true.
bool SettingsStore::putDamagedBytesAside() {
  if (!medium_) return false;
  if (damagedCopyPending_) {
    auto where = medium_->keepDamagedCopy(damagedBytes_);
    if (!where) return false;
    report_.damagedCopy = std::move(*where);
    damagedCopyPending_ = false;
    damagedBytes_.clear();
    damagedBytes_.shrink_to_fit();
  }
  if (moveAsidePending_) {
    auto where = medium_->moveAside();
    if (!where) return false;
    report_.damagedCopy = std::move(*where);
    moveAsidePending_ = false;
  }
  return true;
}

// The player's settings may still be in bytes that failed to read at load (a passing I/O
// error): a flush must not replace them with entries made without them.
bool SettingsStore::rereadUnreadBytes(std::string& why) {
  if (!unreadBytes_) return true;
  ReadResult read = medium_->readAll();
  switch (read.status) {
    case ReadStatus::Failed:
    case ReadStatus::NotAFile:
      why = read.problem;
      return false;
    case ReadStatus::Ok:
      // These bytes are put aside even if they are sound: they are not decoded or merged here, and
      // the coming write replaces them with entries made without them.
      damagedBytes_ = std::move(read.bytes);
      damagedCopyPending_ = true;
      break;
    case ReadStatus::TooLarge:
      moveAsidePending_ = true;
      break;
    case ReadStatus::Missing:
      break;
  }
  unreadBytes_ = false;
  return true;
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
  // The map's transparent std::less<> compares the string_view directly, so a lookup builds no
  // std::string.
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

// Variants of different types compare unequal, so setting false over a stored int 0 counts as a
// change and replaces the type too.
void SettingsStore::set(std::string_view key, SettingValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
    version_ = nextVersion();
  } else if (it->second != value) {
    it->second = std::move(value);
    version_ = nextVersion();
  } else if (!unsaved_) {
    return;  // the same value again: nothing to write
  }
  // An unchanged value also gets here while unsaved_ is set: after a failed flush it makes
  // flushChanges() try again, yet version_ stays, as no entry differs.
  changed_ = true;
  unsaved_ = true;
}

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

bool SettingsStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool SettingsStore::save(std::string& why) {
  if (!medium_) {
    why = "there is nowhere to keep them";
    return false;
  }
  if (!rereadUnreadBytes(why)) return false;
  if (!putDamagedBytesAside()) {
    why = medium_->lastError();
    return false;
  }
  const std::string bytes = encoder_.encode(entries_);
  // Checked before writing, so the stored bytes stay untouched when the new ones are too many.
  // Exactly 4 << 20 = 4194304 bytes still pass.
  if (bytes.size() > kMaxSettingsBytes) {
    // The next start would take such a file for damage.
    why = "they have grown larger than a settings file may be";
    return false;
  }
  if (!medium_->writeAll(bytes)) {
    why = medium_->lastError();
    return false;
  }
  return true;
}

bool SettingsStore::flush() {
  // Cleared before the outcome is known: after a failure flushChanges() waits for the next set
  // instead of writing again every frame, while unsaved_ remembers that work is left.
  changed_ = false;
  std::string why;
  if (save(why)) {
    unsaved_ = false;
    saveFailing_ = false;
    return true;
  }
  unsaved_ = true;
  if (!saveFailing_) {
    saveFailing_ = true;
    tell("Could not save the settings" +
         (medium_ ? " to " + medium_->where() : std::string()) + (why.empty() ? "" : ": " + why) +
         ". This session's progress is kept while the game runs, and saving is tried again " +
         "at every change.");
  }
  return false;
}

bool SettingsStore::flushChanges() {
  if (changed_) flush();
  // Reads the flag rather than flush()'s result, so a failure from an earlier frame still gives
  // false when no new attempt was made.
  return !unsaved_;
}

void SettingsStore::setProblemReporter(ProblemReporter reporter) {
  reporter_ = std::move(reporter);
  if (!reporter_) return;
  // The queue is emptied before the first call, so each message is handed over once and a reporter
  // that causes another tell() cannot disturb the loop.
  std::vector<std::string> untold = std::exchange(untold_, {});
  for (const std::string& message : untold) reporter_(message);
}

void SettingsStore::tell(std::string message) {
  if (reporter_) {
    reporter_(message);
  } else {
    // Messages from load() always land here, since it runs in the constructor before any reporter
    // can be set.
    untold_.push_back(std::move(message));
  }
}

}  // namespace qe
