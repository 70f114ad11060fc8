#pragma once
// Settings bytes in one file. A write goes to "<name>.tmp" in the same folder, is synced to
// disk, renamed over the file and the folder is synced, so a crash at any moment leaves
// either the old file or the new one. The folder is created when missing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StorageMedium.h"

namespace qe {

class FileMedium : public StorageMedium {
 public:
  explicit FileMedium(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path temporaryPath() const;

  ReadResult readAll() override;
  bool writeAll(std::string_view bytes) override;
  // Writes "<name>.damaged-YYYYMMDD-HHMMSS" (UTC; "-2", "-3", ... when taken) beside the file.
  std::optional<std::string> keepDamagedCopy(std::string_view bytes) override;

 protected:
  // Writes all of `bytes` to the open file `fd`; false on an error. A test overrides it to
  // fail half-way through.
  virtual bool writeBytes(int fd, std::string_view bytes);

 private:
  bool makeFolder() const;
  bool syncFolder() const;

  std::filesystem::path path_;
};

}  // namespace qe
