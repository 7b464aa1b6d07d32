/*
 * Filters a contact down to the player's first ram of an enemy in a crash, then takes the damage
 * from one vehicle's speed.
 */
#include "game/level/ram_damage.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_script.hpp"

namespace game {
namespace {

// A missing body counts as standing still, so its ram deals 0.
float SpeedOf(const engine::Rigidbody* body) { return body ? glm::length(body->velocity()) : 0.0f; }

}  // namespace

void RamDamage(engine::VehicleController& self, const engine::Collision& collision) {
  if (!self.CompareTag("Player") || !collision.gameObject || !collision.gameObject->CompareTag("Enemy")) return;
  engine::GameObject* enemy = collision.gameObject;
  auto* health = enemy->GetComponentInParent<HealthScript>();
  if (!health) return;
  // Body and hit box each report the crash: it rams once.
  if (auto* own = self.GetComponent<HealthScript>(); own && !own->FirstRamOfCrash(*health)) return;
  // The threshold is in km/h, the damage speeds in m/s: driving at 10 m/s deals 20, while an enemy
  // hitting a standing player at 4 m/s takes 10.
  const float damage = self.speed() >= 2.0f ? 2.0f * SpeedOf(self.rigidbody()) : 2.5f * SpeedOf(collision.rigidbody);
  health->Damage(damage);
}

}  // namespace game
