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
  predicate = std::make_unique<std::function<bool()>>(std::move(w.predicate));
  return {*this};
}

}  // namespace engine
