/*
 * Checks three ways of moving a camera with a car: a brain that copies the live virtual camera, a
 * simple follower and a chase rig. Each test places the car, runs frames and compares the camera's
 * position or aim with the car's. The cameras move only as frames run, so each change needs enough
 * frames to settle or blend before it is checked. The frame counts assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/camera.hpp"
#include "engine/vehicles/camera_brain.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/follow_camera.hpp"
#include "engine/vehicles/virtual_camera.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {

class Cameras : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    car = GameObject::Create("Car");
    car->transform.SetPosition({10, 0, 20});
    car->transform.SetEulerAngles({0, 90, 0});  // facing +x
  }
  // How far the object's view is from pointing at `p`, in degrees.
  static float AimError(const GameObject& camera, const Vector3& p) {
    const Vector3 to = glm::normalize(p - camera.transform.position());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(to, camera.transform.forward()), -1.0f, 1.0f)));
  }
  VirtualCamera* MakeVirtual(const std::string& name, int priority) {
    auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->Follow = car;
    v->LookAt = car;
    return v;
  }
  GameObject* car = nullptr;
};

TEST_F(Cameras, BrainPutsTheMainCameraWhereTheLiveVirtualCameraIsAndBlendsToTheNext) {
  VirtualCamera* drive = MakeVirtual("Drive", 10);
  GameObject* main = GameObject::Create("Main Camera");
  auto* brain = main->AddComponent<CameraBrain>();
  brain->blendTime = 1;
  Frames(2);
  EXPECT_EQ(brain->activeCamera(), drive);
  // The car faces +x, so 6.5 behind it is -6.5 in x, with the camera 2.5 up.
  EXPECT_NEAR(Distance(main->transform.position(), Vector3(10, 0, 20) + Vector3(-6.5f, 2.5f, 0)), 0.0f, 0.05f)
      << "behind the car as it faces +x";
  EXPECT_LT(AimError(*main, car->transform.position() + drive->lookAtOffset), 1.0f);

  // The lens joins only now, so the brain has already been shown to work without one and must pick
  // this up later.
  auto* lens = main->AddComponent<Camera>();
  VirtualCamera* finish = MakeVirtual("Complete", 20);
  finish->fieldOfView = 40;
  // With nothing to follow, this camera stays where it is put, which gives the blend a fixed end
  // point.
  finish->Follow = nullptr;
  finish->transform().SetPosition({30, 5, 20});
  // Half a second is midway through the 1 s blend; the 40 frames further on bring it to 70, past
  // the end.
  Frames(30);
  EXPECT_EQ(brain->activeCamera(), finish);
  EXPECT_TRUE(brain->isBlending());
  const float halfway = Distance(main->transform.position(), finish->transform().position());
  EXPECT_GT(halfway, 1.0f);
  Frames(40);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(Distance(main->transform.position(), finish->transform().position()), 0.0f, 1e-3f);
  EXPECT_EQ(lens->fieldOfView, 40.0f) << "the lens takes the live camera's field of view";

  // Switching off the higher priority leaves the driving camera as the best one, and 90 frames
  // cover the blend back.
  finish->gameObject().SetActive(false);
  Frames(90);
  EXPECT_EQ(brain->activeCamera(), drive) << "back to the driving camera";

  brain->SetEnabled(false);
  const Vector3 parked = main->transform.position();
  car->transform.SetPosition({100, 0, 100});
  Frames(30);
  EXPECT_EQ(main->transform.position(), parked) << "a switched-off brain leaves the camera where it is";
}

TEST_F(Cameras, VirtualCameraFollowsAMovingTarget) {
  VirtualCamera* v = MakeVirtual("Drive", 10);
  Frames(1);
  for (int i = 0; i < 120; ++i) {
    car->transform.Translate({0.2f, 0, 0}, true);  // 12 m/s along +x
    Frames(1);
  }
  // The car has gone 24 m, so a camera that stayed put would fail; the 3 m leaves room for
  // smoothing lag.
  EXPECT_LT(Distance(v->transform().position(), car->transform.position() + Vector3(-6.5f, 2.5f, 0)), 3.0f);
  EXPECT_LT(AimError(v->gameObject(), car->transform.position() + v->lookAtOffset), 5.0f);
}

TEST_F(Cameras, FollowCameraChasesItsTargetUntilTheTargetIsCleared) {
  auto* follow = GameObject::Create("MCamera")->AddComponent<FollowCamera>();
  follow->SetTarget(car);
  Frames(180);
  // The offset is in the car's own axes, so the car's rotation turns it into a world direction.
  const Vector3 behind = car->transform.position() + car->transform.rotation() * follow->offset;
  EXPECT_LT(Distance(follow->transform().position(), behind), 0.5f);
  follow->ClearTarget();
  EXPECT_EQ(follow->Target(), nullptr);
  const Vector3 stopped = follow->transform().position();
  car->transform.Translate({50, 0, 0}, true);
  Frames(60);
  EXPECT_EQ(follow->transform().position(), stopped);
}

TEST_F(Cameras, RigChasesFromBehindAndCirclesTheTargetInCinematicMode) {
  auto* rig = GameObject::Create("RCC Camera")->AddComponent<CameraRig>();
  rig->SetTarget(car);
  Frames(60);
  const Vector3 offset = rig->transform().position() - car->transform.position();
  EXPECT_NEAR(offset.x, -rig->distance, 0.3f) << "behind a car facing +x";
  EXPECT_NEAR(offset.y, rig->height, 0.3f);
  rig->SetCinematic(true);
  EXPECT_TRUE(rig->cinematic());
  // These frames let the rig leave its chase position and settle on the circle before the first
  // sample.
  Frames(120);
  const Vector3 a = rig->transform().position() - car->transform.position();
  Frames(120);
  const Vector3 b = rig->transform().position() - car->transform.position();
  const float flat = std::sqrt(b.x * b.x + b.z * b.z);
  EXPECT_NEAR(flat, rig->cinematicRadius, 0.5f);
  // The samples are 120 frames, or 2 s, apart, hence twice the turn rate. Both offsets are
  // flattened to measure the angle about the vertical, and abs accepts either sense of rotation.
  EXPECT_NEAR(std::abs(SignedAngle(a * Vector3(1, 0, 1), b * Vector3(1, 0, 1), vec3::up)), rig->cinematicTurnRate * 2,
              3.0f)
      << "it circles at its turn rate";
  EXPECT_LT(AimError(rig->gameObject(), car->transform.position() + Vector3(0, rig->lookHeight, 0)), 1.0f);
}

}  // namespace
