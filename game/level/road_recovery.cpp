/*
 * Keeps a timer for each tagged vehicle and moves one that has been out of bounds long enough to
 * the nearest road. Update hooks the controllers and runs the timers every frame, so vehicles that
 * appear later are covered too. A controller's onReset leads to the same PutBack without the wait.
 * Putting the player back also raises the notice, which ShowNotice stamps with real time and
 * Update later hides.
 */
#include "game/level/road_recovery.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/scene_refs.hpp"

namespace game {

using engine::GameObject;
using engine::Vector3;
using engine::VehicleController;

namespace {

bool IsLevelVehicle(const GameObject& object) { return object.CompareTag("Player") || object.CompareTag("Enemy"); }

// A vehicle that is being carried (kinematic) or has been switched off (destroyed) is left to
// whatever moves it.
bool Rescuable(const VehicleController& controller) {
  if (!controller.enabled()) return false;
  const auto* body = controller.rigidbody();
  return body && !body->isKinematic;
}

}  // namespace

void RoadRecovery::Start() {
  if (!notice) notice = GameObject::Find(kNoticeName);
}

bool RoadRecovery::Lost(const Vector3& p) const {
  // The area's y members hold map z; a position exactly on the border still counts as inside.
  return p.x < areaMin.x || p.x > areaMax.x || p.z < areaMin.y || p.z > areaMax.y || p.y < floorHeight;
}

RoadRecovery::Watch& RoadRecovery::WatchOf(VehicleController& controller) {
  // A vehicle gone since the last frame has left the map already (Update), so an address taken
  // again by a new one starts a new watch.
  auto [it, added] = watches_.try_emplace(&controller.gameObject());
  if (added) it->second.vehicle = engine::Handle<GameObject>(&controller.gameObject());
  return it->second;
}

void RoadRecovery::Hook(VehicleController& controller) {
  if (controller.onReset) return;  // someone else already decides where this car goes
  // The hook stays on the controller, so it captures a handle, tested at each call, instead of a
  // bare pointer to this component.
  engine::Handle<RoadRecovery> self(this);
  controller.onReset = [self](VehicleController& car) {
    if (self && self->isActiveAndEnabled() && IsLevelVehicle(car.gameObject())) self->PutBack(car.gameObject());
  };
}

void RoadRecovery::Update() {
  std::erase_if(watches_, [](const auto& entry) { return !entry.second.vehicle; });
  for (VehicleController* controller : engine::FindObjectsOfType<VehicleController>()) {
    GameObject& car = controller->gameObject();
    if (!IsLevelVehicle(car)) continue;
    Hook(*controller);
    Watch& watch = WatchOf(*controller);
    if (!Rescuable(*controller) || !Lost(car.transform.position())) {
      // Time out must be unbroken: with 0.75 s of grace, 0.5 s out, a frame inside and another 0.5
      // s out moves nothing.
      watch.lostFor = 0;
      continue;
    }
    watch.lostFor += engine::Time::deltaTime;
    // Without a road PutBack fails and the count is kept, so it is tried again on the next frame.
    if (watch.lostFor >= graceSeconds && PutBack(car)) watch.lostFor = 0;
  }
  if (noticeShownAt_ >= 0 && engine::Time::unscaledTime - noticeShownAt_ >= noticeSeconds) {
    Show(notice, false);
    noticeShownAt_ = -1;
  }
}

bool RoadRecovery::PutBack(GameObject& vehicle) {
  const Vector3 from = vehicle.transform.position();
  const RoadPath* road = nullptr;
  float best = 0;
  for (const RoadPath& candidate : roads) {
    if (candidate.samples().empty()) continue;
    const float d = candidate.DistanceFrom(from);
    // The first usable road is taken whatever its distance; on a tie the earlier road stays.
    if (!road || d < best) road = &candidate, best = d;
  }
  if (!road) return false;

  // A nearest point 40 m along with 6 m back gives 34 m; one 4 m along gives 0, the road's start.
  const float along = std::max(0.0f, road->Nearest(from) - backDistance);
  Vector3 at = road->PointAt(along);
  at.y = (ground ? ground(at.x, at.z) : at.y) + restLift;
  vehicle.transform.SetPositionAndRotation(at, engine::LookRotation(road->DirectionAt(along)));
  // Otherwise the body would carry its fall or spin on from the new place.
  if (auto* body = vehicle.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::vec3::zero);
    body->SetAngularVelocity(engine::vec3::zero);
  }
  if (auto* controller = vehicle.GetComponent<VehicleController>()) controller->resetTime = 0;

  if (vehicle.CompareTag("Player")) {
    engine::Debug::Log(kLogLine);
    ShowNotice(kBackOnRoadCaption);
  }
  return true;
}

void RoadRecovery::ShowNotice(const std::string& caption) {
  if (!notice) return;
  if (auto* text = notice->GetComponentInChildren<engine::Text>(true)) text->text = caption;
  notice->SetActive(true);
  // A call while the notice is up replaces the caption and starts its time again.
  noticeShownAt_ = engine::Time::unscaledTime;
}

}  // namespace game
