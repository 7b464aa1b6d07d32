#pragma once
// How the sky and the distance look: the sky's colours from the zenith to the horizon and the
// haze below it, and the fog that far things fade into. The first enabled Sky on an active object
// is the scene's (with its Light, the time of day); a scene without one has a clear noon sky.
#include "engine/core/component.hpp"
#include "engine/media/color.hpp"

namespace engine {

struct SkyLook {
  Color zenith{0.30f, 0.52f, 0.85f, 1};
  Color horizon{0.74f, 0.84f, 0.94f, 1};
  Color groundHaze{0.55f, 0.58f, 0.60f, 1};  // seen below the horizon, beyond the ground
  Color fog{0.74f, 0.84f, 0.94f, 1};
  // Metres from the camera at which the fog hides everything; 0: the end of the view. The fog
  // begins a little under half-way there.
  float fogDistance = 0;
};

class Sky : public Component {
 public:
  SkyLook look;

  // The scene's sky: the first enabled Sky's look, or the clear noon sky without one.
  static SkyLook Current();
};

}  // namespace engine
