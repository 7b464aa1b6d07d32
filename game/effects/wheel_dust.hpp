#pragma once
// Dust behind the wheels, for every vehicle of the scene: a wheel on the ground throws up puffs
// as the vehicle picks up speed, more while it slides sideways (a drift); off the road (grass,
// dirt) brown dust, five times as much as the faint haze of the road, where a slide leaves tyre
// smoke (a RoadSurface says where the roads are; without one, everything is open ground). The
// puffs are short bursts of a pool of particle effects placed where the wheel meets the ground;
// they stay where they were thrown up while the vehicle drives on, and the oldest is reused
// first. Nothing is thrown up while the game stands still (time scale 0).
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class ParticleSystem;
class VehicleController;
}  // namespace engine

namespace game {

class RoadSurface;

class WheelDust : public engine::Component {
 public:
  static constexpr int kPuffs = 64;

  // Puffs a second from one wheel at `speed` km/h sliding `slipDegrees` (any sign) off or on the
  // road.
  static float PuffsPerSecond(float speed, float slipDegrees, bool onRoad);

  void Start() override;
  void Update() override;

 private:
  struct Wheels {
    engine::Handle<engine::VehicleController> vehicle;
    std::array<float, 4> owed{};  // parts of a puff, per wheel
    bool onRoad = false;
    float surfaceAge = 1e9f;  // game seconds since the road was looked up under it
  };
  void FindVehicles();
  void Throw(const engine::Vector3& at, const engine::Color& color);

  std::vector<Wheels> vehicles_;
  std::vector<engine::Handle<engine::ParticleSystem>> puffs_;
  engine::Handle<RoadSurface> roads_;
  float lookAgain_ = 0;  // game seconds to the next look for vehicles
  int next_ = 0;
};

}  // namespace game
