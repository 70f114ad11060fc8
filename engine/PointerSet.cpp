#include "engine/PointerSet.h"

#include <utility>

namespace qe {

std::size_t PointerSet::home(const void* p) const {
  // Heap addresses differ mostly in their middle bits: mix them all into the low ones.
  auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return static_cast<std::size_t>(h) & (slots_.size() - 1);
}

std::size_t PointerSet::slotOf(const void* p) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = home(p);
  while (slots_[i] != nullptr && slots_[i] != p) i = (i + 1) & mask;
  return i;
}

bool PointerSet::contains(const void* p) const {
  if (p == nullptr) return holdsNull_;
  return size_ != 0 && slots_[slotOf(p)] == p;
}

bool PointerSet::insert(const void* p) {
  if (p == nullptr) return !std::exchange(holdsNull_, true);
  // At most half full, so every run of used slots ends soon.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const std::size_t i = slotOf(p);
  if (slots_[i] == p) return false;
  slots_[i] = p;
  ++size_;
  return true;
}

bool PointerSet::erase(const void* p) {
  if (p == nullptr) return std::exchange(holdsNull_, false);
  if (size_ == 0) return false;
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = slotOf(p);
  if (slots_[hole] != p) return false;
  slots_[hole] = nullptr;
  --size_;
  // Close the gap: a later pointer of the run moves into the hole unless its home lies
  // (cyclically) after the hole, where a search for it would never pass the hole.
  for (std::size_t j = (hole + 1) & mask; slots_[j] != nullptr; j = (j + 1) & mask) {
    const std::size_t h = home(slots_[j]);
    const bool reachesHole = hole <= j ? (h <= hole || h > j) : (h <= hole && h > j);
    if (!reachesHole) continue;
    slots_[hole] = slots_[j];
    slots_[j] = nullptr;
    hole = j;
  }
  return true;
}

void PointerSet::grow() {
  std::vector<const void*> old(slots_.empty() ? firstSlots_ : slots_.size() * 2, nullptr);
  old.swap(slots_);
  size_ = 0;
  for (const void* p : old) {
    if (p != nullptr) insert(p);
  }
}

}  // namespace qe
