/*
 * Routes both the start and later calls through one toggle, which does nothing while `tween` is
 * unset.
 */
#include "game/effects/fading.hpp"

#include "engine/ui/panel_tween.hpp"

namespace game {

void Fading::Start() { FadeInOut(); }

void Fading::FadeInOut() {
  if (tween) tween->Toggle();
}

}  // namespace game
