// Rams between the game's cars and into walls: a blow hurts and shoves, but a car that strikes
// square, or is struck on its flank, stays on its wheels (a roll-over would wreck the player).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_script.hpp"
#include "game/prefabs/vehicles.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::DriveControl;
using engine::GameObject;
using engine::Input;
using engine::Vector3;
using engine::VehicleController;

constexpr float kKmh = 3.6f;

class Ram : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    Arena();
  }
  // Flat ground and nothing else, in the run as it stands.
  void Arena() {
    game::prefabs::SetUpVehicleLayers();
    auto* ground = GameObject::Create("Terrain");
    ground->tag = "Terrain";
    ground->transform.SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {600, 1, 600};
  }

  // A garage car of the player's, facing +z at `z` on the centre line.
  VehicleController* Player(int vehicle, float z) {
    GameObject* car = game::prefabs::GarageVehicle(vehicle, {0, 0, z}, 0, nullptr);
    car->tag = "Player";
    car->SetActive(true);
    return car->GetComponent<VehicleController>();
  }
  // An enemy standing (parked, brakes on) at `at`, its nose along `yaw`.
  game::HealthScript* StandingEnemy(const Vector3& at, float yaw) {
    game::HealthScript* enemy = game::prefabs::EnemyVehicle("Enemy1", at, yaw, {});
    enemy->GetComponent<VehicleController>()->canControl = false;
    return enemy;
  }

  // The throttle held until `kmh`, then as needed to keep it (the brake instead past brakeZ),
  // until the car crashes into something; then the pedals let go for `seconds` more. The car's
  // worst lean is kept.
  void DriveInto(VehicleController& car, float kmh, double seconds = 3) {
    const int crashes = car.crashCount();
    bool struck = false;
    for (int frame = 0; frame < 60 * 20 && !struck; ++frame) {
      const bool braking = car.transform().position().z > brakeZ;
      Input::SetDriveControl(DriveControl::Throttle, !braking && car.forwardSpeed() * kKmh < kmh);
      Input::SetDriveControl(DriveControl::Brake, braking);
      strikeKmh = car.speed();
      Frames(1);
      Watch(car);
      struck = car.crashCount() > crashes;
    }
    ASSERT_TRUE(struck) << "the car never reached what it was driven at";
    Input::SetDriveControl(DriveControl::Throttle, false);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      Watch(car);
    }
  }
  void Watch(const VehicleController& car) { lowestUp = std::min(lowestUp, car.transform().up().y); }

  float lowestUp = 1;   // the car's up axis, its lowest height: cos of its worst lean
  float strikeKmh = 0;  // the car's speed the frame before the blow
  float brakeZ = 1e9f;  // past this the brake is held instead of the throttle
};

// Past 60 degrees of lean the roll-over rule wrecks the player's car.
const float kRollOver = std::cos(glm::radians(60.0f));

TEST_F(Ram, ASquareRamAtChargingSpeedHurtsTheEnemyButLeavesBothCarsOnTheirWheels) {
  struct Case {
    const char* what;
    int vehicle;
    float kmh;
    float enemyYaw;  // 90: broadside to the rammer, 180: nose to nose
    float offset;    // metres the enemy stands off the rammer's centre line
  };
  for (const Case c :
       {Case{"Rover into a flank at 60", 0, 60, 90, 0}, Case{"Rover into a flank at 100", 0, 100, 90, 0},
        Case{"Rover, its corner on the enemy's tail at 100", 0, 100, 90, 2.0f},
        Case{"Rover nose to nose at 100", 0, 100, 180, 0}, Case{"Interceptor into a flank at 115", 2, 115, 90, 0},
        Case{"Juggernaut into a flank at 100", 3, 100, 90, 0}}) {
    SCOPED_TRACE(c.what);
    StartRun();
    Arena();
    lowestUp = 1;
    VehicleController* car = Player(c.vehicle, -150);
    game::HealthScript* enemy = StandingEnemy({c.offset, 0, 20}, c.enemyYaw);
    Frames(30);
    DriveInto(*car, c.kmh);
    EXPECT_GT(strikeKmh, c.kmh - 8);
    EXPECT_LT(enemy->currentHealth, 90) << "the ram hurts";
    EXPECT_GT(lowestUp, kRollOver) << "the rammer leant past the roll-over angle";
    EXPECT_GT(car->transform().up().y, 0.95f) << "the rammer ends on its wheels";
    EXPECT_GT(enemy->transform().up().y, 0.95f) << "the enemy ends on its wheels";
  }
}

