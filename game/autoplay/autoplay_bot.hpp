#pragma once
// The autoplay bot: plays levels as a player would, for tests that prove a level can be won and
// for watching the game play itself in the window. It opens each level's scene, answers the start
// and briefing panels with their controls, and drives the player's vehicle along the level's
// route with the player's controls alone (it never moves the car or calls the level's code); at
// each level's end it reports one line and goes on to the next, then asks the game to quit.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/autoplay/flight_driver.hpp"
#include "game/autoplay/route_driver.hpp"

namespace game {

class GameManagerScript;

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
  std::vector<std::string> levels;  // scene names, played in order
  std::function<void(const autoplay::LevelResult&)> onResult;
  bool quitWhenDone = true;

  const std::vector<autoplay::LevelResult>& results() const { return results_; }
  bool done() const { return done_; }

  void Awake() override;
  void Update() override;

 private:
  void StartLevel();
  void AnswerPanels();
  void Drive(GameManagerScript& gm);
  bool Fly();  // false: no plane to fly
  void Finish(GameManagerScript& gm, bool complete);
  void ReleaseControls();

  std::size_t current_ = 0;
  bool loading_ = false;
  bool playing_ = false;
  bool done_ = false;
  float clock_ = 0;
  float clockLeft_ = 0;
  float playedFor_ = 0;
  float shownFor_ = 0;  // real seconds the outcome panel has been up
  int coinsBefore_ = 0;
  std::optional<autoplay::RouteDriver> driver_;
  std::optional<autoplay::FlightDriver> pilot_;
  engine::Handle<engine::GameObject> hunted_;  // the enemy being rammed
  std::vector<autoplay::LevelResult> results_;
};

}  // namespace game
