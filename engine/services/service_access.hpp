#pragma once
// How the static facades of the services reach their state: the system of that type on the
// current program run, installed on first use. Without a run (a stray call from a unit test that
// made no Engine) a process-wide stand-in answers, so a facade never dereferences nothing.
#include "engine/core/engine.hpp"

namespace engine::detail {

template <class System>
System& CurrentSystem() {
  if (!Engine::HasCurrent()) {
    static System orphan;
    return orphan;
  }
  Engine& engine = Engine::Current();
  if (auto* system = engine.GetSystem<System>()) return *system;
  return System::Install(engine);
}

}  // namespace engine::detail
