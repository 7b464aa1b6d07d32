/*
 * Reaches the other object's Transform; `gameObject` must not be null.
 */
#include "engine/physics/collision.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Transform& Collision::transform() const { return gameObject->transform; }

}  // namespace engine
