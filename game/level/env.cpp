/*
 * Claims the run-long slot at Start, through the shared session handle.
 */
#include "game/level/env.hpp"

#include "engine/core/game_object.hpp"
#include "game/state/run_long.hpp"

namespace game {

void Env::Start() { ClaimRunLongInstance(instance, *this, gameObject()); }

}  // namespace game
