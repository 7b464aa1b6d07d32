/*
 * Keeps the damage hook in a system of the engine, which SetDamage adds on first use and reuses
 * later, replacing the previous hook.
 */
#include "engine/script/script_hooks.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void ScriptHooks::SetDamage(Engine& engine, DamageHook damage) {
  auto* hooks = engine.GetSystem<ScriptHooks>();
  if (!hooks) hooks = engine.AddSystem<ScriptHooks>();
  hooks->damage_ = std::move(damage);
}

const ScriptHooks::DamageHook* ScriptHooks::Damage() {
  if (!Engine::HasCurrent()) return nullptr;
  const auto* hooks = Engine::Current().GetSystem<ScriptHooks>();
  // An empty std::function counts as no hook, so a non-null result can be called.
  return hooks && hooks->damage_ ? &hooks->damage_ : nullptr;
}

}  // namespace engine
