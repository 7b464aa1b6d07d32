/*
 * Turns the plane's trigger and collision events into the level's outcomes. Update measures the
 * speed once a frame and the physics callbacks compare that stored value, so a crash is judged by
 * the last frame's speed, not by what the impact leaves. Both endings go through the level
 * manager's routines.
 */
#include "game/opponents/plane_collisions.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicles/follow_camera.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/scene_refs.hpp"

namespace game {

// Looks the manager up again on each call until it is found; the result can be null, so callers
// check it.
GameManagerScript* PlaneCollisions::Manager() {
  if (!gm_)
    if (auto* manager = engine::GameObject::Find("GameManagerPrefab")) gm_ = manager->GetComponent<GameManagerScript>();
  return gm_.get();
}

void PlaneCollisions::Start() { Manager(); }

void PlaneCollisions::Update() {
  const auto* body = GetComponent<engine::Rigidbody>();
  planeVelocity = body ? glm::length(body->velocity()) : 0.0f;
}

void PlaneCollisions::SetFill(float fill) {
  fill_ = fill;
  if (parkingSplash) parkingSplash->fillAmount = fill_.get();
}

void PlaneCollisions::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("briefpoint") || briefshow) return;
  Show(MidBriefPanel, true);
  Show(FalseRadarpoint, false);
  Show(RunwayRadarObject, true);
  if (objectiveLine && !ordersObjective.empty()) objectiveLine->text = ordersObjective;
  engine::Time::timeScale = 0;  // until the briefing's OK
  briefshow = true;
  // Flown through, the point is done: the way to go and the radar move on to the runway.
  other.gameObject().SetActive(false);
}

void PlaneCollisions::OnTriggerStay(engine::Collider& other) {
  if (other.CompareTag("Runway")) {
    if (planeVelocity >= kParkingSpeed) return;
    // At 0.15 a second an empty gauge fills in about 6.7 s. The test below is exact, so fill_ has
    // to stop at 1: the steps alone need not land on it.
    SetFill(fill_ + kParkingRate * engine::Time::fixedDeltaTime);
    if (fill_ != 1.0f) return;
    other.gameObject().SetActive(false);
    if (auto* gm = Manager()) gm->StartRoutine("LevelComplete");
    // Emptied here as well as in OnTriggerExit, so the gauge does not depend on an exit event from
    // the runway just switched off.
    SetFill(0);
  } else if (other.CompareTag("FalseRunway")) {
    Show(LFailWrong, true);
    if (auto* gm = Manager()) {
      gm->NoteFailReason("WRONG RUNWAY");
      gm->StartRoutine("LevelFailed");
    }
  }
}

void PlaneCollisions::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag("Runway")) SetFill(0);
}

void PlaneCollisions::OnCollisionEnter(const engine::Collision& collision) {
  // Exactly 10 m/s is still no crash, and a slower touch, such as a gentle landing, passes without
  // effect.
  if (!collision.gameObject || collision.gameObject->CompareTag("Bullet") || planeVelocity <= kCrashSpeed) return;
  engine::Debug::Log(collision.gameObject->name);
  engine::Debug::Log("PlaneHit");
  if (auto* camera = ComponentOf<engine::FollowCamera>(MCamera)) camera->ClearTarget();
  Show(explosionParticle, true);
  if (auto* audio = GetComponent<engine::AudioSource>()) {
    audio->clip = explosionSound;
    audio->Play();
  }
  if (auto* gm = Manager()) {
    gm->NoteFailReason("THE PLANE CRASHED");
    gm->StartRoutine("LevelFailed");
  }
}

}  // namespace game
