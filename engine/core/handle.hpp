#pragma once
// Object lifetime and Handle<T>: a reference to a scene object or component that tests false
// once its target is destroyed, so "if it still exists" is a plain `if (handle)`.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/block_pool.hpp"

namespace engine {

// Shared between an object and every handle to it; outlives the object.
struct LifeToken {
  bool alive = true;
};

// Base of GameObject and Component. A copy gets a life of its own (Instantiate copies objects).
class Object {
 public:
  Object() : life_(NewLife()) {}
  Object(const Object&) : life_(NewLife()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<LifeToken>& life() const { return life_; }

 private:
  static std::shared_ptr<LifeToken> NewLife() {
    return std::allocate_shared<LifeToken>(block_pool::Allocator<LifeToken>());
  }
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  explicit operator bool() const { return ptr_ && life_ && life_->alive; }
  T* get() const { return *this ? ptr_ : nullptr; }
  T* operator->() const {
    assert(*this && "dereferencing a destroyed object");
    return ptr_;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
