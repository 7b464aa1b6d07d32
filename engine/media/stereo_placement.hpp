#pragma once
// Where a sound is heard from: the two ears of the scene's listener, and how loud a sound at some
// place reaches each of them. The desktop mixer plays every sound of an object through these
// gains, so engines, tyres and crashes sound from where they are relative to the camera.
#include "engine/core/math.hpp"

namespace engine {

struct StereoGain {
  float left = 1;
  float right = 1;
};

struct Ears {
  Vector3 position{0, 0, 0};
  Vector3 right{1, 0, 0};  // unit length: towards the right ear

  // The first enabled AudioListener on an active object (usually the main camera); without one,
  // at the world's origin looking along +z.
  static Ears OfListener();
};

// Full volume within `kNearDistance` of the ears, half at 20 m, a quarter at 50 m.
inline constexpr float kNearDistance = 5.0f;
float DistanceFade(float distance);

// A sound at `source`: faded by its distance, and panned by its side with equal power, never
// wholly into one ear (a sound at the right is still faintly heard at the left). A sound straight
// ahead, behind, or at the ears themselves is heard at full volume in both.
StereoGain HeardAt(const Ears& ears, const Vector3& source);

}  // namespace engine
