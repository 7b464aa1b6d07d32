/*
 * Walks the scene's listeners on each call and stops at the first usable one, so nothing is
 * cached.
 */
#include "engine/media/audio_listener.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

bool AudioListener::AnyListening() {
  for (AudioListener* l : FindObjectsOfType<AudioListener>())
    if (l->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace engine
