/*
 * A thin shell that forwards the engine's callbacks to one WorldImpl, and finds or adds the world
 * on an engine so that repeated installs return the same one.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/internal/world_impl.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_internal::WorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
  if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
  return *engine.AddSystem<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::Current() { return Install(Engine::Current()); }

// Clamped from below, so 0 or a negative count still gives one sub-step.
void PhysicsWorld::SetSubsteps(int substeps) { impl_->substeps = std::max(1, substeps); }
int PhysicsWorld::substeps() const { return impl_->substeps; }
long long PhysicsWorld::stepCount() const { return impl_->stepCount; }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }
// The mark stays set until SceneLoaded clears it.
void PhysicsWorld::SceneUnloading(Scene& scene) { impl_->unloading = &scene; }
void PhysicsWorld::SceneLoaded(Scene&) { impl_->unloading = nullptr; }
void PhysicsWorld::Quit() { impl_->suppressCallbacks = true; }

}  // namespace engine
