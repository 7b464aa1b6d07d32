#pragma once
// A proximity spawner: every `spawntime` seconds of real time (a pause does not stop it) it
// releases a copy of `SpawnObject` at its own place while the player vehicle is strictly closer
// than `distancetospawn`.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GameManagerScript;

class flash : public engine::Component {
 public:
  engine::Handle<engine::GameObject> SpawnObject;
  float spawntime = 2;
  float distancetospawn = 300;
  bool startspawn = false;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Flash();
  engine::Handle<GameManagerScript> gm;
};

}  // namespace game
