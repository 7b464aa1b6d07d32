#include "engine/vehicles/ai_driver.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace engine {
namespace {

bool Within(const GameObject* object, const GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

constexpr int kProbeEvery = 3;             // steps, while nothing is near and the car drives straight
constexpr float kStraightDegrees = 10.0f;  // the goal this close to dead ahead
constexpr float kHeldTravel = 0.1f;        // of the probe's length, at most, driven on a held answer

}  // namespace

VehicleController* AiDriver::vehicle() const { return GetComponent<VehicleController>(); }

void AiDriver::SetDestination(const Vector3& destination) {
  destination_ = destination;
  if (!hasDestination_) reached_ = false;
  hasDestination_ = true;
}

void AiDriver::ClearDestination() {
  hasDestination_ = false;
  reached_ = false;
}

void AiDriver::OnDisable() {
  *probed_ = false;
  Release();
}

void AiDriver::Release() {
  if (VehicleController* car = vehicle()) {
    car->throttleInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0;
  }
}

bool AiDriver::PickGoal(Vector3& goal, bool& arriving) {
  if (target) SetDestination(target->transform.position());
  if (hasDestination_) {
    goal = destination_;
    arriving = arriveAtDestination;
    return true;
  }
  if (waypoints.empty()) return false;
  const int count = static_cast<int>(waypoints.size());
  currentWaypoint = std::clamp(currentWaypoint, 0, count - 1);
  const Vector3 here = transform().position();
  const bool last = !loop && currentWaypoint == count - 1;
  if (!last && Flat(waypoints[static_cast<std::size_t>(currentWaypoint)] - here) < waypointRadius)
    currentWaypoint = (currentWaypoint + 1) % count;
  goal = waypoints[static_cast<std::size_t>(currentWaypoint)];
  arriving = !loop && currentWaypoint == count - 1;
  return true;
}

float AiDriver::Probe(const Vector3& start, const Vector3& dir, float length) const {
  const Rigidbody* own = vehicle()->rigidbody();
  auto inTheWay = [&](const RaycastHit& hit) {
    if ((own && hit.rigidbody == own) || Within(&hit.gameObject(), &gameObject())) return false;
    if (target && Within(&hit.gameObject(), target.get())) return false;
    return hit.normal.y <= 0.7f;  // ground and gentle slopes are not in the way
  };
  // The nearest hit, stepping past the ones that do not count: usually one query and no list.
  constexpr float kPast = 1e-3f;
  float travelled = 0;
  for (int tries = 0; tries < 4; ++tries) {
    RaycastHit hit;
    if (!probeRegion_->Raycast(start + dir * travelled, dir, hit, length - travelled, probeLayers)) return -1;
    if (inTheWay(hit)) return travelled + hit.distance;
    travelled += hit.distance + kPast;
    if (travelled >= length) return -1;
  }
  for (const RaycastHit& hit : Physics::RaycastAll(start, dir, length, probeLayers))
    if (inTheWay(hit)) return hit.distance;
  return -1;
}

// Every step near a car or a wall, in a turn, toward a destination or a target (a chase), fast or
// after a change of direction; otherwise every kProbeEvery steps.
bool AiDriver::ProbesDue(float angle, bool reverse, float speed) {
  const float heldTravel = speed / 3.6f * Time::fixedDeltaTime * static_cast<float>(kProbeEvery - 1);
  const bool hold = *probed_ && reverse == probedReversing_ && ahead_ < 0 && left_ < 0 && right_ < 0 && !target &&
                    !hasDestination_ && std::abs(angle) < kStraightDegrees && heldTravel < kHeldTravel * probeLength &&
                    ++stepsSinceProbe_ < kProbeEvery;
  if (hold) return false;
  *probed_ = true;
  probedReversing_ = reverse;
  stepsSinceProbe_ = 0;
  return true;
}

void AiDriver::ProbeAll(bool reverse) {
  const float way = reverse ? -1.0f : 1.0f;
  const Vector3 start = transform().position() + transform().up() * 0.8f;
  // Left and right of the car itself, also when it backs up (its tail swings the way it steers).
  const float side = reverse ? -30.0f : 30.0f;
  Vector3 dirs[3];
  Vector3 lo = start, hi = start;
  for (int i = 0; i < 3; ++i) {
    const float yaw = i == 0 ? 0.0f : i == 1 ? -side : side;
    dirs[i] = glm::normalize(EulerToQuaternion({0, yaw, 0}) * (transform().forward() * way));
    lo = glm::min(lo, start + dirs[i] * probeLength);
    hi = glm::max(hi, start + dirs[i] * probeLength);
  }
  const Vector3 room(0.25f, 0.25f, 0.25f);
  probeRegion_->Gather(lo - room, hi + room);
  ahead_ = Probe(start, dirs[0], probeLength);
  left_ = Probe(start, dirs[1], probeLength);
  right_ = Probe(start, dirs[2], probeLength);
}

void AiDriver::FixedUpdate() {
  VehicleController* car = vehicle();
  if (!car || !car->canControl || !car->isActiveAndEnabled()) {
    *probed_ = false;
    return;
  }
  Vector3 goal;
  bool arriving = false;
  if (!PickGoal(goal, arriving)) {
    *probed_ = false;
    Release();
    return;
  }
  const bool reverse = car->direction < 0;
  const Vector3 local = transform().InverseTransformDirection(goal - transform().position());
  const float distance = Flat(local);
  // Angle of the goal from the way the car travels (its tail when it backs up), + to the right.
  const float angle = glm::degrees(std::atan2(local.x, reverse ? -local.z : local.z));
  float steer = Clamp(angle / std::max(1.0f, car->maxSteerAngle), -1.0f, 1.0f);

  float wanted = std::abs(angle) > 50.0f ? cornerSpeed : cruiseSpeed;
  if (arriving) {
    const float room = std::max(0.0f, distance - stopDistance);
    wanted = std::min(wanted, std::sqrt(2.0f * approachDeceleration * room) * 3.6f);
    // Reached within stopDistance; a goal that moves on twice as far is driven to again.
    reached_ = distance <= (reached_ ? 2.0f * stopDistance : stopDistance);
  }
  // Obstacles push the steering away, harder the closer they are; one straight ahead with both
  // sides clear is passed on the side of the goal.
  const float speed = car->speed();
  if (ProbesDue(angle, reverse, speed)) ProbeAll(reverse);
  const float ahead = ahead_, left = left_, right = right_;
  auto nearness = [&](float d) { return d < 0 ? 0.0f : 1.0f - d / probeLength; };
  float avoid = nearness(left) - nearness(right);
  obstacleAhead_ = ahead >= 0;
  if (obstacleAhead_ && std::abs(avoid) < 0.2f) {
    const float away = right < 0 && left >= 0 ? 1.0f : left < 0 && right >= 0 ? -1.0f : (angle < 0 ? -1.0f : 1.0f);
    avoid += away * (0.3f + nearness(ahead));
  }
  steer += 1.5f * avoid;
  if (obstacleAhead_) wanted = std::min(wanted, std::max(8.0f, ahead * 3.0f));
  if (arriving && reached_) wanted = 0;

  float throttle = 0, brake = 0;
  if (speed < wanted) {
    throttle = Clamp01(0.3f + (wanted - speed) / 15.0f);
  } else if (speed > wanted + 4.0f || wanted == 0) {
    brake = Clamp01((speed - wanted) / 15.0f + (wanted == 0 ? 1.0f : 0.2f));
  }
  car->steerInput = Clamp(steer, -1.0f, 1.0f);
  car->throttleInput = throttle;
  car->brakeInput = brake;
  car->handbrakeInput = 0;
}

}  // namespace engine
