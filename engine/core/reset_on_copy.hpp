#pragma once
// Run-time state that a copy of its component does not inherit: Instantiate copies a component's
// settings field by field, and the copy starts as a newly added component would (not playing, not
// mid-tween, not yet registered with the physics world).
namespace engine {

template <class T>
class ResetOnCopy {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) { return *this; }

  T& operator*() { return state_; }
  const T& operator*() const { return state_; }
  T* operator->() { return &state_; }
  const T* operator->() const { return &state_; }

 private:
  T state_{};
};

}  // namespace engine
