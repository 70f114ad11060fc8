#pragma once
// Where the settings bytes live. The store only ever reads everything, replaces everything
// in one step, or puts damaged bytes aside, so a medium can be a file, a browser's
// localStorage or memory in a test.

#include <optional>
#include <string>
#include <string_view>

namespace qe {

enum class ReadStatus {
  Ok,       // `bytes` holds everything stored
  Missing,  // nothing was ever stored (a first start)
  Failed    // something is stored but could not be read
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
};

class StorageMedium {
 public:
  virtual ~StorageMedium() = default;

  virtual ReadResult readAll() = 0;

  // Replaces the stored bytes as one step: if it fails, or the program dies half-way, the
  // previous bytes are still there. Returns false on failure.
  virtual bool writeAll(std::string_view bytes) = 0;

  // Keeps a copy of damaged bytes beside the real ones, never over an earlier copy, so a
  // player's data is not lost to the next write. Returns where it was kept, or nothing.
  virtual std::optional<std::string> keepDamagedCopy(std::string_view bytes) = 0;
};

}  // namespace qe
