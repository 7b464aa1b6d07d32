#pragma once
// The ears of the scene, usually on the main camera. The desktop mixer is silent while no enabled
// listener is on an active object; the game pauses all sound by switching its listener off.
#include "engine/core/component.hpp"

namespace engine {

class AudioListener : public Component {
 public:
  // Whether some enabled listener is on an active object.
  static bool AnyListening();

  // The player's volumes, 0..1: `musicVolume` for the tunes, `effectsVolume` for every other sound.
  static inline float musicVolume = 1.0f;
  static inline float effectsVolume = 1.0f;
};

}  // namespace engine
