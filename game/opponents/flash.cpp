#include "game/opponents/flash.hpp"

#include "engine/core/game_object.hpp"
#include "game/level/game_manager_script.hpp"

namespace game {

void flash::Start() {
  StartCoroutine(Flash());
  gm = engine::Handle<GameManagerScript>(engine::FindObjectOfType<GameManagerScript>());
}

void flash::Update() {
  // No player vehicle (none chosen, or it is gone): nothing is in range.
  engine::GameObject* player = gm ? gm->Vehicle.get() : nullptr;
  startspawn = player && engine::Distance(player->transform.position(), transform().position()) < distancetospawn;
}

engine::Routine flash::Flash() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(spawntime);
    if (startspawn && SpawnObject)
      engine::Instantiate(*SpawnObject, transform().position(), engine::QuaternionIdentity());
  }
}

}  // namespace game
