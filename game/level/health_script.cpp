/*
 * Turns contacts, triggers and roll-overs into changes of one health value, and that value into
 * bars, smoke, wrecks and level events. Damage is the centre: it branches on the object's tag and
 * hands over to DestroyEnemy or DestroyPlayer when health falls below zero. Both disable this
 * component, and that enabled flag is what keeps a wreck from being destroyed twice. Collision
 * enter and exit keep crashes_, a count of touching collider pairs per vehicle, so that one crash
 * deals its contact and ram damage once each.
 */
#include "game/level/health_script.hpp"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/animator.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/camera_brain.hpp"
#include "engine/vehicles/mesh_deformation.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ram_damage.hpp"
#include "game/level/scene_refs.hpp"

namespace game {
namespace {

using engine::Debug;
using engine::GameObject;

constexpr float kCooldownSeconds = 5;
constexpr float kExplosiveDamage = 300;
constexpr float kRollOverDamage = 300;
constexpr float kPropRemoveSeconds = 7;

// An amount as the debug lines show it: "5", "2.5", "13.3333".
std::string Amount(float value) {
  // Stream output drops trailing zeros and keeps six significant digits, where std::to_string
  // would give "5.000000".
  std::ostringstream out;
  out << value;
  return out.str();
}

float BodySpeed(const GameObject* object) {
  if (!object) return 0;
  auto* body = object->GetComponentInParent<engine::Rigidbody>();
  return body ? glm::length(body->velocity()) : 0.0f;
}

// The health component of the vehicle a collider belongs to.
HealthScript* VehicleHealth(const engine::Collider* collider) {
  if (!collider) return nullptr;
  // The body's own object is tried first; the search up the parents covers colliders without a
  // body, or whose body carries no health.
  if (auto* body = collider->attachedRigidbody())
    if (auto* health = body->GetComponent<HealthScript>()) return health;
  return collider->gameObject().GetComponentInParent<HealthScript>();
}

}  // namespace

engine::VehicleController* HealthScript::Controller() const { return rccar.get(); }

void HealthScript::OnEnable() {
  gm = engine::FindObjectOfType<GameManagerScript>();
  // Looked up before the hook below is set. A crash hook that is already there is kept, so
  // enabling again does not replace it.
  rccar = GetComponent<engine::VehicleController>();
  // The ram rule runs in the controller's crash hook; it checks the tags when a crash happens,
  // since the player's tag is given after its vehicle is switched on.
  if (rccar && !rccar->onCollision) rccar->onCollision = RamDamage;
}

void HealthScript::Start() { currentHealth = startingHealth; }

// --- damage -------------------------------------------------------------------------------------

void HealthScript::Damage(float damage) {
  currentHealth -= damage;
  if (CompareTag("Enemy")) {
    Debug::Log("DamageDoneEnemy" + Amount(damage));
    if (HealthBar) {
      auto scale = HealthBar->transform.localScale();
      // The bar shrinks with the fraction left: 25 of 100 gives 0.25. startingHealth must not be
      // 0.
      scale.z = currentHealth / startingHealth;
      HealthBar->transform.SetLocalScale(scale);
    }
    // The enabled test lets an enemy be destroyed once; later hits on the wreck still lower its
    // health but count no second kill.
    if (currentHealth < 0 && enabled())
      DestroyEnemy();
    else
      ShowSmokeIfHurt();
  }
  if (!CompareTag("Player")) return;

  if (damageactive) {
    // Inside the cooldown a hit costs once and cannot wreck the car (the grace the cooldown
    // gives), but the bar still shows the health the car has: an empty bar warns that the next
    // knock after the cooldown is the last.
    if (fuelbar) fuelbar->fillAmount = std::max(0.0f, currentHealth / 100.0f);
    ShowSmokeIfHurt();
    return;  // the 5 s run from the first hit
  }
  Debug::Log("DamageDonePlayer" + Amount(damage));
  // The first subtraction is at the top of this method, so a hit of 5 takes 100 to 90 and the bar
  // to 0.9.
  currentHealth -= damage;  // a processed hit on the player costs twice
  if (fuelbar) fuelbar->fillAmount = currentHealth / 100.0f;
  if (currentHealth < 0 && enabled())
    DestroyPlayer();
  else
    ShowSmokeIfHurt();
  // Set only after the hit is fully handled; from here until Damagedelay runs, hits take the short
  // branch above.
  damageactive = true;
  Invoke([this] { Damagedelay(); }, kCooldownSeconds);
  if (auto* brain = engine::FindObjectOfType<engine::CameraBrain>()) brain->SetEnabled(false);
}

void HealthScript::ShowSmokeIfHurt() {
  // Exactly half already smokes: 50 of 100 does, 51 does not. This only switches smoke on;
  // restoring or respawning switches it off.
  if (currentHealth / startingHealth <= 0.5f) Show(SmokeParticle, true);
}

void HealthScript::Damagedelay() { damageactive = false; }

void HealthScript::DestroyEnemy() {
  gameObject().layer = kDestroyedLayer;
  if (auto* hitBox = transform().Find("Collider")) hitBox->gameObject().SetActive(false);
  if (gm) gm->IncreamentEnemies();
  Show(HealthBar, false);
  if (auto* controller = Controller()) controller->SetEnabled(false);
  if (auto* ai = GetComponent<engine::AiDriver>()) ai->SetEnabled(false);
  if (auto* dents = GetComponent<engine::MeshDeformation>()) dents->SetEnabled(false);
  // From here on Damage sees a disabled component and cannot come back into this method.
  SetEnabled(false);
  Show(Wheel, false);
  StartCoroutine(HideCar());
  // The count is raised before the lists run, so the last enemy fires AllKilled itself.
  if (gm && gm->EnemiesKilled == gm->Total_Enemies) AllKilled.Invoke();
  // The test is for equality, so with NoKilled at 3 this list runs only if this vehicle is the
  // third kill, not for later ones.
  if (gm && gm->EnemiesKilled == NoKilled) NoOfKilled.Invoke();
  ThisKilled.Invoke();
}

void HealthScript::DestroyPlayer() {
  if (auto* controller = Controller()) controller->SetEnabled(false);
  SetEnabled(false);
  Show(Wheel, false);
  StartCoroutine(HideCar());
  // The reason is noted before the failing routine starts, so it is already in place when that
  // routine runs.
  if (gm) gm->NoteFailReason("YOUR VEHICLE WAS DESTROYED");
  if (gm) gm->StartRoutine("LevelFailed");
}

engine::Routine HealthScript::HideCar() {
  // Only a vehicle below zero swaps its intact body for the wreck, with 0.1 s between hiding one
  // and showing the other. Health is set to 0 first.
  if (currentHealth < 0) {
    currentHealth = 0;
    Show(NotDestroyedObjects, false);
    co_await engine::WaitForSeconds(0.1f);
    Show(destroyedObjects, true);
  }
  // An enemy's object goes about 3.1 s after its destruction, so the wreck stays in view for a
  // while; the player's object is kept.
  co_await engine::WaitForSeconds(3);
  if (CompareTag("Enemy")) engine::Destroy(&gameObject());
}

// --- contacts -----------------------------------------------------------------------------------

HealthScript::Crash& HealthScript::CrashWith(const HealthScript& other) {
  // Vehicles destroyed since the last call are dropped here. This, like the push below, can move
  // the entries, so a returned reference holds only until the next call.
  std::erase_if(crashes_, [](const Crash& c) { return !c.other; });
  for (auto& crash : crashes_)
    if (crash.other.get() == &other) return crash;
  // A new entry starts with no pairs counted. The ram rule may create it before any contact is
  // counted, and OnCollisionEnter then finds the same one.
  crashes_.push_back({engine::Handle<const HealthScript>(&other)});
  return crashes_.back();
}

bool HealthScript::FirstRamOfCrash(const HealthScript& other) {
  Crash& crash = CrashWith(other);
  if (crash.rammed) return false;
  crash.rammed = true;
  return true;
}

void HealthScript::OnCollisionExit(const engine::Collision& collision) {
  HealthScript* other = VehicleHealth(collision.collider);
  if (!other || other == this) return;
  Crash& crash = CrashWith(*other);
  // If body and hit box both touch, pairs is 2; the first exit leaves 1 and the crash goes on, the
  // second reaches 0 and forgets it. The next touch is then a new crash that can hurt again.
  if (--crash.pairs <= 0) std::erase_if(crashes_, [&](const Crash& c) { return c.other.get() == other; });
}

void HealthScript::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* hitCollider = collision.collider ? &collision.collider->gameObject() : collision.gameObject;
  HealthScript* otherVehicle = VehicleHealth(collision.collider);
  Crash* crash = otherVehicle && otherVehicle != this ? &CrashWith(*otherVehicle) : nullptr;
  // Counted for each pair whatever the tags are, to match the decrement in OnCollisionExit.
  if (crash) ++crash->pairs;
  if (CompareTag("Player")) {
    if (hitCollider && hitCollider->CompareTag("Enemy")) {
      HealthScript* enemy = otherVehicle;
      if (enemy && enemy->ActionAfterHit == EnemyAi::Attack && crash && !crash->hit) {
        // Marked on the first pair, so the crash's other pairs deal no further contact damage.
        crash->hit = true;
        // An enemy faster than 5 hitting a player slower than 5 passes 3 to Damage instead of 5;
        // outside the cooldown these cost 6 and 10.
        const bool rammedWhileSlow = BodySpeed(hitCollider) > 5 && BodySpeed(&gameObject()) < 5;
        Damage(rammedWhileSlow ? 3.0f : 5.0f);
      }
    }
    // Runs after the enemy hit, whose cooldown then softens it: from 100, a hit of 5 leaves 90,
    // and the 300 for rolling over leaves -210 with an empty bar but no wreck yet.
    RollOverRule(engine::Time::fixedDeltaTime);
  }
  GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Props")) engine::Destroy(other, kPropRemoveSeconds);
  if (other->CompareTag("Explosive")) Damage(kExplosiveDamage);
}

