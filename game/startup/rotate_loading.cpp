/*
 * Spins its object every frame; the default speed of -150 gives -2 degrees.
 */
#include "game/startup/rotate_loading.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void RotateLoading::Update() { transform().Rotate({0.0f, 0.0f, speed / 75.0f}); }

}  // namespace game
