#include "engine/NodeMemory.h"

#include <array>
#include <new>

namespace qe::nodememory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 32;     // block sizes are multiples of this
constexpr std::size_t kMaxPooled = 1024;  // larger nodes go to the general allocator
constexpr std::size_t kBlocksPerSlab = 32;
static_assert(kGranule % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

struct FreeBlock {
  FreeBlock* next;
};

// One free list per size class; slabs are never given back (the next scene needs them again).
std::array<FreeBlock*, kMaxPooled / kGranule> freeLists{};

std::size_t classOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

}  // namespace

void* allocate(std::size_t bytes) {
  if (!kPooled || bytes == 0 || bytes > kMaxPooled) return ::operator new(bytes);
  const std::size_t c = classOf(bytes);
  FreeBlock*& head = freeLists[c];
  if (!head) {
    const std::size_t blockBytes = (c + 1) * kGranule;
    auto* slab = static_cast<unsigned char*>(::operator new(blockBytes * kBlocksPerSlab));
    for (std::size_t i = kBlocksPerSlab; i-- > 0;) {
      auto* block = ::new (slab + i * blockBytes) FreeBlock{head};
      head = block;
    }
  }
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void release(void* block, std::size_t bytes) {
  if (!block) return;
  if (!kPooled || bytes == 0 || bytes > kMaxPooled) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = freeLists[classOf(bytes)];
  head = ::new (block) FreeBlock{head};
}

}  // namespace qe::nodememory
