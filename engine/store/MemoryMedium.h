#pragma once
// Settings bytes held in memory: for tests of anything that saves settings, and for
// platforms that keep nothing between runs. Writes can be made to fail.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StorageMedium.h"

namespace qe {

class MemoryMedium : public StorageMedium {
 public:
  MemoryMedium() = default;
  explicit MemoryMedium(std::string bytes) : bytes_(std::move(bytes)) {}

  ReadResult readAll() override;
  bool writeAll(std::string_view bytes) override;
  std::optional<std::string> keepDamagedCopy(std::string_view bytes) override;
  std::optional<std::string> moveAside() override;
  std::string where() const override { return "memory"; }
  std::string lastError() const override { return writesFail_ ? "writes fail (test)" : ""; }

  // What is stored now; nothing before the first write.
  const std::optional<std::string>& bytes() const { return bytes_; }
  // Every successful write in order, and every damaged copy kept (moved aside included).
  const std::vector<std::string>& writes() const { return writes_; }
  const std::vector<std::string>& damagedCopies() const { return damagedCopies_; }

  void setWritesFail(bool fail) { writesFail_ = fail; }
  // While set, reading reports Failed (stored bytes that cannot be read, as an I/O error).
  void setReadsFail(bool fail) { readsFail_ = fail; }

 private:
  std::optional<std::string> bytes_;
  std::vector<std::string> writes_;
  std::vector<std::string> damagedCopies_;
  bool writesFail_ = false;
  bool readsFail_ = false;
};

}  // namespace qe
