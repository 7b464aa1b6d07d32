/*
 * Adds up sliding time and pays it out as whole points, one interface call for each.
 */
#include "game/level/drift_meter.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ui_controller.hpp"

namespace game {

void DriftMeter::Update() {
  auto* car = gm && gm->Vehicle ? gm->Vehicle->GetComponent<engine::VehicleController>() : nullptr;
  if (!car || !ui || !car->isActiveAndEnabled()) return;
  const bool sliding =
      car->anyWheelGrounded() && car->speed() >= minSpeed && std::abs(car->sideSlip()) >= minSlipDegrees;
  if (!sliding) {
    // A break in the slide drops the unpaid remainder.
    drifting_ = 0;
    return;
  }
  drifting_ += engine::Time::deltaTime;
  // At 0.05 s a point, 0.12 s pays two points and carries 0.02 s over; secondsPerPoint must be
  // above zero for the loop to end.
  for (; drifting_ >= secondsPerPoint; drifting_ -= secondsPerPoint) ui->UpdateDriftPoints();
}

}  // namespace game
