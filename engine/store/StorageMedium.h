#pragma once
// Where the settings bytes live. The store only ever reads everything, replaces everything
// in one step, or puts damaged bytes aside, so a medium can be a file, a browser's
// localStorage or memory in a test.

#include <optional>
#include <string>
#include <string_view>

namespace qe {

enum class ReadStatus {
  Ok,        // `bytes` holds everything stored
  Missing,   // nothing was ever stored (a first start)
  Failed,    // something is stored but could not be read
  NotAFile,  // something that holds no settings (a folder, a FIFO, a device) is in the way
  TooLarge   // more than kMaxSettingsBytes are stored; `bytes` holds only the first of them
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  std::string problem;  // for the player, when the status is neither Ok nor Missing
};

class StorageMedium {
 public:
  virtual ~StorageMedium() = default;

  virtual ReadResult readAll() = 0;

  // Replaces the stored bytes as one step: if it fails, or the program dies half-way, the
  // previous bytes are still there. Returns false on failure (lastError() says why).
  virtual bool writeAll(std::string_view bytes) = 0;

  // Keeps a copy of damaged bytes beside the real ones, never over an earlier copy, so a
  // player's data is not lost to the next write. Bytes already kept aside are not kept twice:
  // the earlier copy's place is returned. Returns where they are, or nothing.
  virtual std::optional<std::string> keepDamagedCopy(std::string_view bytes) = 0;

  // Moves what is stored aside as it stands, unread (it is too large to copy), never over an
  // earlier copy. Returns where it went, or nothing.
  virtual std::optional<std::string> moveAside() = 0;

  // Where the settings are, as the player would look for them ("/home/a/.local/...").
  virtual std::string where() const = 0;
  // Why the last write failed, in a few words ("No space left on device").
  virtual std::string lastError() const { return {}; }
};

}  // namespace qe
