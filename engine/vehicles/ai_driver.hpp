#pragma once
// Drives the VehicleController on its object: toward a destination when one is set (or toward a
// `target` object it chases), otherwise along its route of waypoints. Steering, throttle and
// brake come from the angle and distance to the goal; with the car's direction -1 it backs
// toward the goal, steering for its tail. Three short rays ahead steer it around obstacles and
// slow it for things in its way; while they find nothing, the car drives straight at a moderate
// speed and chases nothing, their answer holds for the next two steps (it moves under a metre).
// Nothing happens while the car does not accept control.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reset_on_copy.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

class VehicleController;

class AiDriver : public Component {
 public:
  // Route.
  std::vector<Vector3> waypoints;
  bool loop = true;
  int currentWaypoint = 0;
  float waypointRadius = 5.0f;  // a waypoint counts as passed this close (m)

  // Destination: while set it takes over from the route.
  void SetDestination(const Vector3& destination);
  void ClearDestination();
  bool hasDestination() const { return hasDestination_; }
  Vector3 destination() const { return destination_; }
  Handle<GameObject> target;  // when set, the destination follows it every step
  float stopDistance = 3.0f;  // stops this close to the destination (m)
  // Off: the destination is driven at as a waypoint is, at full speed and without stopping.
  bool arriveAtDestination = true;
  bool reachedDestination() const { return reached_; }

  // Speeds in km/h.
  float cruiseSpeed = 60.0f;
  float cornerSpeed = 25.0f;
  float approachDeceleration = 4.0f;  // m/s^2 it plans to brake with before the destination

  // Obstacle probe.
  float probeLength = 10.0f;
  std::uint32_t probeLayers = Physics::DefaultRaycastLayers;

  VehicleController* vehicle() const;

  void FixedUpdate() override;
  void OnDisable() override;

 private:
  bool PickGoal(Vector3& goal, bool& arriving);
  // Distance to the first obstacle along the ray, or -1.
  float Probe(const Vector3& start, const Vector3& dir, float length) const;
  bool ProbesDue(float angle, bool reverse, float speed);
  void ProbeAll(bool reverse);
  void Release();

  Vector3 destination_{0, 0, 0};
  bool hasDestination_ = false;
  bool reached_ = false;
  bool obstacleAhead_ = false;
  // The probes' last answers (distances, -1 for nothing) and how many steps they have held.
  float ahead_ = -1, left_ = -1, right_ = -1;
  // The answers are of this drive: not until the first probe, nor after a pause or in a copy.
  ResetOnCopy<bool> probed_;
  bool probedReversing_ = false;
  int stepsSinceProbe_ = 0;
  ResetOnCopy<RayRegion> probeRegion_;  // what the three probes may meet, gathered once a probing step
};

}  // namespace engine
