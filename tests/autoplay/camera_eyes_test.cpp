// What the person bot's eyes make out in front of the camera, in a real level: a barrel ahead
// and how far, nothing hidden behind a wall or outside the view, a ramp down the road, and the
// player's car itself: how far ahead of the camera it is drawn and how far it leans.
#include "game/autoplay/player_view.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/ui_controller.hpp"
#include "game/prefabs/world.hpp"
#include "tests/support/game_run.hpp"

namespace {

using engine::Vector3;

class CameraEyes : public testing_support::GameRun {
 protected:
  // The stunt park at its start: the car on the first leg facing north, the first ramp 50 m on.
  void ToTheStart() {
    game::UIController::tut = false;
    ASSERT_TRUE(engine().LoadSceneNow("Stunt1"));
    Frames(1);
    ASSERT_TRUE(Click("StartLevel"));
    Wait(2);  // the chase camera settles behind the car
    eyes_.Find();
  }
  game::autoplay::CameraEyes eyes_;
};

TEST_F(CameraEyes, SeeABarrelAheadButNotOneHiddenOrOutOfView) {
  ToTheStart();
  const Vector3 north{0, 0, 1};
  ASSERT_GT(glm::dot(eyes_.Facing(), north), 0.99f);
  EXPECT_EQ(eyes_.Hazard(north, 60), 60) << "nothing burns on the road yet";

  game::prefabs::ExplosiveBarrel("AheadBarrel", {0, 0, -135});
  game::prefabs::ExplosiveBarrel("BesideBarrel", {6, 0, -135});
  game::prefabs::ExplosiveBarrel("BehindBarrel", {0, 0, -185});
  Frames(1);
  const float ahead = eyes_.Hazard(north, 60);
  EXPECT_GT(ahead, 25);  // the eye stands behind the car, 25 m short of the barrel
  EXPECT_LT(ahead, 40);
  // Beside the way: clear of the car's band straight on, seen when looked at.
  const Vector3 beside = glm::normalize(Vector3{6, 0, 30});
  EXPECT_LT(eyes_.Hazard(beside, 60), 60);
  EXPECT_EQ(eyes_.Hazard(-north, 60), 60) << "behind the camera is out of the view";

  // A wall across the road in front of the barrels hides them from the camera.
  game::prefabs::Block("Wall", nullptr, {0, 2, -142}, {20, 4, 0.5f}, engine::PrimitiveMesh::Box, {1, 1, 1, 1}, true);
  Frames(1);
  EXPECT_EQ(eyes_.Hazard(north, 60), 60);
  EXPECT_EQ(eyes_.Hazard(beside, 60), 60);
}

TEST_F(CameraEyes, MakeOutARampDownTheRoad) {
  ToTheStart();
  EXPECT_EQ(eyes_.Ramp(30), 30) << "the first ramp is further on";
  const float ramp = eyes_.Ramp(80);
  EXPECT_GT(ramp, 45);  // its foot 43 m ahead of the car, the eye some metres behind it
  EXPECT_LT(ramp, 65);
}

TEST_F(CameraEyes, SeeHowFarAheadTheCarIsDrawnAndHowFarItLeans) {
  ToTheStart();
  // The chase view stands some metres behind the car: a wall's distance from the car is less that.
  const float reach = eyes_.CarReach();
  EXPECT_GT(reach, 6);
  EXPECT_LT(reach, 13);
  EXPECT_LT(eyes_.Heel(), 5) << "on its wheels";
  engine::GameObject* car = nullptr;
  for (auto* controller : engine::FindObjectsOfType<engine::VehicleController>())
    if (controller->gameObject().CompareTag("Player")) car = &controller->gameObject();
  ASSERT_NE(car, nullptr);
  car->transform.SetEulerAngles({0, 0, 40});  // heeled over onto a side
  EXPECT_NEAR(eyes_.Heel(), 40, 1);
}

}  // namespace
