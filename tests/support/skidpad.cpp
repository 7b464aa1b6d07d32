/*
 * Measures how a garage vehicle handles by driving it through the Input controls in a stepped
 * engine and reading its motion back. Each manoeuvre builds its own Pad in its own scope, so one
 * engine is gone before the next starts. Pad::Frame is the single path by which time passes: it
 * sets the throttle when a speed is held, steps the engine, then updates heading and slip. Figures
 * are differences between readings taken before and after, and a vehicle that never reaches the
 * starting speed leaves its figure at the initial value.
 */
#include "tests/support/skidpad.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/prefabs/vehicles.hpp"

namespace testing_support {
namespace {

using engine::DriveControl;
using engine::Input;
using engine::VehicleController;

constexpr double kFrame = 1.0 / 60;
constexpr float kKmh = 3.6f;
constexpr float kSlabHalf = 3000;  // 6 km of flat ground: 40 s at top speed fits on it

// One run: the slab, one garage vehicle at its near end facing along it, standing.
class Pad {
 public:
  Pad(int vehicle, Steering steering) : steering_(steering) {
    // The process id keeps test processes running side by side apart, the counter keeps the pads
    // within one process apart.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("md-skidpad-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    std::filesystem::create_directories(dataDir_);
    engine::EngineOptions options;
    options.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(options);
    game::prefabs::SetUpVehicleLayers();
    engine::GameObject* ground = engine::GameObject::Create("Skidpad");
    // The slab is 1 m thick, so centring it at -0.5 puts its surface at y = 0.
    ground->transform.SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {2 * kSlabHalf, 1, 2 * kSlabHalf};
    // Starts 100 m in from the near edge, at z = -2900, with 5900 m ahead. Running off the end
    // within 40 s would take an average of 147.5 m/s, or 531 km/h.
    engine::GameObject* car = game::prefabs::GarageVehicle(vehicle, {0, 0, 100 - kSlabHalf}, 0, nullptr);
    car->tag = "Player";
    car->SetActive(true);
    car_ = car->GetComponent<VehicleController>();
    Frames(1.0);  // settle on the wheels
    lastRaw_ = RawHeading();
  }
  ~Pad() {
    // The engine goes first, while its data directory still exists; the error_code overload keeps
    // a failed removal from throwing out of the destructor.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;

  VehicleController& car() { return *car_; }
  float kmh() const { return car_->forwardSpeed() * kKmh; }
  float heading() const { return heading_; }  // degrees turned since the start, + right, unwrapped
  engine::Vector3 position() const { return car_->transform().position(); }

  void Frame() {
    // Plain on/off control, decided from the speed the previous step left: full throttle below the
    // target, none at or above it.
    if (holdKmh_ > 0) Input::SetDriveControl(DriveControl::Throttle, kmh() < holdKmh_);
    engine_->Step(kFrame);
    // Unwraps the jump at 180 degrees: from 179 to -179 the raw step is -358, which becomes +2.
    // lastRaw_ then holds 181, not -179, and drifts further from the raw range with every full
    // turn, hence loops and not a single correction.
    float step = RawHeading() - lastRaw_;
    while (step > 180) step -= 360;
    while (step < -180) step += 360;
    heading_ += step;
    lastRaw_ += step;
    slip_ = std::max(slip_, std::abs(car_->sideSlip()));
  }
  void Frames(double seconds) {
    // Rounds to whole frames, since truncating could lose one to floating-point error: 0.15 s is 9
    // frames.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
  }
  // Throttle until `kmh`; false when the vehicle does not get there in `seconds`.
  bool RunUpTo(float target, double seconds = 40) {
    // The throttle is still held on return, whether the speed was reached or not; callers must
    // hand it to HoldSpeed or release it.
    Input::SetDriveControl(DriveControl::Throttle, true);
    for (int i = 0; kmh() < target; ++i) {
      if (i * kFrame > seconds) return false;
      Frame();
    }
    return true;
  }
  // From now on the throttle keeps the speed near `kmh` (0: hands it back).
  void HoldSpeed(float target) {
    holdKmh_ = target;
    if (target <= 0) Input::SetDriveControl(DriveControl::Throttle, false);
  }
  void Steer(bool right) {
    if (steering_ == Steering::Keys)
      Input::SetDriveControl(DriveControl::Right, right);
    else
      Input::SetDriveAmount(DriveControl::Right, right ? 1.0f : 0.0f);
  }
  float mostSlip() const { return slip_; }
  void ForgetSlip() { slip_ = 0; }

 private:
  float RawHeading() const {
    const engine::Vector3 f = car_->transform().forward();
    // Zero along +z and 90 along +x, matching the convention that a right turn is positive.
    return glm::degrees(std::atan2(f.x, f.z));
  }

  static inline int runs_ = 0;
  Steering steering_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  VehicleController* car_ = nullptr;
  float heading_ = 0, lastRaw_ = 0;
  float holdKmh_ = 0;
  float slip_ = 0;
};

// Held turn at `kmh`: the yaw rate over its last half second of 1.5 s, the radius of that arc.
struct HeldTurn {
  float yawRate = kNone, radius = kNone, mostSlip = 0;
};

// The first second lets the turn build up; only the last 0.5 s is measured for rate and radius,
// while slip counts from the moment steering goes on. If the speed is not reached, rate and radius
// stay NaN and slip stays 0.
HeldTurn HoldTurn(int vehicle, Steering steering, float kmh, double seconds = 1.5) {
  Pad pad(vehicle, steering);
  HeldTurn turn;
  if (!pad.RunUpTo(kmh)) return turn;
  pad.HoldSpeed(kmh);
  pad.ForgetSlip();
  pad.Steer(true);
  pad.Frames(seconds - 0.5);
  const float heading = pad.heading();
  const engine::Vector3 from = pad.position();
  pad.Frames(0.5);
  turn.yawRate = (pad.heading() - heading) / 0.5f;
  const engine::Vector3 d = pad.position() - from;
  const float travelled = std::sqrt(d.x * d.x + d.z * d.z);
  const float radians = glm::radians(std::abs(pad.heading() - heading));
  // Radius is distance over angle, with the straight line standing in for the arc: 10 m over 0.5
  // rad gives 20 m. The threshold avoids dividing by almost nothing when the car barely turns.
  if (radians > 1e-3f) turn.radius = travelled / radians;
  turn.mostSlip = pad.mostSlip();
  return turn;
}

}  // namespace

HandlingFigures MeasureHandling(int vehicle, Steering steering) {
  HandlingFigures f;
  {
    Pad pad(vehicle, steering);
    Input::SetDriveControl(DriveControl::Throttle, true);
    for (int i = 0; i * kFrame < 40; ++i) {
      pad.Frame();
      // The NaN test keeps the first crossing only, as the loop runs on for top speed. Frame i has
      // already been stepped, so i + 1 frames have passed.
      if (std::isnan(f.to100) && pad.kmh() >= 100) f.to100 = static_cast<float>((i + 1) * kFrame);
    }
    f.topSpeed = pad.kmh();
  }
  {
    Pad pad(vehicle, steering);
    if (pad.RunUpTo(100)) {
      Input::SetDriveControl(DriveControl::Throttle, false);
      Input::SetDriveControl(DriveControl::Brake, true);
      const engine::Vector3 from = pad.position();
      // Stops at 0.5 km/h because a brake held from standstill drives the car backwards, as the
      // reverse figures below rely on; 20 s is the cap.
      for (int i = 0; i * kFrame < 20 && pad.kmh() > 0.5f; ++i) pad.Frame();
      f.brakingFrom100 = glm::length(pad.position() - from);
    }
  }
  for (std::size_t i = 0; i < kYawSpeeds.size(); ++i) {
    const HeldTurn turn = HoldTurn(vehicle, steering, kYawSpeeds[i]);
    f.yawRate[i] = turn.yawRate;
    // Leaves out the 140 km/h turn, where a held key may spin the car.
    if (kYawSpeeds[i] < 120) f.mostSlip = std::max(f.mostSlip, turn.mostSlip);
    if (kYawSpeeds[i] == 30) f.circle30 = turn.radius;
  }
  // Just under the speed at which a held key may spin the car, for as long as a long bend takes.
  f.mostSlip = std::max(f.mostSlip, HoldTurn(vehicle, steering, 115, 3).mostSlip);
  {
    Pad pad(vehicle, steering);
    if (pad.RunUpTo(100)) {
      pad.HoldSpeed(100);
      const float start = pad.heading();
      pad.Steer(true);
      pad.Frames(0.3);
      f.heading03 = pad.heading() - start;
      // Adds to the 0.3 s above, making 1 s of steering in total.
      pad.Frames(0.7);
      f.heading1 = pad.heading() - start;
    }
  }
  {
    Pad pad(vehicle, steering);
    if (pad.RunUpTo(100)) {
      pad.HoldSpeed(100);
      const float start = pad.heading();
      pad.Steer(true);
      pad.Frames(0.15);
      pad.Steer(false);
      // Waits out the release, so the figure includes any turning after the control is let go.
      pad.Frames(2);
      f.tap = pad.heading() - start;
    }
  }
  {
    Pad pad(vehicle, steering);
    if (pad.RunUpTo(50)) {
      // No speed is held here: the car coasts into the turn. If half a turn takes longer than 6 s,
      // the figure stays NaN.
      Input::SetDriveControl(DriveControl::Throttle, false);
      const float start = pad.heading();
      pad.Steer(true);
      Input::SetDriveControl(DriveControl::Handbrake, true);
      for (int i = 0; i * kFrame < 6; ++i) {
        pad.Frame();
        if (std::abs(pad.heading() - start) >= 180) {
          f.handbrake180 = static_cast<float>((i + 1) * kFrame);
          break;
        }
      }
    }
  }
  {
    Pad pad(vehicle, steering);
    Input::SetDriveControl(DriveControl::Brake, true);
    pad.Frames(1.5);
    // Forward speed is negative in reverse, so the sign is flipped to give a positive figure.
    f.reverse15 = -pad.kmh();
    pad.Frames(0.5);
    f.reverse2 = -pad.kmh();
  }
  return f;
}

}  // namespace testing_support
