/*
 * Turns the object a little each frame in proportion to frame time: factor 10 at speed 0.1 gives
 * one degree per second.
 */
#include "game/effects/planet_rotate.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

void planetRotate::Update() {
  const float step = speed * engine::Time::deltaTime;
  transform().Rotate({rotateFactorX * step, rotateFactorY * step, static_cast<float>(rotateFactorZ) * step});
}

}  // namespace game
