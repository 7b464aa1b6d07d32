#include "game/state/session_state.hpp"

namespace game {

void ResetSessionState() {}

}  // namespace game
