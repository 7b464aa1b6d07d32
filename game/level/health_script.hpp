#pragma once
// Health of a drivable vehicle: the player vehicle (tagged "Player") or an enemy ("Enemy").
//
// Damage always lowers the health. On an enemy it redraws the enemy's bar (its local z scale),
// shows smoke at half health or less, and below zero destroys it once: layer 19, its "Collider"
// child off, the kill counted by the level manager, then the event lists AllKilled (the kill
// count reached the level's total), NoOfKilled (it reached NoKilled) and ThisKilled, in that
// order. A hit on the player outside its 5 s cooldown costs twice the amount and starts the
// cooldown, redraws the on-screen bar (health / 100), and below zero destroys the player vehicle
// and fails the level. A hit inside it (a roll-over, a barrel) costs the amount once and cannot
// wreck the car, but the bar shows the new health at once (empty below zero), so it never hides
// a wreck waiting for the next knock.
//
// Contacts: an attacking enemy hurts the player (5, or 3 when it rams at speed into a slow
// player); explosives cost 300; props knocked over vanish 7 s later. Triggers: health pickups
// restore a damaged vehicle, explosive triggers blow up, completion zones complete the level.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
class Image;
class VehicleController;
struct Collision;
}  // namespace engine

namespace game {

class GameManagerScript;

enum class EnemyAi { Attack = 0, Run = 1, None = 2 };
enum class EnableAfter { AllEnemiesKilled = -1, ThisEnemyKilled = 0, NumberOfEnemies = 1 };
using TriggerEvents = engine::EventList;

class HealthScript : public engine::Component {
 public:
  inline static constexpr int kDestroyedLayer = 19;

  // Scene settings, in declared order.
  float startingHealth = 100;
  float currentHealth = 0;                                 // set to startingHealth at start; may go below zero
  engine::Handle<engine::GameObject> destroyedObjects;     // wreck visuals
  engine::Handle<engine::GameObject> NotDestroyedObjects;  // intact body visuals
  engine::Handle<engine::GameObject> HealthBar;            // an enemy's bar: local z scale = health fraction
  engine::Handle<engine::GameObject> SmokeParticle;
  engine::Handle<engine::GameObject> Wheel;
  engine::Handle<engine::GameObject> BackCameraObject;
  EnemyAi ActionAfterHit = EnemyAi::Attack;
  engine::Handle<engine::Image> fuelbar;  // the player's on-screen bar; full at 100 health
  engine::Handle<engine::GameObject> PartilcesRevival;
  int NoKilled = 0;
  TriggerEvents ThisKilled;
  TriggerEvents AllKilled;
  TriggerEvents NoOfKilled;

  void OnEnable() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // One crash with another vehicle is one hit, however many collider pairs (body, hit box) come
  // into contact: a crash lasts while any pair touches. True for the first ram of the crash with
  // `other` (the player's ram rule asks this of the player vehicle).
  bool FirstRamOfCrash(const HealthScript& other);
  void OnTriggerEnter(engine::Collider& other) override;

  void Damage(float damage);
  void RestoreHealth();
  void reSpawnPlayerCar();
  void UpdateHealth();
  void OnBackCamera();
  engine::Routine HideCar();

  bool cooldownRunning() const { return damageactive; }
  bool rollOverSpent() const { return rollOverFired_; }

  // The roll-over rule, as the player vehicle's controller runs it on each contact: a vehicle
  // rolled strictly between 60° and 300° with the controller's automatic reset on adds the step
  // to the reset timer; at 0.01 s it takes 300 damage, once per vehicle.
  void RollOverRule(float stepSeconds);
  // Whether a roll angle (about the forward axis, 0..360°) counts as rolled over.
  static bool RolledOver(float rollDegrees) { return rollDegrees > 60 && rollDegrees < 300; }

 private:
  void DestroyEnemy();
  void DestroyPlayer();
  void ShowSmokeIfHurt();
  void Damagedelay();
  void HealthDeactive();
  void HealtheActive();
  engine::VehicleController* Controller() const;

  bool isBackCameraOn = false;
  engine::Handle<GameManagerScript> gm;
  engine::Handle<engine::VehicleController> rccar;
  bool damageactive = false;
  engine::Handle<engine::GameObject> g;  // the health pickup taken last
  bool rollOverFired_ = false;

  // The vehicles in contact with this one: collider pairs touching, and what the crash has done.
  struct Crash {
    engine::Handle<const HealthScript> other;
    int pairs = 0;
    bool hit = false;     // the contact damage has been dealt
    bool rammed = false;  // the ram damage has been dealt
  };
  Crash& CrashWith(const HealthScript& other);
  std::vector<Crash> crashes_;
};

}  // namespace game
