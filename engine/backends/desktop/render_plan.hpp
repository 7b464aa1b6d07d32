#pragma once
// Decisions the renderer takes before it touches the GPU: how the quality level shapes a frame,
// and which cameras draw.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class Camera;
}

namespace engine::desktop {

struct QualityProfile {
  float resolutionScale;  // the 3D scene's internal resolution as a fraction of the window's
  float viewDistance;     // nothing farther from the camera is drawn; fog closes in before it
  int shadowMapSize;      // texels along each side of the sun's shadow map; 0: no shadows
  float shadowRadius;     // half the side of the square of ground the shadows cover
  bool multisample;       // smooth edges, where the window has multisample buffers
};

// 0 "Low": half the resolution, a short view, no shadows and no multisampling; 1 "High": full
// resolution, the camera's own far plane up to 1000 units, sun shadows and multisampling. Levels
// outside the known ones are treated as the nearest one.
QualityProfile ProfileFor(int qualityLevel);

// Where fog begins and where it hides everything, for a camera whose far plane is `farClip`, under
// a sky whose fog hides everything at `skyFogDistance` (0: only the view's end counts).
struct FogRange {
  float start, end;
};
FogRange FogFor(const QualityProfile& profile, float farClip, float skyFogDistance = 0);

// The sun's view for its shadow map: an orthographic box `radius` across each way from a point
// ahead of the camera (so that the ground the player looks at is covered, not the ground behind
// the camera), deep enough for tall casters. The box moves in whole texels of a `texels`-wide map
// so that shadow edges stand still while the camera moves.
glm::mat4 SunViewProjection(const Vector3& lightDirection, const Vector3& eye, const Vector3& forward, float radius,
                            int texels);

// The cameras to draw this frame, in drawing order (lowest depth first). A camera is left out
// when a later one covers the whole window and clears it, since nothing of it would be seen.
std::vector<Camera*> CamerasToDraw();

// What the window shows where no camera draws.
inline constexpr Color kNoCameraColour{0.05f, 0.05f, 0.07f, 1};

}  // namespace engine::desktop
