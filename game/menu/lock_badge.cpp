/*
 * Checks the control at start and late in each frame, and shows the lock while it is not
 * interactable.
 */
#include "game/menu/lock_badge.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

void LockBadge::Follow() {
  if (control && lock) lock->SetEnabled(!control->interactable);
}

}  // namespace game
