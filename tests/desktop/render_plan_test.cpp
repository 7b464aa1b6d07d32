// How the quality level shapes a frame, and which cameras draw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/desktop/render_plan.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;
using namespace engine::desktop;

// Apart from the full scale of 1 at high, the levels are compared with each other and not with
// fixed numbers, so low can be tuned freely while it stays below high.
TEST(QualityProfileTest, LowDrawsFewerPixelsAndLessFarThanHigh) {
  const QualityProfile low = ProfileFor(0), high = ProfileFor(1);
  EXPECT_LT(low.resolutionScale, high.resolutionScale);
  EXPECT_LT(low.viewDistance, high.viewDistance);
  EXPECT_FLOAT_EQ(high.resolutionScale, 1.0f);
  EXPECT_FLOAT_EQ(ProfileFor(-3).viewDistance, low.viewDistance) << "out-of-range levels take the nearest";
  EXPECT_FLOAT_EQ(ProfileFor(9).viewDistance, high.viewDistance);
}

TEST(QualityProfileTest, FogClosesInBeforeTheNearerOfViewDistanceAndFarPlane) {
  // The fog ends at the smaller of the two distances. A far plane of 1000 leaves low's view
  // distance in charge, and 300 cuts high's short.
  const FogRange lowFog = FogFor(ProfileFor(0), 1000);
  EXPECT_FLOAT_EQ(lowFog.end, ProfileFor(0).viewDistance);
  EXPECT_LT(lowFog.start, lowFog.end);
  EXPECT_FLOAT_EQ(FogFor(ProfileFor(1), 300).end, 300) << "the camera's own far plane is nearer";
}

TEST(QualityProfileTest, OnlyHighHasShadowsAndSmoothEdges) {
  EXPECT_EQ(ProfileFor(0).shadowMapSize, 0);
  EXPECT_FALSE(ProfileFor(0).multisample);
  EXPECT_GT(ProfileFor(1).shadowMapSize, 0);
  EXPECT_GT(ProfileFor(1).shadowRadius, 0);
  EXPECT_TRUE(ProfileFor(1).multisample);
}

namespace {

// Where a world point falls in the sun's map: x and y in texels from the map's corner.
glm::vec2 MapTexel(const glm::mat4& sun, const Vector3& world, int texels) {
  // Dividing by w gives -1 to 1 across the map, which is moved to 0 to 1 and scaled to texels: 0
  // in a map of 2048 lands at texel 1024.
  const glm::vec4 clip = sun * glm::vec4(world, 1);
  return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * static_cast<float>(texels);
}

// A point is in the box when x, y and z each lie between -w and w. A matrix with NaN in it fails
// these comparisons, so it counts as outside.
bool Inside(const glm::mat4& sun, const Vector3& world) {
  const glm::vec4 c = sun * glm::vec4(world, 1);
  return std::fabs(c.x) <= c.w && std::fabs(c.y) <= c.w && std::fabs(c.z) <= c.w;
}

}  // namespace

TEST(SunViewTest, CoversTheGroundAheadOfTheCameraMoreThanBehindIt) {
  const Vector3 sunDown = glm::normalize(Vector3{-0.3f, -1, 0.45f});
  const Vector3 eye{10, 3, 20}, north{0, 0, 1};
  const glm::mat4 sun = SunViewProjection(sunDown, eye, north, 70, 2048);
  EXPECT_TRUE(Inside(sun, eye));
  // The eye is 3 up, so this is a ground point 90 ahead. The next line tries the same distance
  // behind, and a box centred on the eye could not tell them apart so clearly.
  EXPECT_TRUE(Inside(sun, eye + Vector3{0, -3, 90}));
  EXPECT_FALSE(Inside(sun, eye + Vector3{0, -3, -90}));
  EXPECT_TRUE(Inside(sun, eye + Vector3{0, 40, 30})) << "a tall caster";
  // A camera looking straight down has no way ahead: the box stands round it.
  EXPECT_TRUE(Inside(SunViewProjection(sunDown, eye, {0, -1, 0}, 70, 2048), eye + Vector3{45, -3, -45}));
}

TEST(SunViewTest, ShadowEdgesStandStillWhileTheCameraMoves) {
  const Vector3 sunDown = glm::normalize(Vector3{-0.3f, -1, 0.45f});
  const Vector3 post{3, 1, 40};  // a point of the world, say a shadow's edge
  // The texel of a fixed point is the baseline for every later camera position.
  const glm::vec2 first = MapTexel(SunViewProjection(sunDown, {0, 2, 0}, {0, 0, 1}, 70, 2048), post, 2048);
  for (float step : {0.013f, 0.21f, 1.7f, 6.4f}) {
    // The camera moves along both ground axes, from far less than a unit to several, so a box that
    // followed it exactly would show up as a fractional shift.
    const glm::vec2 now = MapTexel(SunViewProjection(sunDown, {step, 2, step * 0.7f}, {0, 0, 1}, 70, 2048), post, 2048);
    const glm::vec2 moved = now - first;
    // A shift by whole texels is allowed, since the edge then falls on the same sample pattern:
    // 12.003 passes and 12.4 fails. Partial shifts would make shadow edges shimmer.
    EXPECT_NEAR(moved.x, std::round(moved.x), 1e-2f) << "moved " << step << ": the map slid by part of a texel";
    EXPECT_NEAR(moved.y, std::round(moved.y), 1e-2f) << "moved " << step;
  }
}

namespace {

class CameraRun : public testing_support::FreshRun {
 protected:
  // Left at its defaults, a camera fills the window and clears it with the sky, so it hides what
  // was drawn before it.
  Camera* Make(const std::string& name, float depth, ViewportRect rect = {},
               Camera::ClearFlags clear = Camera::ClearFlags::Skybox) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    c->rect = rect;
    c->clearFlags = clear;
    return c;
  }
  // Names come in drawing order, each followed by a space, hence the trailing space in the
  // expected strings.
  std::string Names() {
    std::string out;
    for (Camera* c : CamerasToDraw()) out += c->name() + " ";
    return out;
  }
};

}  // namespace

TEST_F(CameraRun, TheDeepestFullWindowCameraHidesThoseBeforeItButNotCornerOrOverlayCameras) {
  // Cinematic and Main both fill the window, and Main has the greater depth, so Cinematic is left
  // out. Radar covers only a corner and Overlay clears only depth, so neither hides Main.
  Make("Cinematic", -1);
  Make("Main", 0);
  Make("Radar", 2, {0.75f, 0.7f, 0.22f, 0.28f}, Camera::ClearFlags::SolidColor);
  Make("Overlay", 3, {}, Camera::ClearFlags::DepthOnly);
  Frames(1);
  EXPECT_EQ(Names(), "Main Radar Overlay ");
  GameObject::Find("Main")->SetActive(false);
  Frames(1);
  EXPECT_EQ(Names(), "Cinematic Radar Overlay ") << "the next camera takes over";
  // Here the component is switched off and not its object, which must count the same. With no
  // full-window camera left, the other two are still drawn.
  GameObject::Find("Cinematic")->GetComponent<Camera>()->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Names(), "Radar Overlay ");
}
