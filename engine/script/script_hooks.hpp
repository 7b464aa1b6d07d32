#pragma once
// Where the game plugs into the scenario harness for what the engine cannot do by itself. The
// hooks belong to one program run (a system of its Engine), so a run without the game, or the
// next run after a `restart`, never reaches a game that has gone.
#include <functional>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;
class GameObject;

class ScriptHooks : public EngineSystem {
 public:
  // `damage NAME N`: applies N damage through the object's health component; returns false when
  // the object has none.
  using DamageHook = std::function<bool(GameObject&, float)>;

  // Sets the run's damage hook (the game does, once it has vehicle health).
  static void SetDamage(Engine& engine, DamageHook damage);
  // The current run's damage hook; nullptr when it has none.
  static const DamageHook* Damage();

 private:
  DamageHook damage_;
};

}  // namespace engine
