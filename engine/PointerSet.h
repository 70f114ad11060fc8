#pragma once
// A set of pointers in one flat table (open addressing, linear probing). Inserting and erasing
// allocate nothing once the table has grown to the number of pointers held at a time, which
// matters where every node of a scene going away is added and removed again (the scheduler's
// paused targets).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qe {

class PointerSet {
 public:
  // A scene of a few thousand nodes fits in the first table of the default size: leaving it
  // pauses every one. A set that holds a few pointers starts smaller (`firstSlots`, a power of
  // two), so making it costs no large table.
  static constexpr std::size_t kSceneSlots = 4096;
  explicit PointerSet(std::size_t firstSlots = kSceneSlots) : firstSlots_(firstSlots) {}

  // False when `p` was already there.
  bool insert(const void* p);
  // False when `p` was not there.
  bool erase(const void* p);
  bool contains(const void* p) const;
  bool empty() const { return size() == 0; }
  std::size_t size() const { return size_ + (holdsNull_ ? 1 : 0); }

 private:
  std::size_t slotOf(const void* p) const;  // where `p` is, or the empty slot ending its run
  std::size_t home(const void* p) const;
  void grow();

  std::vector<const void*> slots_;  // a power of two in size, or empty; null marks a free slot
  std::size_t firstSlots_;
  std::size_t size_ = 0;            // pointers in slots_
  bool holdsNull_ = false;          // null cannot go in a slot
};

}  // namespace qe
