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

struct LifeToken;

// Identifies a started routine, for StopCoroutine. 0 is "none".
using RoutineId = std::uint64_t;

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

  // Plain data, so that the many short waits cost no allocation. Small, as every routine's
  // frame holds one: the frame walks them.
  struct Wait {
    union {
      double until = 0;                  // GameTime / RealTime
      std::uint64_t fixedStep;           // FixedStep: the fixed step in which the wait began
      std::function<bool()>* predicate;  // Until: owned by the promise while it waits
    };
    int frame = 0;  // frame in which the wait began
    WaitKind kind = WaitKind::None;
  };

  // The scheduler's record of a started routine, at the start of its frame's block. It outlives
  // the frame: a stopped or finished routine's frame is destroyed at once (its locals'
  // destructors run) and its block freed once the scheduler's lists no longer hold it, so that
  // they need not be searched to drop it. It and the frame's first line share a cache line:
  // deciding whether to resume a routine reads its frame's block and nothing else.
  struct Task {
    union {
      const LifeToken* ownerLife = nullptr;  // a started routine's owner's (the scheduler holds it)
      void* parentFrame;                     // a nested routine's: the routine waiting for it
    };
    std::uint64_t id : 56 = 0;      // a start every microsecond runs two thousand years
    std::uint64_t started : 1 = 0;  // in the scheduler: its block is freed by the scheduler's sweep
    std::uint64_t isInvoke : 1 = 0;
    std::uint64_t cancelled : 1 = 0;
    std::uint64_t running : 1 = 0;
    std::uint64_t doomed : 1 = 0;  // waits in the scheduler's doomed list to be freed
    std::uint64_t freed : 1 = 0;   // frame destroyed; the block leaves the lists at the next sweep
  };
  static constexpr std::size_t kTaskBytes = 16;  // keeps the frame at the heap's alignment
  static Task& TaskOf(Handle h) { return *reinterpret_cast<Task*>(static_cast<char*>(h.address()) - kTaskBytes); }
  static Handle RootOf(Task& task) {
    // As void*: the page's coroutine header takes no other pointer.
    return Handle::from_address(static_cast<void*>(reinterpret_cast<char*>(&task) + kTaskBytes));
  }
  // Frees the block of a started routine whose frame has been destroyed.
  static void FreeBlock(Task& task) noexcept;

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
    Handle child{};  // set while this routine waits for a nested one

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
      if (wait.kind == WaitKind::Until) delete wait.predicate;
    }

    // Frames from the block pool, behind their Task: the routines started one after another sit
    // side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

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

static_assert(sizeof(Routine::Task) == Routine::kTaskBytes);

inline void Routine::UntilAwaiter::await_resume() noexcept {
  delete promise.wait.predicate;
  promise.wait = {};
}

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwaiter(child.Release());
}

}  // namespace engine
