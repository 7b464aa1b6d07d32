#pragma once
// How the autoplay bot flies a landing mission: from what the pilot sees (where the plane is, its
// attitude, its speed, the throttle lever) which of the player's flight controls to hold this
// frame. Take off along the nose, climb, pass the way points (the briefing point first), join the
// runway's centre line far out, come down the glide path, flare, and stand on the brakes until
// the plane is parked. Every control is a key held or not: a wanted amount of stick becomes a
// pattern of presses whose average is that amount, as a player tapping keys gives.
#include <vector>

#include "engine/core/math.hpp"

namespace game::autoplay {

struct PlaneView {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 forward{0, 0, 1};
  engine::Vector3 up{0, 1, 0};
  engine::Vector3 right{1, 0, 0};
  engine::Vector3 velocity{0, 0, 0};  // m/s
  float lever = 0;                    // the throttle lever, 0..1
  bool grounded = true;
};

struct FlightControls {
  bool throttleUp = false, throttleDown = false;
  bool pitchUp = false, pitchDown = false;
  bool rollLeft = false, rollRight = false;
  bool yawLeft = false, yawRight = false;
  bool airBrake = false;
};

// A runway as it lies: its middle on the ground, the way along it (either end may be used) and
// its length.
struct RunwayView {
  engine::Vector3 centre{0, 0, 0};
  engine::Vector3 along{0, 0, 1};
  float length = 220;
};

class FlightDriver {
 public:
  enum class Phase { TakeOff, Cruise, Approach, Rollout };

  // `waypoints`: points to fly through in order before the landing (their height is ignored).
  FlightDriver(std::vector<engine::Vector3> waypoints, const RunwayView& runway);

  FlightControls Fly(const PlaneView& plane, float dt);

  Phase phase() const { return phase_; }

 private:
  struct Stick {
    float pitch = 0, roll = 0, yaw = 0;  // -1..1 each, + is nose up, right wing down, nose right
    float lever = 0;                     // wanted throttle lever
    bool airBrake = false;
  };

  void ChooseLandingEnd(const PlaneView& plane);
  Stick TakeOff(const PlaneView& plane);
  Stick Cruise(const PlaneView& plane);
  Stick Approach(const PlaneView& plane);
  Stick Rollout(const PlaneView& plane);
  // Holds the plane on a climb angle (radians) and a heading towards `aim`, at `speed` (m/s).
  Stick Steer(const PlaneView& plane, float climb, const engine::Vector3& aim, float speed, float maxBank);
  FlightControls Press(const Stick& stick, const PlaneView& plane);

  std::vector<engine::Vector3> waypoints_;
  std::size_t next_ = 0;
  RunwayView runway_;
  engine::Vector3 touchdown_{0, 0, 0};  // where the wheels should meet the runway
  engine::Vector3 way_{0, 0, 1};        // the landing direction
  bool endChosen_ = false;
  Phase phase_ = Phase::TakeOff;
  float groundY_ = 0;
  // What each key owes: the difference between the stick wanted and the presses given so far.
  float pitchOwed_ = 0, rollOwed_ = 0, yawOwed_ = 0;
};

}  // namespace game::autoplay