void HealthScript::RollOverRule(float stepSeconds) {
  auto* controller = Controller();
  if (!controller || !controller->autoReset || rollOverFired_) return;
  if (!RolledOver(transform().eulerAngles().z)) return;
  // Time builds up per call, not per second spent on the roof: a step of 0.02 s fires at the first
  // contact, one of 0.004 s at the third.
  controller->resetTime += stepSeconds;
  Debug::Log("Phatjashoru" + Amount(controller->resetTime));
  if (controller->resetTime >= 0.01f) {
    Debug::Log("Phatja");
    Damage(kRollOverDamage);
    controller->resetTime = 0;
    // Nothing in this class clears this, so restoring health or respawning does not arm the rule
    // again.
    rollOverFired_ = true;
  }
}

// --- triggers -----------------------------------------------------------------------------------

void HealthScript::OnTriggerEnter(engine::Collider& other) {
  GameObject& zone = other.gameObject();
  // A vehicle at full health leaves the pickup unused.
  if (zone.CompareTag("Health") && currentHealth != startingHealth) {
    RestoreHealth();
    g = &zone;
    // Both delays run from the moment of pickup, so the object goes after 1 s and is back at 10 s,
    // away for about 9.
    Invoke([this] { HealthDeactive(); }, 1);
    Invoke([this] { HealtheActive(); }, 10);
    if (auto* sound = zone.GetComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
  }
  if (zone.CompareTag("Explosive")) {
    if (CompareTag("Enemy") && gm) gm->CameraActive = false;
    zone.SetActive(false);
    Damage(kExplosiveDamage);
  }
  if (zone.CompareTag("CompleteTag") && gm) {
    if (auto* animator = gm->GetComponent<engine::Animator>()) animator->Play("Complete");
    gm->StartRoutine("LevelComplete");
  }
}

void HealthScript::HealthDeactive() { Show(g, false); }
void HealthScript::HealtheActive() { Show(g, true); }

// --- restoring ----------------------------------------------------------------------------------

void HealthScript::RestoreHealth() {
  currentHealth = startingHealth;
  if (fuelbar) fuelbar->fillAmount = startingHealth / 100.0f;
  Show(SmokeParticle, false);
  Show(PartilcesRevival, true);
  // The effect's object is switched on just before, so the particles play on an active object.
  if (auto* effect = ComponentOf<engine::ParticleSystem>(PartilcesRevival)) effect->Play();
}

void HealthScript::reSpawnPlayerCar() {
  currentHealth = startingHealth / 2;
  Show(NotDestroyedObjects, true);
  Show(destroyedObjects, false);
  Show(SmokeParticle, false);
  transform().SetRotation(engine::QuaternionIdentity());
  // Set upright first, then lifted by 3 from where it stands, so it drops back onto its wheels
  // with half its health.
  transform().SetPosition(transform().position() + engine::Vector3{0, 3, 0});
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void HealthScript::UpdateHealth() {
  // Adds 30% of the current health, not of the full amount: 50 becomes 65, 90 would be 117 and is
  // capped at a startingHealth of 100, and 0 stays 0.
  currentHealth += currentHealth * 0.3f;
  if (currentHealth > startingHealth) currentHealth = startingHealth;
}

void HealthScript::OnBackCamera() {
  isBackCameraOn = !isBackCameraOn;
  Show(BackCameraObject, isBackCameraOn);
}

}  // namespace game
