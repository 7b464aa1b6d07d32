/*
 * Moves the camera rig between the place it had at Start and the ride place, using one blend
 * factor that climbs while the vehicle has a parent and falls while it has none.
 */
#include "game/level/ride_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "game/level/game_manager_script.hpp"

namespace game {

void RideView::Start() {
  if (!rig) return;
  chaseDistance_ = rig->distance;
  chaseHeight_ = rig->height;
  chaseFraming_ = rig->framing;
  started_ = true;
}

void RideView::Update() {
  if (!started_ || !rig || !gm) return;
  const engine::GameObject* vehicle = gm->Vehicle.get();
  const bool riding = vehicle && vehicle->transform.parent();
  // The ride's view from the first frame: no swing down from the chase place at the start.
  if (first_) blend_ = riding ? 1.0f : 0.0f;
  first_ = false;
  // With easeSeconds at zero or below, the step is a whole blend, so the rig jumps in one frame.
  const float step = easeSeconds > 0 ? engine::Time::deltaTime / easeSeconds : 1.0f;
  blend_ = std::clamp(blend_ + (riding ? step : -step), 0.0f, 1.0f);
  // Smoothstep, for a gentle start and stop: a blend of 0.25 gives about 0.16, 0.5 stays 0.5.
  const float t = blend_ * blend_ * (3 - 2 * blend_);
  rig->distance = chaseDistance_ + (rideDistance - chaseDistance_) * t;
  rig->height = chaseHeight_ + (rideHeight - chaseHeight_) * t;
  rig->framing = chaseFraming_ + (rideFraming - chaseFraming_) * t;
}

}  // namespace game
