#include "engine/core/routine.hpp"

#include "engine/core/time.hpp"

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
  Handle parent = self.promise().parent;
  if (parent && parent.promise().child == self) {
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle h = child;
  h.promise().parent = parent;
  h.resume();  // a nested routine also runs at once up to its first wait
  if (h.done()) return false;
  parent.promise().child = h;
  return true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrameWait) {
  return {*this, Began(WaitKind::NextFrame)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdateWait) {
  Wait w = Began(WaitKind::FixedStep);
  w.fixedStep = g_fixedStepCount;
  return {*this, w};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  return {*this, Began(WaitKind::GameTime, Time::time + w.seconds)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {*this, Began(WaitKind::RealTime, Time::unscaledTime + w.seconds)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForGameTime w) {
  return {*this, Began(WaitKind::GameTime, w.time)};
}
Routine::UntilAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return {*this, Began(WaitKind::Until), std::move(w.predicate)};
}

}  // namespace engine
