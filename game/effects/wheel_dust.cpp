#include "game/effects/wheel_dust.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/road_surface.hpp"

namespace game {
namespace {

constexpr engine::Color kDust{0.62f, 0.53f, 0.4f, 0.7f};
constexpr engine::Color kTyreSmoke{0.85f, 0.85f, 0.85f, 0.6f};
constexpr engine::Color kRoadHaze{0.55f, 0.52f, 0.48f, 0.3f};  // grit off the tarmac, driving straight
constexpr float kLift = 0.35f;                                 // metres above the ground a puff starts
constexpr float kSurfaceEvery = 0.25f;                         // game seconds between looks at what a vehicle stands on

// Where each wheel's count of puffs starts, so that the four wheels do not throw up theirs at once.
constexpr std::array<float, 4> kPhase{0, 0.5f, 0.25f, 0.75f};

}  // namespace

float WheelDust::PuffsPerSecond(float speed, float slipDegrees, bool onRoad) {
  const float pace = std::clamp((speed - 10) / 50, 0.0f, 1.0f);
  const float slide = std::clamp((std::fabs(slipDegrees) - 6) / 20, 0.0f, 1.0f) * std::clamp(speed / 20, 0.0f, 1.0f);
  return onRoad ? pace + 6 * slide : 5 * pace + 8 * slide;
}

void WheelDust::Start() {
  for (int i = 0; i < kPuffs; ++i) {
    // Made switched off, so that the effect does not play on being added.
    auto* object = engine::GameObject::Create("DustPuff", &gameObject());
    object->SetActive(false);
    auto* puff = object->AddComponent<engine::ParticleSystem>();
    puff->loop = false;
    puff->playOnAwake = false;
    puff->duration = 0.1f;
    puff->emissionRate = 60;  // six grains a puff
    puff->maxParticles = 8;
    puff->startLifetime = 1.2f;
    puff->startSpeed = 1.0f;
    puff->startSize = 0.4f;
    puff->endSize = 1.7f;
    puff->gravityModifier = -0.04f;  // hangs in the air, rising a little
    object->SetActive(true);
    puffs_.emplace_back(puff);
  }
  roads_ = engine::Handle<RoadSurface>(engine::FindObjectOfType<RoadSurface>());
}

void WheelDust::FindVehicles() {
  std::vector<Wheels> found;
  for (engine::VehicleController* v : engine::FindObjectsOfType<engine::VehicleController>()) {
    auto known = std::find_if(vehicles_.begin(), vehicles_.end(), [&](const Wheels& w) { return w.vehicle == v; });
    found.push_back(known != vehicles_.end() ? *known : Wheels{engine::Handle<engine::VehicleController>(v), kPhase});
  }
  vehicles_ = std::move(found);
}

void WheelDust::Update() {
  const float dt = engine::Time::deltaTime;
  if (dt <= 0) return;
  if ((lookAgain_ -= dt) <= 0) {
    FindVehicles();
    lookAgain_ = 1;  // vehicles come (a dropped car) and go
  }
  for (Wheels& w : vehicles_) {
    engine::VehicleController* v = w.vehicle.get();
    if (!v || !v->isActiveAndEnabled()) continue;
    const engine::Transform& t = v->transform();
    if ((w.surfaceAge += dt) >= kSurfaceEvery) {
      w.onRoad = roads_ && roads_->OnRoad(t.position());
      w.surfaceAge = 0;
    }
    const float speed = v->speed(), slip = v->sideSlip();
    const float rate = PuffsPerSecond(speed, slip, w.onRoad);
    const bool sliding = std::fabs(slip) > 12 && speed > 15;
    const engine::Color& color = !w.onRoad ? kDust : sliding ? kTyreSmoke : kRoadHaze;
    for (int i = 0; i < 4; ++i) {
      if (rate <= 0 || !v->isGrounded(static_cast<engine::VehicleController::Wheel>(i))) {
        w.owed[i] = kPhase[i];
        continue;
      }
      if ((w.owed[i] += rate * dt) < 1) continue;
      w.owed[i] -= 1;
      // Just above where the wheel meets the ground (a puff drawn as one point is hidden whole
      // once its middle is under the road), in the vehicle's frame: front wheels first, left first.
      const float side = (i % 2 == 0 ? -0.5f : 0.5f) * v->trackWidth;
      const float along = (i < 2 ? 0.5f : -0.5f) * v->wheelBase;
      const float down = v->wheelHeight - v->suspensionRestLength - v->wheelRadius + kLift;
      Throw(t.TransformPoint({side, down, along}), color);
    }
  }
}

void WheelDust::Throw(const engine::Vector3& at, const engine::Color& color) {
  engine::ParticleSystem* puff = puffs_[static_cast<std::size_t>(next_)].get();
  next_ = (next_ + 1) % kPuffs;
  if (!puff) return;
  puff->transform().SetPosition(at);
  puff->startColor = color;
  puff->Play();
}

}  // namespace game
