#pragma once
// Memory for nodes (with their shared counts): a scene builds some 1 500 of them at once and
// frees them all again when it goes, and every test and replayed level builds a scene afresh.
// Blocks of a few sizes are kept on free lists and handed out again, so building and tearing
// down a scene costs no trip through the general allocator once one scene has been built.
// Actions (with their shared counts) come from the same lists: every swipe starts dozens.
// Under AddressSanitizer every block comes from and goes to the general allocator, so a use
// after free is still caught. One thread, like the rest of the engine.

#include <cstddef>
#include <new>
#include <utility>

namespace qe::nodememory {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes);

// An allocator for std::allocate_shared drawing on these lists. `Builder` constructs the
// objects: a class whose subclasses' protected constructors only it may call (each names it a
// friend) has a static `constructInPlace(U* place, Args&&...)`, and names this a friend.
template <class T, class Builder>
struct Allocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U, Builder>&) {}  // NOLINT: rebinding converts implicitly
  template <class U>
  struct rebind {
    using other = Allocator<U, Builder>;
  };
  T* allocate(std::size_t n) { return static_cast<T*>(nodememory::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { nodememory::release(p, n * sizeof(T)); }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    Builder::constructInPlace(p, std::forward<Args>(args)...);
  }
  template <class U>
  void destroy(U* p) { p->~U(); }
  template <class U>
  bool operator==(const Allocator<U, Builder>&) const { return true; }
};

}  // namespace qe::nodememory
