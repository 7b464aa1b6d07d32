/*
 * Reads the direction from the transform and searches for the main light on every call.
 */
#include "engine/media/light.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::main() {
  for (Light* l : FindObjectsOfType<Light>())
    if (l->enabled()) return l;
  return nullptr;
}

}  // namespace engine
