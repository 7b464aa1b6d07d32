/*
 * Looks up the current sky afresh on each call, caching nothing.
 */
#include "engine/media/sky.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

SkyLook Sky::Current() {
  for (const Sky* s : FindObjectsOfType<Sky>())
    if (s->enabled()) return s->look;
  return {};
}

}  // namespace engine
