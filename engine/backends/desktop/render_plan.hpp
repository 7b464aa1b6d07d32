#pragma once
// Decisions the renderer takes before it touches the GPU: how the quality level shapes a frame,
// and which cameras draw.
#include <vector>

#include "engine/media/color.hpp"

namespace engine {
class Camera;
}

namespace engine::desktop {

struct QualityProfile {
  float resolutionScale;  // the 3D scene's internal resolution as a fraction of the window's
  float viewDistance;     // nothing farther from the camera is drawn; fog closes in before it
};

// 0 "Low": half the resolution and a short view; 1 "High": full resolution and the camera's own
// far plane up to 1000 units. Levels outside the known ones are treated as the nearest one.
QualityProfile ProfileFor(int qualityLevel);

// Where fog begins and where it hides everything, for a camera whose far plane is `farClip`.
struct FogRange {
  float start, end;
};
FogRange FogFor(const QualityProfile& profile, float farClip);

// The cameras to draw this frame, in drawing order (lowest depth first). A camera is left out
// when a later one covers the whole window and clears it, since nothing of it would be seen.
std::vector<Camera*> CamerasToDraw();

// What the window shows where no camera draws.
inline constexpr Color kNoCameraColour{0.05f, 0.05f, 0.07f, 1};

}  // namespace engine::desktop
