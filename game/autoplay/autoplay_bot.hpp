#pragma once
// The autoplay bot: plays levels as a player would, for tests that prove a level can be won and
// for watching the game play itself in the window. It opens each level's scene, answers the start
// and briefing panels with their controls, and drives the player's vehicle along the level's
// route with the player's controls alone (it never moves the car or calls the level's code); at
// each level's end it reports one line and goes on to the next, then asks the game to quit.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/autoplay/bot_random.hpp"
#include "game/autoplay/flight_driver.hpp"
#include "game/autoplay/hunt_driver.hpp"
#include "game/autoplay/menu_walk.hpp"
#include "game/autoplay/person_driver.hpp"
#include "game/autoplay/person_pilot.hpp"
#include "game/autoplay/player_view.hpp"
#include "game/autoplay/route_driver.hpp"

namespace engine {
class Button;
class VehicleController;
}  // namespace engine

namespace game {

class GameManagerScript;
class LevelRoute;

namespace autoplay {

struct LevelResult {
  std::string scene;
  bool complete = false;
  std::string reason;        // why it failed: "time out", "vehicle destroyed", "stuck"
  float clock = 0;           // the level's clock at the start (s)
  float left = 0;            // on the clock when the outcome came (s)
  int coins = 0;             // earned in the level
  std::string Line() const;  // "level 3: complete, 41.2 s of 120 s left, 150 coins"
};

}  // namespace autoplay

class AutoplayBot : public engine::Component {
 public:
  static constexpr float kRepairAt = 0.35f;  // of full health: below it, a repair comes first
  static constexpr float kReadMin = 0.3f,
                         kReadMax = 1.5f;               // real seconds a panel is read before its control is pressed
  static constexpr float kSetOffMax = 0.5f;             // game seconds at most before the first key
  static constexpr float kJamRadius = 2, kJamTime = 5;  // metres not left in game seconds: wedged
  static constexpr int kRunwayLookColumns = 48, kRunwayLookRows = 24;  // the person pilot's looks over the picture

  std::vector<std::string> levels;  // scene names, played in order
  // Plays as a person at the keyboard would: from the HUD alone (player_view.hpp), with the keys
  // alone, a reaction time after what it sees. Otherwise the exact bot, whose privileges are named
  // in exact_sight.hpp.
  bool asPerson = false;
  // Seeds the bot's own random numbers (apart from the game's).
  void Seed(std::uint64_t seed) { random_ = autoplay::BotRandom(seed); }
  std::function<void(const autoplay::LevelResult&)> onResult;
  bool quitWhenDone = true;

  const std::vector<autoplay::LevelResult>& results() const { return results_; }
  bool done() const { return done_; }

  void Awake() override;
  void Update() override;

 private:
  // The level's panels and controls, found once when its scene has loaded.
  struct Panels {
    engine::Handle<engine::GameObject> complete, failed, hud;
    std::vector<engine::Handle<engine::Button>> answers;  // the start and briefing panels' controls
    engine::Handle<engine::Button> reset;
    engine::Handle<GameManagerScript> gm;
    engine::Handle<LevelRoute> route;
  };

  void FindPanels();
  // On the way to the level through the menus, as a player goes.
  void WalkMenus();
  void AnswerPanels();
  void Drive(GameManagerScript& gm);
  bool Fly();  // false: no plane to fly
  // The repair to drive for when the car is badly hurt, if the level has one standing.
  autoplay::Controls DriveExactly(GameManagerScript& gm, const engine::VehicleController& car, float dt);
  // Not the drivers' StuckWatch: this one counts height as well (a car rocking on a wreck is not
  // wedged) and whatever the controls; judged on the ground alone, seed 2 loses level 9.
  bool Jammed(const engine::Vector3& at, float dt);
  void Finish(GameManagerScript& gm, bool complete);
  void ReleaseControls();

  std::size_t current_ = 0;
  bool inLevel_ = false;          // the level's scene is the active one and its panels are found
  std::size_t unlockedFor_ = -1;  // the level whose unlock is set
  bool playing_ = false;
  bool done_ = false;
  float clock_ = 0;
  float clockLeft_ = 0;
  float playedFor_ = 0;
  float setOff_ = 0;  // game seconds of play before the first key
  engine::Vector3 jammedAt_{0, 0, 0};
  float jammedFor_ = 0;
  float shownFor_ = 0;  // real seconds the outcome panel has been up
  int coinsBefore_ = 0;
  std::optional<autoplay::RouteDriver> driver_;
  std::optional<autoplay::FlightDriver> pilot_;
  std::optional<autoplay::HuntDriver> hunter_;
  std::optional<autoplay::PersonDriver> person_;
  std::optional<autoplay::PersonPilot> personPilot_;
  autoplay::HudReader hud_;
  autoplay::MenuWalk menus_;
  autoplay::CameraEyes eyes_;
  autoplay::BotRandom random_;
  Panels panels_;
  bool repairing_ = false;
  float readFor_ = -1;  // real seconds left before pressing the panel's control; -1: not drawn yet
  std::vector<autoplay::LevelResult> results_;
};

}  // namespace game
