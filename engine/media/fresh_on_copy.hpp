#pragma once
// Run-time state that a copy of its component does not inherit: Instantiate copies a component's
// settings, and the copy starts as a newly added component would (not playing, not mid-tween).
namespace engine {

template <class T>
class FreshOnCopy {
 public:
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }

  T* operator->() { return &state_; }
  const T* operator->() const { return &state_; }

 private:
  T state_{};
};

}  // namespace engine
