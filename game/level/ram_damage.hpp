#pragma once
// The player vehicle's ram rule, run by its controller for each crash (a contact at no less than
// the controller's minimum collision force): an enemy rammed by the player takes 2 × the
// player's speed in m/s while the player drives (2 km/h or more), otherwise 2.5 × the enemy's
// own speed (the enemy ran into a standing player).
namespace engine {
class VehicleController;
struct Collision;
}  // namespace engine

namespace game {

void RamDamage(engine::VehicleController& self, const engine::Collision& collision);

}  // namespace game
