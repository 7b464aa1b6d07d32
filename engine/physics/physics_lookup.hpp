#pragma once
// The world of the current engine if one is installed, without installing it (for teardown).
#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

inline PhysicsWorld* ExistingPhysicsWorld() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

}  // namespace engine
