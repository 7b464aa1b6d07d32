/*
 * Adds up physics time while a pedal is held near an anchor point; Clear moves the anchor to the
 * vehicle and zeroes the count.
 */
#include "game/level/stuck_timer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/vehicles/vehicle_controller.hpp"

namespace game {

void StuckTimer::OnEnable() { Clear(); }

void StuckTimer::Clear() {
  from_ = transform().position();
  stuckFor_ = 0;
}

void StuckTimer::FixedUpdate() {
  const auto* car = GetComponent<engine::VehicleController>();
  const bool pressing = car && (car->throttleInput > 0.1f || car->brakeInput > 0.1f);
  // The anchor stays put during a count, so slow creeping still adds up to getting away.
  if (!pressing || engine::Distance(transform().position(), from_) > radius) {
    Clear();
    return;
  }
  stuckFor_ += engine::Time::fixedDeltaTime;
}

}  // namespace game
