// A car on terrain made of a grid of heights: it stands on its four wheels and drives uphill.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/terrain_collider.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

using namespace engine;
using vehicle_testing::VehicleRun;
using Wheel = VehicleController::Wheel;

namespace {

// Rise over run, so height gained per metre of z; the slope angle is atan(0.09).
constexpr float kSlope = 0.09f;  // about 5 degrees

class TerrainDrive : public VehicleRun {
 protected:
  // 60 m across (x) by 200 m (z), cells of 2 m: flat up to z = -40, then climbing along +z with
  // a gentle sideways wave.
  void SetUp() override {
    VehicleRun::SetUp();
    terrain = GameObject::Create("Hill")->AddComponent<TerrainCollider>();
    terrain->columns = 31;
    terrain->rows = 101;
    terrain->cellSize = 2;
    std::vector<float> heights;
    for (int z = 0; z < terrain->rows; ++z)
      for (int x = 0; x < terrain->columns; ++x) {
        // Centres the grid on the origin: x runs from -30 to 30 and z from -100 to 100.
        const float wz = static_cast<float>(z) * 2 - 100, wx = static_cast<float>(x) * 2 - 30;
        // Pushed row by row with x changing fastest, 31 * 101 = 3131 values in all. At x = 0 the
        // wave is zero, so z = 0 gives 40 * 0.09 = 3.6 m.
        heights.push_back(std::max(0.0f, wz + 40) * kSlope + 0.15f * std::sin(wx / 5));
      }
    terrain->SetHeights(std::move(heights));
  }
  // Starts 0.3 m above the surface, so the car has to drop and settle before anything is measured.
  VehicleController* CarOnTheGround(float z) { return Car("Car", {0, terrain->HeightAt(0, z) + 0.3f, z}); }
  bool AllGrounded(const VehicleController& car) {
    for (Wheel w : {Wheel::FrontLeft, Wheel::FrontRight, Wheel::RearLeft, Wheel::RearRight})
      if (!car.isGrounded(w)) return false;
    return true;
  }
  // Vertical gap from the car's origin to the surface directly below it; negative once the origin
  // is under the ground.
  float Clearance(const VehicleController& car) {
    const Vector3 p = car.transform().position();
    return p.y - terrain->HeightAt(p.x, p.z);
  }

  TerrainCollider* terrain = nullptr;
};

TEST_F(TerrainDrive, ACarStandsOnTheSlopeOnItsFourWheels) {
  VehicleController* car = CarOnTheGround(0);  // half-way up the climb
  car->brakeInput = 1;
  Simulate(2);
  EXPECT_TRUE(AllGrounded(*car));
  EXPECT_NEAR(Clearance(*car), 0.0f, 0.3f) << "resting on its wheels, not sunk or floating";
  // A unit vector along the slope has the sine of its angle as y: 0.09 / sqrt(1.0081), about
  // 0.0896.
  EXPECT_NEAR(car->transform().forward().y, kSlope / std::sqrt(1 + kSlope * kSlope), 0.02f) << "nose up the slope";
  // Taken after settling, so the next two seconds measure only creep.
  const Vector3 held = car->transform().position();
  Simulate(2);
  EXPECT_LT(glm::distance(car->transform().position(), held), 0.05f) << "the brakes hold it";
}

TEST_F(TerrainDrive, ACarDrivesUpTheHillStayingOnTheGround) {
  // Flat ground, 30 m before the climb begins.
  VehicleController* car = CarOnTheGround(-70);
  Simulate(1);
  ASSERT_TRUE(AllGrounded(*car));
  car->throttleInput = 1;
  // Start values beyond the expected range, so the first sample replaces both.
  float lowest = 10, highest = -10;
  int airborne = 0;
  for (int i = 0; i < 400; ++i) {  // 8 s
    // Exactly one frame: 0.02 * 50 + 0.5 truncates to 1.
    Simulate(0.02);
    lowest = std::min(lowest, Clearance(*car));
    highest = std::max(highest, Clearance(*car));
    // Adds one for a frame in which at least one wheel is off the ground.
    airborne += !AllGrounded(*car);
    if (car->transform().position().z > 85) break;  // near the top edge
  }
  const Vector3 p = car->transform().position();
  EXPECT_GT(p.z, 40.0f) << "well up the climb";
  // On the centre line z = 40 is 80 * 0.09 = 7.2 m high, so this agrees with the distance check.
  EXPECT_GT(p.y, 7.0f);
  EXPECT_GT(car->forwardSpeed(), 10.0f) << "still gaining speed uphill";
  EXPECT_GT(lowest, -0.3f) << "the body never sank into the hill";
  EXPECT_LT(highest, 0.5f) << "nor left it";
  EXPECT_LT(airborne, 5) << "wheels on the ground the whole way";
  // The wave tilts the centre line sideways by 0.15 / 5 = 0.03, hence some room for drift.
  EXPECT_NEAR(car->transform().position().x, 0.0f, 1.5f) << "straight ahead";
}

}  // namespace
