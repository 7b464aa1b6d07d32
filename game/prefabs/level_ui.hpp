#pragma once
// The in-level interface of every level scene: one canvas with the driving controls and clock,
// the start panel, the optional briefing, the tutorial with its three hints, the pause, complete
// and failed panels, the mid-level briefing, the notices and popups, the store's extra-time
// panel and offers, and the loading overlay. Objects are named after the fields that hold them
// and controls after the handlers they call.
#include <optional>
#include <string>

#include "engine/core/handle.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class GameManagerScript;
class PurchaseCoins;
class UIController;
}  // namespace game

namespace game::prefabs {

struct LevelUiOptions {
  std::string title;                    // the start panel's heading
  std::string objective;                // one line under it
  std::optional<std::string> briefing;  // a briefing panel over the start panel
  bool tutorial = true;
  bool flight = false;  // a flown level: flight controls, the parking gauge, the wrong-runway notice
};

struct LevelUi {
  engine::GameObject* canvas = nullptr;
  UIController* ui = nullptr;
  PurchaseCoins* store = nullptr;
  engine::Text* timerText = nullptr;
  engine::GameObject* resetButton = nullptr;
  engine::Image* healthBar = nullptr;  // the player vehicle's bar
  engine::Button* startButton = nullptr;
  engine::Image* parkingGauge = nullptr;      // a flown level's only
  engine::GameObject* wrongRunway = nullptr;  // a flown level's only
};

// Builds the interface; its reset control calls the manager's RCar.
LevelUi BuildLevelUi(const LevelUiOptions& options, engine::Handle<GameManagerScript> gm);

// The key list shown on the pause panel.
extern const char* const kKeysHelp;

}  // namespace game::prefabs
