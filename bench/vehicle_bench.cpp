// Cars through the engine: objects with a Rigidbody, a BoxCollider and a VehicleController,
// driven by a component that holds the throttle and sweeps the steering.
#include <chrono>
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

struct SweepingDriver : Component {
  VehicleController* car = nullptr;
  void FixedUpdate() override {
    car->throttleInput = 1;
    car->steerInput = SteerAt(static_cast<float>(Time::fixedTime));
  }
};

VehicleController* BuildCar(int i) {
  VehicleController* car = testing_support::TestCar("Car" + std::to_string(i), {CarX(i), 0.2f, CarZ(i)});
  car->gameObject().AddComponent<SweepingDriver>()->car = car;
  return car;
}

}  // namespace

VehicleRun VehiclesThroughEngine(const VehicleRunOptions& options) {
  Engine engine(EngineOptions{});
  Time::fixedDeltaTime = kStep;
  PhysicsWorld::Current().SetSubsteps(kSubsteps);
  GameObject* ground = GameObject::Create("Ground");
  ground->transform.SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {2 * kGroundHalf, 1, 2 * kGroundHalf};
  std::vector<VehicleController*> cars;
  for (int i = 0; i < options.cars; ++i) cars.push_back(BuildCar(i));
  const int steps = static_cast<int>(std::lround(options.seconds / kStep));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) engine.Step(kStep);  // one fixed step per frame
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  VehicleRun run;
  run.simPerWall = static_cast<double>(steps) * kStep / wall;
  run.diag.cars = options.cars;
  for (VehicleController* car : cars) {
    const Transform& t = car->transform();
    run.diag.grounded += car->anyWheelGrounded() ? 1 : 0;
    run.diag.upright += t.up().y > 0.7f ? 1 : 0;
    run.diag.meanKmh += car->speed() / options.cars;
    run.diag.farthest = std::max(run.diag.farthest, static_cast<double>(std::hypot(t.position().x, t.position().z)));
  }
  return run;
}

}  // namespace bench
