#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink() {
//     co_await WaitForSeconds(2);          // game time: does not elapse while timeScale is 0
//     co_await WaitForSecondsRealtime(1);  // real time
//     co_await WaitForGameTime(t);         // until the game clock reads t
//     co_await NextFrame();
//     co_await Other();                    // runs a nested routine to its end
//   }
//   StartCoroutine(Blink());               // on a Component: runs at once up to the first wait
//
// A routine belongs to the component that started it and is destroyed (its locals' destructors
// run) when that component's object is deactivated or destroyed. No wait ends in the frame (or
// fixed step) in which it began.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/block_pool.hpp"
#include "engine/core/coroutine.hpp"

namespace engine {

struct NextFrameWait {};
struct WaitForFixedUpdateWait {};
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
// Until the game clock reads `time`: a wake time kept from earlier (WaitForSeconds(s) begun now
// ends at Time::time + s).
struct WaitForGameTime {
  explicit WaitForGameTime(double t) : time(t) {}
  double time;
};
// Whether the game clock has reached `time`, as a wait until then sees it (the clock adds up
// frames, so a hair's breadth short counts).
bool GameTimeReached(double time);
bool RealTimeReached(double time);  // the same for real time
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
inline NextFrameWait NextFrame() { return {}; }
inline WaitForFixedUpdateWait WaitForFixedUpdate() { return {}; }

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind : std::uint8_t { None, NextFrame, GameTime, RealTime, FixedStep, Until };

  // Plain data, so that the many short waits cost no allocation; WaitUntil's predicate is kept
  // in the promise beside it. Small, as every routine's frame holds one: the frame walks them.
  struct Wait {
    double until = 0;             // GameTime / RealTime
    std::uint64_t fixedStep = 0;  // fixed step in which the wait began
    int frame = 0;                // frame in which the wait began
    WaitKind kind = WaitKind::None;
  };

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };

  // The wait is filed in the promise as the co_await begins (await_transform), so that the
  // awaiter kept in the routine's frame is one pointer.
  struct WaitAwaiter {
    promise_type& promise;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle) noexcept {}
    void await_resume() noexcept { promise.wait = {}; }
  };

  struct UntilAwaiter {
    promise_type& promise;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle) noexcept {}
    void await_resume() noexcept;
  };

  // Owns the nested routine's frame until the waiting routine goes on.
  struct ChildAwaiter {
    Handle child;
    explicit ChildAwaiter(Handle h) : child(h) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
    bool await_ready() noexcept { return !child; }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Wait wait;
    std::unique_ptr<std::function<bool()>> predicate;  // while waiting with WaitUntil
    Handle parent{};
    Handle child{};  // set while this routine waits for a nested one

    // Frames from the block pool: the routines started one after another sit side by side.
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { block_pool::Free(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }

    WaitAwaiter await_transform(NextFrameWait);
    WaitAwaiter await_transform(WaitForFixedUpdateWait);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitForGameTime w);
    UntilAwaiter await_transform(WaitUntil w);
    ChildAwaiter await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

inline void Routine::UntilAwaiter::await_resume() noexcept {
  promise.wait = {};
  promise.predicate = nullptr;
}

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwaiter(child.Release());
}

// Identifies a started routine, for StopCoroutine. 0 is "none".
using RoutineId = std::uint64_t;

}  // namespace engine
