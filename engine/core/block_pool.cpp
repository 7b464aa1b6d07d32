/*
 * Serves small blocks by size class: first from the class's free list, then from the rest of its
 * newest slab, then from a new slab. Free must get the same size as Allocate did, since the size
 * alone picks the class or the heap. One mutex guards all classes.
 */
#include "engine/core/block_pool.hpp"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_POOL_OFF 1
#endif
#endif

namespace engine::block_pool {
namespace {

constexpr std::size_t kGrain = 16;      // size classes of 16 bytes
constexpr std::size_t kLargest = 1024;  // bigger blocks come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

// Written into the freed block itself, so the list needs no memory of its own.
struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the rest of the newest slab
  char* end = nullptr;
};

struct Pools {
  std::mutex mutex;
  SizeClass classes[kLargest / kGrain];
  std::vector<void*> slabs;  // kept for the run: blocks are reused, never returned
};

Pools& ThePools() {
  static Pools* pools = new Pools;  // never destroyed: objects may be freed during static teardown
  return *pools;
}

bool Pooled(std::size_t size) {
#ifdef ENGINE_BLOCK_POOL_OFF
  (void)size;
  return false;
#else
  return size > 0 && size <= kLargest;
#endif
}

}  // namespace

void* Allocate(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  // Rounds up to a whole class: 40 bytes become 48, index 2; 1 becomes 16, index 0; 1024 stays,
  // index 63.
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  SizeClass& c = pools.classes[rounded / kGrain - 1];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    return block;
  }
  // A remainder too small for one block is given up: a 64 KiB slab yields 1365 blocks of 48 bytes
  // and leaves 16 bytes.
  if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < rounded) {
    const std::size_t bytes = rounded * 16 > kSlabBytes ? rounded * 16 : kSlabBytes;
    c.next = static_cast<char*>(::operator new(bytes));
    c.end = c.next + bytes;
    pools.slabs.push_back(c.next);
  }
  void* block = c.next;
  c.next += rounded;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block);
    return;
  }
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  SizeClass& c = pools.classes[rounded / kGrain - 1];
  c.free = new (block) FreeBlock{c.free};
}

}  // namespace engine::block_pool
