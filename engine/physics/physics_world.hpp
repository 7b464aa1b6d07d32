#pragma once
// The run's physics world, plugged into the frame as an engine system. It steps in every fixed
// step (0.02 s of game time; none while the time scale is 0) in `substeps` sub-steps, then
// delivers trigger and collision callbacks: enter once per pair of colliders, stay every step
// while they touch, exit once when they part or when either is switched off or destroyed.
//
// One world serves the whole run: bodies and colliders join it when their components are
// enabled and leave it when they are disabled, so a scene's physics goes with its objects and
// objects kept across scene loads keep theirs. While a scene unloads its own objects hear
// nothing more; objects kept across the load still get their exits.
//
// A run installs it with its other services, before any scene loads; where nothing did, the first
// Rigidbody, collider or layer call installs it on the current engine.
#include <memory>

#include "engine/core/engine_system.hpp"

namespace engine {

class Engine;

namespace physics_internal {
class WorldImpl;
}

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world of `engine`, installed on first use.
  static PhysicsWorld& Install(Engine& engine);
  // The world of the current engine, installed on first use.
  static PhysicsWorld& Current();

  // Sub-steps per fixed step; vehicles want at least 2 (0.01 s each).
  void SetSubsteps(int substeps);
  int substeps() const;
  // Fixed steps taken so far.
  long long stepCount() const;

  void FixedStep(float dt) override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;
  void Quit() override;

  physics_internal::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<physics_internal::WorldImpl> impl_;
};

}  // namespace engine
