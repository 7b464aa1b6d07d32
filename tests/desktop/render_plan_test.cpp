// How the quality level shapes a frame, and which cameras draw.
#include <gtest/gtest.h>

#include "engine/backends/desktop/render_plan.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;
using namespace engine::desktop;

TEST(QualityProfileTest, LowDrawsFewerPixelsAndLessFarThanHigh) {
  const QualityProfile low = ProfileFor(0), high = ProfileFor(1);
  EXPECT_LT(low.resolutionScale, high.resolutionScale);
  EXPECT_LT(low.viewDistance, high.viewDistance);
  EXPECT_FLOAT_EQ(high.resolutionScale, 1.0f);
  EXPECT_FLOAT_EQ(ProfileFor(-3).viewDistance, low.viewDistance) << "out-of-range levels take the nearest";
  EXPECT_FLOAT_EQ(ProfileFor(9).viewDistance, high.viewDistance);
}

TEST(QualityProfileTest, FogClosesInBeforeTheNearerOfViewDistanceAndFarPlane) {
  const FogRange lowFog = FogFor(ProfileFor(0), 1000);
  EXPECT_FLOAT_EQ(lowFog.end, ProfileFor(0).viewDistance);
  EXPECT_LT(lowFog.start, lowFog.end);
  EXPECT_FLOAT_EQ(FogFor(ProfileFor(1), 300).end, 300) << "the camera's own far plane is nearer";
}

namespace {

class CameraRun : public testing_support::FreshRun {
 protected:
  Camera* Make(const std::string& name, float depth, ViewportRect rect = {},
               Camera::ClearFlags clear = Camera::ClearFlags::Skybox) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    c->rect = rect;
    c->clearFlags = clear;
    return c;
  }
  std::string Names() {
    std::string out;
    for (Camera* c : CamerasToDraw()) out += c->name() + " ";
    return out;
  }
};

}  // namespace

TEST_F(CameraRun, TheDeepestFullWindowCameraHidesThoseBeforeItButNotCornerOrOverlayCameras) {
  Make("Cinematic", -1);
  Make("Main", 0);
  Make("Radar", 2, {0.75f, 0.7f, 0.22f, 0.28f}, Camera::ClearFlags::SolidColor);
  Make("Overlay", 3, {}, Camera::ClearFlags::DepthOnly);
  Frames(1);
  EXPECT_EQ(Names(), "Main Radar Overlay ");
  GameObject::Find("Main")->SetActive(false);
  Frames(1);
  EXPECT_EQ(Names(), "Cinematic Radar Overlay ") << "the next camera takes over";
  GameObject::Find("Cinematic")->GetComponent<Camera>()->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Names(), "Radar Overlay ");
}
