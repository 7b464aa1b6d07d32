// Cars through the engine: objects with a Rigidbody, a BoxCollider and a VehicleController,
// driven by a component that holds the throttle and sweeps the steering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/bench_runs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "tests/support/test_car.hpp"

namespace bench {
namespace {

using namespace engine;

// car has to be set before the first fixed update, which uses it unchecked; BuildCar does so as
// soon as the component is added.
struct SweepingDriver : Component {
  VehicleController* car = nullptr;
  void FixedUpdate() override {
    car->throttleInput = 1;
    car->steerInput = SteerAt(static_cast<float>(Time::fixedTime));
  }
};

VehicleController* BuildCar(int i, int cars) {
  VehicleController* car = testing_support::TestCar("Car" + std::to_string(i), {CarX(i, cars), 0.2f, CarZ(i, cars)});
  car->gameObject().AddComponent<SweepingDriver>()->car = car;
  return car;
}

class EngineCars : public VehicleWorld {
 public:
  // engine_ is constructed in the initialiser list, before the body sets the step length and
  // sub-steps and creates objects. Both settings come from the same constants as the Bullet
  // world's, so the two runs do equal amounts of stepping.
  explicit EngineCars(const VehicleRunOptions& options) : engine_(EngineOptions{}) {
    Time::fixedDeltaTime = kStep;
    PhysicsWorld::Current().SetSubsteps(kSubsteps);
    for (int tx = 0; tx < kTiles; ++tx)
      for (int tz = 0; tz < kTiles; ++tz) {
        GameObject* ground = GameObject::Create("Ground" + std::to_string(tx) + "_" + std::to_string(tz));
        // The slabs are 1 m thick, so a centre at -0.5 puts their top at height 0, and the cars
        // start with their origins 0.2 m above it.
        ground->transform.SetPosition({TileCentre(tx), -0.5f, TileCentre(tz)});
        ground->AddComponent<BoxCollider>()->size = {2 * kTileHalf, 1, 2 * kTileHalf};
      }
    for (int i = 0; i < options.cars; ++i) cars_.push_back(BuildCar(i, options.cars));
  }

  void Step() override { engine_.Step(kStep); }  // one fixed step per frame

  VehicleDiag Diag() const override {
    VehicleDiag d;
    d.cars = static_cast<int>(cars_.size());
    for (const VehicleController* car : cars_) {
      const Transform& t = car->transform();
      d.grounded += car->anyWheelGrounded() ? 1 : 0;
      d.upright += t.up().y > 0.7f ? 1 : 0;
      // Each car adds its share of the mean, so an empty list leaves 0 and nothing is divided by
      // zero.
      d.meanKmh += car->speed() / d.cars;
      d.farthest = std::max(d.farthest, static_cast<double>(std::hypot(t.position().x, t.position().z)));
    }
    return d;
  }

 private:
  Engine engine_;
  // Plain pointers to components living on the game objects; this class never deletes them.
  std::vector<VehicleController*> cars_;
};

}  // namespace

std::unique_ptr<VehicleWorld> CarsThroughEngine(const VehicleRunOptions& options) {
  return std::make_unique<EngineCars>(options);
}

}  // namespace bench
