#pragma once
// The game's rules on an enemy's AI driver: it chases the player vehicle (tag "Player", looked up
// once at start) while it is strictly closer than 15 units and otherwise follows its route; it
// backs off (drive direction -1) on contact with "Player" or "Enemy" and drives forward again
// 1.5 s of game time after each such contact ends (one routine per enemy goes through the
// contacts' ends in turn, however many there are: cars that scrape along each other end contacts
// every step). Nothing of this runs while the vehicle does
// not accept control, nor once the enemy is destroyed (its health switches the driver off).
#include <deque>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/reset_on_copy.hpp"

namespace engine {
class AiDriver;
class GameObject;
class VehicleController;
}  // namespace engine

namespace game {

class EnemyPursuit : public engine::Component {
 public:
  inline static constexpr float kChaseDistance = 15;
  inline static constexpr float kBackOffSeconds = 1.5f;

  engine::Handle<engine::GameObject> Player;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  bool chasing() const { return chasing_; }
  // Points the AI driver at the player this step.
  void HitPlayerCar();

 private:
  // Drives forward at each time in `ends` (the game clock at which a back-off is over), oldest
  // first; ends with the queue. The queue lives in the routine: it goes with it when the routine
  // is stopped (the enemy switched off) or done.
  engine::Routine WaitToHit(std::shared_ptr<std::deque<double>> ends);
  bool Live() const;  // the rules apply: enabled, its driver on, the vehicle accepting control
  engine::VehicleController* Vehicle() const;
  engine::AiDriver* Driver() const;

  bool chasing_ = false;
  engine::ResetOnCopy<std::weak_ptr<std::deque<double>>> backOffEnds_;  // of the running WaitToHit
};

}  // namespace game
