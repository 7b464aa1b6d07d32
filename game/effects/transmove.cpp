/*
 * Steers straight at the chosen waypoint every physics step; an index out of range or an empty
 * handle leaves the object where it is.
 */
#include "game/effects/transmove.hpp"

#include "engine/core/time.hpp"

namespace game {

void transmove::FixedUpdate() {
  if (currentTarget < 0 || currentTarget >= static_cast<int>(Target.size()) || !Target[currentTarget]) return;
  engine::Transform& t = transform();
  // Turning comes first, because the move below follows the new forward.
  t.LookAt(Target[currentTarget]->transform.position());
  t.SetPosition(t.position() + t.forward() * (speed * engine::Time::deltaTime));
}

}  // namespace game