TEST_F(Ram, AnEnemyRammingThePlayersFlankShovesItWithoutRollingIt) {
  VehicleController* car = Player(0, 0);
  // Standing broadside to the enemy's way, the enemy driven at it flat out.
  car->transform().SetEulerAngles({0, 90, 0});
  game::HealthScript* enemy = game::prefabs::EnemyVehicle("Enemy1", {0, 0, -40}, 0, {{0, 0, 40}});
  auto* enemyCar = enemy->GetComponent<VehicleController>();
  enemy->GetComponent<engine::AiDriver>()->SetEnabled(false);  // driven straight, flat out
  enemyCar->maxSpeed = 90;                                     // harder than any enemy of the game hits
  Frames(30);
  const Vector3 before = car->transform().position();
  const int crashes = car->crashCount();
  float strikeKmh = 0;
  for (int i = 0; i < 60 * 8 && car->crashCount() == crashes; ++i) {
    enemyCar->throttleInput = 1;
    enemyCar->steerInput = 0;
    strikeKmh = enemyCar->speed();
    Frames(1);
  }
  EXPECT_GT(strikeKmh, 60) << "it struck at speed";
  ASSERT_GT(car->crashCount(), crashes) << "the enemy never reached the player";
  for (int i = 0; i < 60 * 3; ++i) {
    Frames(1);
    Watch(*car);
  }
  EXPECT_GT(glm::length(car->transform().position() - before), 1.0f) << "the blow shoves the car";
  EXPECT_GT(lowestUp, kRollOver);
  EXPECT_GT(car->transform().up().y, 0.95f);
}

TEST_F(Ram, AWallHitAtSpeedStopsTheCarOnItsWheelsBrakingOrNot) {
  auto* wall = GameObject::Create("Block");
  wall->transform.SetPosition({0, 1.5f, 30});
  wall->AddComponent<engine::BoxCollider>()->size = {40, 3, 1.5f};
  struct Case {
    float kmh;
    float brakeFrom;  // metres before the wall where the brake goes on (its nose dips); 0: none
    float yaw = 0;    // degrees the car's way is off square to the wall
  };
  for (const Case c :
       {Case{60, 0}, Case{100, 15}, Case{120, 20}, Case{100, 0, 30}, Case{100, 0, 60}, Case{100, 10, 45}}) {
    SCOPED_TRACE(testing::Message() << c.kmh << " km/h, braking from " << c.brakeFrom << " m");
    lowestUp = 1;
    VehicleController* car = Player(c.kmh > 110 ? 2 : 0, -150);
    const float away = glm::radians(c.yaw);
    car->transform().SetPosition({-180 * std::sin(away), 0.5f, 30 - 180 * std::cos(away)});
    car->transform().SetEulerAngles({0, c.yaw, 0});
    Frames(30);
    // The brake on once the nose (1.9 m ahead of the car's middle) is that far from the wall's face.
    brakeZ = c.brakeFrom > 0 ? 30 - 0.75f - 1.9f - c.brakeFrom : 1e9f;
    DriveInto(*car, c.kmh, 2);
    brakeZ = 1e9f;
    Input::SetDriveControl(DriveControl::Brake, false);
    EXPECT_GT(strikeKmh, c.brakeFrom > 0 ? 40 : c.kmh - 8);
    EXPECT_GT(lowestUp, kRollOver);
    EXPECT_GT(car->transform().up().y, 0.95f);
    car->gameObject().SetActive(false);
    engine::Destroy(&car->gameObject());
  }
}

}  // namespace
