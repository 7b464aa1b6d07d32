#pragma once
// Memory for the many small things a scene makes one by one (objects, components, routines):
// blocks of one size class come from big slabs in the order they are asked for, so the objects a
// frame walks in creation order sit side by side instead of wherever the heap had room. A freed
// block goes back to its class's free list for the next one of that size. Under AddressSanitizer
// every block comes from the heap, so that a use after free is still caught.
#include <cstddef>

namespace engine::block_pool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// For std::allocate_shared and the containers.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::block_pool
