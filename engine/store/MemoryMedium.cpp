/*
 * Keeps the stored bytes in an optional, so nothing stored and an empty string stay distinct, and
 * logs each successful write. Both ways of putting bytes aside share one list, where a copy's
 * index plus one makes its name.
 */
#include "engine/store/MemoryMedium.h"

namespace qe {

ReadResult MemoryMedium::readAll() {
  if (readsFail_) return {ReadStatus::Failed, {}};
  if (!bytes_) return {ReadStatus::Missing, {}};
  return {ReadStatus::Ok, *bytes_};
}

bool MemoryMedium::writeAll(std::string_view bytes) {
  if (writesFail_) return false;
  bytes_ = std::string(bytes);
  writes_.push_back(*bytes_);
  return true;
}

std::optional<std::string> MemoryMedium::keepDamagedCopy(std::string_view bytes) {
  if (writesFail_) return std::nullopt;
  // Keeping the same bytes twice returns "memory:damaged-1" both times and leaves one element.
  for (std::size_t k = 0; k < damagedCopies_.size(); ++k) {
    if (damagedCopies_[k] == bytes) return "memory:damaged-" + std::to_string(k + 1);
  }
  damagedCopies_.emplace_back(bytes);
  return "memory:damaged-" + std::to_string(damagedCopies_.size());
}

std::optional<std::string> MemoryMedium::moveAside() {
  if (writesFail_ || !bytes_) return std::nullopt;
  damagedCopies_.push_back(std::move(*bytes_));
  // A moved-from optional still holds a value, so without the reset readAll() would answer Ok
  // instead of Missing.
  bytes_.reset();
  return "memory:damaged-" + std::to_string(damagedCopies_.size());
}

}  // namespace qe
