#pragma once
// Settings bytes in one file. A write goes to a temporary file of its own in the same folder
// ("<name>.tmp-XXXXXX", created new: never through a link, never over an existing file), is
// synced to disk, renamed over the file and the folder is synced, so a crash at any moment
// leaves either the old file or the new one. Temporary files left by a crash are removed at
// the first write. The folder is created when missing.
//
// Reading never blocks and never takes more than kMaxSettingsBytes: anything but a regular
// file in the file's place (a folder, a FIFO, a device) is reported, not read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StorageMedium.h"

namespace qe {

class FileMedium : public StorageMedium {
 public:
  explicit FileMedium(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  // Temporary files of this medium in its folder now (left by a crash, or planted there).
  std::vector<std::filesystem::path> temporaryFiles() const;

  ReadResult readAll() override;
  bool writeAll(std::string_view bytes) override;
  // Writes "<name>.damaged-YYYYMMDD-HHMMSS" (UTC; "-2", "-3", ... when taken) beside the file,
  // unless such a file already holds the same bytes.
  std::optional<std::string> keepDamagedCopy(std::string_view bytes) override;
  // Renames the file to a name of the same form.
  std::optional<std::string> moveAside() override;
  std::string where() const override { return path_.string(); }
  std::string lastError() const override { return lastError_; }

 protected:
  // Writes all of `bytes` to the open file `fd`; false on an error. A test overrides it to
  // fail half-way through.
  virtual bool writeBytes(int fd, std::string_view bytes);

 private:
  bool makeFolder();
  bool syncFolder() const;
  void removeStaleTemporaryFiles();
  std::optional<std::string> earlierCopyOf(std::string_view bytes) const;
  bool fail(const std::string& what);  // records what failed with errno's reason; false

  std::filesystem::path path_;
  std::string lastError_;
  bool staleFilesRemoved_ = false;
};

}  // namespace qe
