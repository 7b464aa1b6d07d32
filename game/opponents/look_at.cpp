/*
 * Aims at the chosen target's x and z but at its own y, so the object turns without tilting.
 */
#include "game/opponents/look_at.hpp"

namespace game {

void LookAt::Update() {
  if (i < 0 || i >= static_cast<int>(target.size()) || !target[i]) return;
  engine::Transform& t = transform();
  const engine::Vector3 at = target[i]->transform.position();
  t.LookAt({at.x, t.position().y, at.z});
}

}  // namespace game
