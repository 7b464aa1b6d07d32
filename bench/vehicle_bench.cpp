// Cars through the engine: objects with a Rigidbody, a BoxCollider and a VehicleController,
// driven by a component that holds the throttle and sweeps the steering.
#include <chrono>
#include <cmath>

#include "bench/bench_runs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace bench {
namespace {

using namespace engine;

struct SweepingDriver : Component {
  float phase = 0;
  void FixedUpdate() override {
    auto* car = GetComponent<VehicleController>();
    car->throttleInput = 1;
    car->steerInput = std::sin(0.5f * static_cast<float>(Time::fixedTime) + phase);
  }
};

void BuildCar(int i) {
  GameObject* o = GameObject::Create("Car" + std::to_string(i));
  o->transform.SetPosition({static_cast<float>(i % 10) * 12.0f - 54.0f, 0.2f, static_cast<float>(i / 10) * 25.0f});
  auto* box = o->AddComponent<BoxCollider>();
  box->center = {0, 0.75f, 0};
  box->size = {1.8f, 0.7f, 4.2f};
  auto* body = o->AddComponent<Rigidbody>();
  body->mass = 1400;
  body->centerOfMass = {0, 0.45f, 0};
  o->AddComponent<VehicleController>();
  o->AddComponent<SweepingDriver>()->phase = static_cast<float>(i);
}

}  // namespace

double VehiclesThroughEngine(const VehicleRunOptions& options) {
  Engine engine(EngineOptions{});
  GameObject* ground = GameObject::Create("Ground");
  ground->transform.SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
  for (int i = 0; i < options.cars; ++i) BuildCar(i);
  const int steps = static_cast<int>(std::lround(options.seconds / 0.02));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) engine.Step(0.02);  // one fixed step per frame
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return static_cast<double>(steps) * 0.02 / wall;
}

}  // namespace bench
