#pragma once
// What a recorded session (`missiondrive --record FILE`) checks of the levels it played: when a
// level's complete or failed panel comes up, an expect line for the panel, the failed panel's
// reason and the coin balance; at the end of the run the balance again. Installed only on a
// recorded run, after its recorder.
#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Engine;
}

namespace game {
class UIController;
}

namespace app {

class OutcomeNotes : public engine::EngineSystem {
 public:
  static OutcomeNotes& Install(engine::Engine& engine);

  void SceneLoaded(engine::Scene& scene) override;
  void EndOfFrame() override;
  void Quit() override;

 private:
  engine::Handle<game::UIController> ui_;  // the loaded level's; none outside a level
  bool completeUp_ = false, failedUp_ = false;
};

}  // namespace app
