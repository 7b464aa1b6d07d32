/*
 * Connects a component to its object and to the current engine. Name and tag are read from the
 * object, enabling goes through the engine's activation refresh, and coroutines run in the
 * engine's scheduler with this component as their owner. Delayed and repeated calls are coroutines
 * too, built by InvokeRoutine.
 */
#include "engine/core/component.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine_scheduler.hpp"

namespace engine {

Component::~Component() {
  if (Engine::HasCurrent() && gameObject_) Engine::Current().Unregister(*this);
}

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The refresh calls OnEnable or OnDisable at once; on an inactive object it calls neither.
  if (gameObject_) Engine::Current().RefreshActivation(*gameObject_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineId Component::StartCoroutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return 0;
  }
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  // StartCoroutine answers a refusal with 0, which is ignored here.
  if (id) Engine::Current().routines().Stop(id);
}

void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

namespace {
// Parameters are taken by value, as they must live in the coroutine across its waits. A delay of 2
// and a rate of 0.5 call fn at about 2, 2.5 and 3 s; a rate of 0 calls it once.
Routine InvokeRoutine(std::function<void()> fn, float delay, float repeatRate) {
  co_await WaitForSeconds(delay);
  fn();
  while (repeatRate > 0) {
    co_await WaitForSeconds(repeatRate);
    fn();
  }
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float delay) { InvokeRepeating(std::move(fn), delay, 0.0f); }

void Component::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  Engine::Current().routines().Start(*this, InvokeRoutine(std::move(fn), delay, repeatRate), true);
}

void Component::CancelInvoke() { Engine::Current().routines().CancelInvokes(*this); }
bool Component::IsInvoking() const { return Engine::Current().routines().HasInvokes(*this); }

}  // namespace engine
