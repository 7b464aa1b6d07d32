/*
 * Carries out the waits of routines and manages the memory of their frames. Each co_await files in
 * the promise what the routine waits for, measured against the Time clocks or g_fixedStepCount,
 * and the scheduler reads it from there. A nested routine hands control back to the one waiting
 * for it when it ends. Each frame lies in a pool block directly behind its Task, and once a
 * routine is started that block outlives the frame until FreeBlock.
 */
#include "engine/core/routine.hpp"

#include <new>

#include "engine/core/time.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ROUTINE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ROUTINE_ASAN 1
#endif
#endif
#ifdef ENGINE_ROUTINE_ASAN
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {
constexpr double kClockSlack = 1e-9;
Routine::Wait Began(Routine::WaitKind kind, double until = 0) {
  Routine::Wait w;
  w.kind = kind;
  w.until = until;
  w.frame = Time::frameCount;
  return w;
}
}  // namespace

std::uint64_t g_fixedStepCount = 0;

bool GameTimeReached(double time) { return Time::time >= time - kClockSlack; }
bool RealTimeReached(double time) {
  return Time::unscaledTime >= time - kClockSlack;
}  // advanced by the engine after each fixed step

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  // Hand control back to the routine that is waiting for this one, if it has begun waiting.
  const Task& task = TaskOf(self);
  // parentFrame shares its storage with ownerLife, so it may be read only while the task is not
  // started.
  Handle parent = task.started ? Handle{} : Handle::from_address(task.parentFrame);
  // The link is not yet set if the child ends during its first run inside
  // ChildAwaiter::await_suspend. Control then returns there, and its `false` lets the parent go on
  // without suspending.
  if (parent && parent.promise().child == self) {
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle h = child;
  TaskOf(h).parentFrame = parent.address();
  h.resume();  // a nested routine also runs at once up to its first wait
  if (h.done()) return false;
  // The scheduler follows this link down to the innermost routine, whose wait decides when to
  // resume.
  parent.promise().child = h;
  return true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrameWait) {
  wait = Began(WaitKind::NextFrame);
  return {*this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdateWait) {
  wait = Began(WaitKind::FixedStep);
  wait.fixedStep = g_fixedStepCount;
  return {*this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Began(WaitKind::GameTime, Time::time + w.seconds);
  return {*this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Began(WaitKind::RealTime, Time::unscaledTime + w.seconds);
  return {*this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForGameTime w) {
  wait = Began(WaitKind::GameTime, w.time);
  return {*this};
}
Routine::UntilAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = Began(WaitKind::Until);
  // On the heap because Wait is plain data. UntilAwaiter::await_resume deletes it when the wait
  // ends, or the promise's destructor if the routine is destroyed first.
  wait.predicate = new std::function<bool()>(std::move(w.predicate));
  return {*this};
}

void* Routine::promise_type::operator new(std::size_t size) {
  void* block = block_pool::Allocate(kTaskBytes + size);
  new (block) Task;
  return static_cast<char*>(block) + kTaskBytes;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  Task& task = *reinterpret_cast<Task*>(static_cast<char*>(frame) - kTaskBytes);
  // A routine that was never started, such as a nested one, is in none of the scheduler's lists,
  // so its block can go at once.
  if (!task.started) {
    block_pool::Free(&task, kTaskBytes + size);
    return;
  }
  // The scheduler frees the block at its next sweep. The dead frame's first word keeps its size
  // for then; the rest is off limits.
  *static_cast<std::size_t*>(frame) = size;
  ENGINE_POISON(static_cast<char*>(frame) + sizeof(std::size_t), size - sizeof(std::size_t));
}

void Routine::FreeBlock(Task& task) noexcept {
  void* frame = RootOf(task).address();
  // Holds the size only after operator delete has stored it there, so the frame must already be
  // destroyed.
  const std::size_t size = *static_cast<std::size_t*>(frame);
  // Lifts the poison before the pool gets the block back, as its next user will write to this
  // memory.
  ENGINE_UNPOISON(frame, size);
  block_pool::Free(&task, kTaskBytes + size);
}

}  // namespace engine
