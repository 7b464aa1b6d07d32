/*
 * Checks the camera movers against a car that is a bare object, moved by the tests themselves:
 * CameraBrain with its virtual cameras, FollowCamera and CameraRig. A test hands the mover its
 * target, runs Frames so that it can settle, and then compares positions, aim or the place of a
 * point in the picture. Frames run at 60 a second, so `Frames(30)` is half a second; the counts
 * are chosen to outlast the easing or to land in the middle of a blend.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/camera.hpp"
#include "engine/physics/box_collider.hpp"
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
    // Turned away from +z on purpose: a camera that ignored the car's rotation would sit at -z
    // instead of -x and fail.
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
  // Where `p` is drawn by the lens on `camera`: x and y from 0 to 1, y from the top.
  static Vector2 OnPicture(const GameObject& camera, const Vector3& p) {
    const Camera* lens = camera.GetComponent<Camera>();
    // Dividing by w gives -1 to 1 on both axes, y upwards; the return maps that to 0 to 1 and
    // flips y, so 0.5 up becomes 0.25 from the top. The object must already have a Camera, and `p`
    // must lie in front of it, as a negative w would mirror the point.
    const glm::vec4 clip = lens->projectionMatrix(16.0f / 9) * lens->viewMatrix() * glm::vec4(p, 1);
    return {0.5f + 0.5f * clip.x / clip.w, 0.5f - 0.5f * clip.y / clip.w};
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
  EXPECT_NEAR(Distance(main->transform.position(), Vector3(10, 0, 20) + Vector3(-6.5f, 2.5f, 0)), 0.0f, 0.05f)
      << "behind the car as it faces +x";
  EXPECT_LT(AimError(*main, car->transform.position() + drive->lookAtOffset), 1.0f);

  // Added only after the brain has run, so the brain must work without a lens and still pick up
  // one that comes later.
  auto* lens = main->AddComponent<Camera>();
  VirtualCamera* finish = MakeVirtual("Complete", 20);
  finish->fieldOfView = 40;
  // With nothing to follow it stays where it is put below, which gives the blend a fixed end to
  // measure against.
  finish->Follow = nullptr;
  finish->transform().SetPosition({30, 5, 20});
  // Half of the one-second blend; the 40 frames further down bring it to 70, about 1.17 s, past
  // its end.
  Frames(30);
  EXPECT_EQ(brain->activeCamera(), finish);
  EXPECT_TRUE(brain->isBlending());
  const float halfway = Distance(main->transform.position(), finish->transform().position());
  EXPECT_GT(halfway, 1.0f);
  Frames(40);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(Distance(main->transform.position(), finish->transform().position()), 0.0f, 1e-3f);
  EXPECT_EQ(lens->fieldOfView, 40.0f) << "the lens takes the live camera's field of view";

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
  // The car has covered 24 units by now, so a camera that stayed put would be far outside these 3
  // units of lag.
  EXPECT_LT(Distance(v->transform().position(), car->transform.position() + Vector3(-6.5f, 2.5f, 0)), 3.0f);
  EXPECT_LT(AimError(v->gameObject(), car->transform.position() + v->lookAtOffset), 5.0f);
}

TEST_F(Cameras, FollowCameraChasesItsTargetUntilTheTargetIsCleared) {
  auto* follow = GameObject::Create("MCamera")->AddComponent<FollowCamera>();
  follow->SetTarget(car);
  Frames(180);
  // The offset is in the car's own space, so it is turned with the car before being added.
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
  // Two seconds to get from the chase position onto the circle before the first bearing is taken.
  Frames(120);
  const Vector3 a = rig->transform().position() - car->transform.position();
  Frames(120);
  const Vector3 b = rig->transform().position() - car->transform.position();
  const float flat = std::sqrt(b.x * b.x + b.z * b.z);
  EXPECT_NEAR(flat, rig->cinematicRadius, 0.5f);
  // Heights are masked out and the sign dropped, as either way round is accepted. Two seconds pass
  // between `a` and `b`, hence twice the rate; the comparison works only while that stays under
  // 180 degrees, the most a signed angle can show.
  EXPECT_NEAR(std::abs(SignedAngle(a * Vector3(1, 0, 1), b * Vector3(1, 0, 1), vec3::up)), rig->cinematicTurnRate * 2,
              3.0f)
      << "it circles at its turn rate";
  EXPECT_LT(AimError(rig->gameObject(), car->transform.position() + Vector3(0, rig->lookHeight, 0)), 1.0f);
}

TEST_F(Cameras, RigKeepsAFastCarLowInTheMiddleOfThePictureWithoutFallingBehind) {
  GameObject* camera = GameObject::Create("RCC Camera");
  camera->AddComponent<Camera>();
  auto* rig = camera->AddComponent<CameraRig>();
  rig->SetTarget(car);
  Frames(30);
  for (float kmh : {0.0f, 60.0f, 120.0f, 160.0f}) {
    for (int i = 0; i < 120; ++i) {
      // Metres per frame: 120 km/h is 33.3 m/s, or 0.56 m. The speed jumps at each new case, and
      // the two seconds of driving let the rig settle before it is measured.
      car->transform.Translate({kmh / 3.6f / 60, 0, 0}, true);
      Frames(1);
    }
    const Vector3 framed = car->transform.position() + Vector3(0, rig->lookHeight, 0);
    const Vector2 at = OnPicture(*camera, framed);
    EXPECT_NEAR(at.x, 0.5f, 0.02f) << kmh << " km/h";
    EXPECT_NEAR(at.y, rig->framing, 0.02f) << kmh << " km/h: low in the picture";
    const float behind = car->transform.position().x - camera->transform.position().x;
    EXPECT_GT(behind, rig->distance - 0.1f) << kmh << " km/h";
    // At 160 km/h the car covers 0.74 m a frame, so this allows a lag of little more than three
    // frames.
    EXPECT_LT(behind, rig->distance + 2.5f) << kmh << " km/h: not left behind";
  }
}

TEST_F(Cameras, AWallBetweenCarAndRigPullsTheRigInFrontOfItAndItEasesBackOutWhenClear) {
  auto* rig = GameObject::Create("RCC Camera")->AddComponent<CameraRig>();
  rig->SetTarget(car);
  // The car's own body does not count.
  auto* body = GameObject::Create("Body", car)->AddComponent<BoxCollider>();
  body->size = {2, 1.5f, 4};
  Frames(30);
  // Kept as the distance the rig must return to once the wall is gone.
  const float open = rig->sightDistance();
  EXPECT_GT(open, rig->distance);

  // A wall 3 m behind the car (which faces +x), across the line to the camera.
  auto* wall = GameObject::Create("Wall");
  // The car stands at x = 10, so the wall's near face is at 7 + 0.15 = 7.15, the limit checked
  // below. It is 10 wide and reaches 4.5 high.
  wall->transform.SetPosition(car->transform.position() + Vector3(-3, 1.5f, 0));
  wall->AddComponent<BoxCollider>()->size = {0.3f, 6, 10};
  Frames(1);  // rays see colliders where the last physics step left them
  float previous = Distance(rig->transform().position(), car->transform.position());
  float largestStep = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const float now = Distance(rig->transform().position(), car->transform.position());
    largestStep = std::max(largestStep, std::abs(now - previous));
    previous = now;
  }
  EXPECT_GT(rig->transform().position().x, wall->transform.position().x + 0.15f) << "in front of the wall";
  EXPECT_LT(largestStep, 1.5f) << "it glides in";

  wall->transform.SetPosition({0, -100, 0});
  Frames(1);
  // `previous` still holds the distance from before the wall moved, so the first difference covers
  // two frames and a jump in either would show.
  largestStep = 0;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    const float now = Distance(rig->transform().position(), car->transform.position());
    largestStep = std::max(largestStep, std::abs(now - previous));
    previous = now;
  }
  EXPECT_NEAR(rig->sightDistance(), open, 0.05f) << "back out once the view is clear";
  // Stricter than the 1.5 allowed on the way in: getting in front of a wall is urgent, going back
  // out is not.
  EXPECT_LT(largestStep, 0.3f) << "without popping";
}

TEST_F(Cameras, FollowCameraKeepsTheHorizonInViewAndTheTargetLowAtEveryPitch) {
  GameObject* camera = GameObject::Create("MCamera");
  camera->AddComponent<Camera>();
  auto* follow = camera->AddComponent<FollowCamera>();
  follow->offset = {0, 5, -18};
  follow->lookOffset = {0, 2, 0};
  follow->lookAhead = 25;
  follow->SetTarget(car);
  car->transform.SetPosition({0, 300, 0});
  // Stops at 89 because a nose pointing straight up has no heading left for a camera to stay
  // behind.
  for (float pitch : {-60.0f, -20.0f, 0.0f, 20.0f, 45.0f, 70.0f, 89.0f}) {
    // A positive turn about x lowers the nose, so the sign is flipped to make a positive pitch a
    // climb.
    car->transform.SetEulerAngles({-pitch, 90, 0});
    Frames(120);
    const Vector3 nose = camera->transform.forward();
    // The forward axis has length 1, so its y is the sine of the view's pitch: 0.5 means 30
    // degrees up.
    const float viewPitch = glm::degrees(std::asin(nose.y));
    EXPECT_LE(std::abs(viewPitch), follow->maxViewPitch + 0.1f) << pitch << "°: the horizon is in the picture";
    const Vector2 at = OnPicture(*camera, car->transform.position());
    EXPECT_GT(at.y, 0.5f) << pitch << "°: the target in the lower half";
    EXPECT_LT(at.y, 0.95f) << pitch << "°";
    EXPECT_NEAR(at.x, 0.5f, 0.05f) << pitch << "°";
  }
}

}  // namespace
