#pragma once
// The game's persistent settings: bool, int and string entries kept in memory and written
// to their medium (a file by default) by an explicit flush, or by flushChanges() at the end
// of every frame.
//
// Keys and strings are kept byte for byte, any byte value included. A missing entry, or one
// stored with another type, reads as the default given. Loading never fails: whatever a
// damaged file still holds is kept, the rest reads as missing, and the damaged bytes are put
// aside before anything overwrites them (once per distinct damage). Stored bytes that could
// not be read at all, or something that is not a settings file in their place, are never
// overwritten unseen: each flush looks at them again first, puts them aside once they can be
// read, and writes nothing while they cannot.
//
// Whatever goes wrong is told to the problem reporter in a sentence the player can act on:
// each problem found at load once, and a failing save once until a save works again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsFormat.h"
#include "engine/store/StorageMedium.h"

namespace qe {

struct LoadReport {
  std::size_t entriesRecovered = 0;
  bool damaged = false;     // the stored bytes were not a complete, sound settings file
  bool readFailed = false;  // something was stored but could not be read at all
  std::string damagedCopy;  // where the damaged bytes were kept; empty until they are
};

class SettingsStore {
 public:
  using ProblemReporter = std::function<void(const std::string& message)>;

  // Settings in the file at `file` (see defaultSettingsPath()).
  explicit SettingsStore(const std::filesystem::path& file);
  // Settings on any medium; used by other platforms and by tests. With no medium the store
  // keeps entries in memory only and every flush reports false.
  explicit SettingsStore(std::unique_ptr<StorageMedium> medium);
  ~SettingsStore();

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool getBool(std::string_view key, bool def = false) const;
  int getInt(std::string_view key, int def = 0) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  bool has(std::string_view key) const;
  // A number no other state of any store in the process has had, new whenever an entry changes:
  // what was read from a store at one version still holds while it stays at that version.
  std::uint64_t version() const { return version_; }
  // Every entry as it is now (stored names and values, enciphered ones included).
  const SettingEntries& entries() const { return entries_; }

  // Writes every entry to the medium in one step. On failure returns false; the entries in
  // memory stay as they are and the next flush tries again.
  bool flush();
  // Flushes if an entry changed since the last flush (or a set came after a failed one);
  // true when nothing is left unsaved. One call at the end of a frame saves all of its
  // changes in one write.
  bool flushChanges();
  // An entry changed, or a flush failed, and nothing has been saved since.
  bool hasUnsavedChanges() const { return unsaved_; }

  // Where problems go; the ones found before it is set (at load) are handed over at once.
  void setProblemReporter(ProblemReporter reporter);

  const LoadReport& loadReport() const { return report_; }

 private:
  void load();
  void set(std::string_view key, SettingValue value);
  bool save(std::string& why);
  bool putDamagedBytesAside();
  bool rereadUnreadBytes(std::string& why);
  void tell(std::string message);

  std::unique_ptr<StorageMedium> medium_;
  static std::uint64_t nextVersion();
  SettingEntries entries_;
  std::uint64_t version_ = nextVersion();
  SettingsEncoder encoder_;  // the records of the last save, kept for the next
  LoadReport report_;
  // Damaged bytes not yet put aside; while set, no flush may overwrite them.
  std::string damagedBytes_;
  bool damagedCopyPending_ = false;
  // What is stored is too large to copy and must be moved aside before a flush.
  bool moveAsidePending_ = false;
  // The stored bytes could not be read at load and have not been read since.
  bool unreadBytes_ = false;
  bool changed_ = false;      // an entry changed since the last flush
  bool unsaved_ = false;      // something in memory is not on the medium yet
  bool saveFailing_ = false;  // the last save failed and the player has been told
  ProblemReporter reporter_;
  std::vector<std::string> untold_;
};

}  // namespace qe
