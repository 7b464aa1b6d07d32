/*
 * Checks health on each update and repaints the body only when the answer changes, working from
 * stored colours.
 */
#include "game/level/damage_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "game/level/health_script.hpp"

namespace game {

void DamageLook::Update() {
  const auto* health = GetComponent<HealthScript>();
  if (!health || health->startingHealth <= 0) return;
  // With a starting health of 100 and a share of 0.5, 49 is damaged and 50 is not.
  const bool damaged = health->currentHealth < belowShare * health->startingHealth;
  if (damaged != showing_) Show(damaged);
}

void DamageLook::Show(bool damaged) {
  showing_ = damaged;
  const auto* health = GetComponent<HealthScript>();
  // Filled before the first darkening, so the stored colours are the undamaged ones and repeated
  // damage does not darken twice.
  if (damaged && painted_.empty() && health && health->NotDestroyedObjects)
    for (engine::MeshRenderer* r : health->NotDestroyedObjects->GetComponentsInChildren<engine::MeshRenderer>(true))
      painted_.push_back({engine::Handle<engine::MeshRenderer>(r), r->color});
  for (const Painted& p : painted_) {
    if (!p.renderer) continue;
    engine::Color c = p.color;
    if (damaged) c = {c.r * darkening, c.g * darkening, c.b * darkening, c.a};
    p.renderer->color = c;
  }
}

}  // namespace game
