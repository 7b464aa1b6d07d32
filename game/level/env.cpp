#include "game/level/env.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void Env::Start() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game
