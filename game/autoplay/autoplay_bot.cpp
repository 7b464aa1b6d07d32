#include "game/autoplay/autoplay_bot.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"
#include "game/state/progress.hpp"

namespace game {

using engine::DriveControl;
using engine::GameObject;
using engine::Input;

namespace autoplay {

std::string LevelResult::Line() const {
  char figures[96];
  if (complete) {
    std::snprintf(figures, sizeof figures, "complete, %.1f s of %.0f s left, %d coins", left, clock, coins);
  } else {
    std::snprintf(figures, sizeof figures, "failed (%s) with %.1f s of %.0f s left", reason.c_str(), left, clock);
  }
  return "level " + scene + ": " + figures;
}

}  // namespace autoplay

namespace {

bool ClickIfReady(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->CanClick() && button->Click();
}

bool Shown(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  return object && object->activeInHierarchy();
}

engine::VehicleController* PlayerCar() {
  for (auto* car : engine::FindObjectsOfType<engine::VehicleController>())
    if (car->gameObject().tag == "Player") return car;
  return nullptr;
}

// The plane the player flies on a landing mission.
engine::AeroplaneController* PlayerPlane() {
  for (auto* plane : engine::FindObjectsOfType<engine::AeroplaneController>())
    if (plane->useInput && plane->isActiveAndEnabled()) return plane;
  return nullptr;
}

// The active object of `objects` nearest `from`.
GameObject* Nearest(const std::vector<GameObject*>& objects, const engine::Vector3& from) {
  GameObject* nearest = nullptr;
  float best = -1;
  for (auto* object : objects) {
    if (!object->activeInHierarchy()) continue;
    const float distance = glm::length(object->transform.position() - from);
    if (best < 0 || distance < best) {
      best = distance;
      nearest = object;
    }
  }
  return nearest;
}

// The next target still standing: the nearest one.
GameObject* Goal(const LevelRoute& route, const engine::Vector3& from) {
  GameObject* goal = nullptr;
  float best = -1;
  for (const auto& target : route.targets) {
    if (!target || !target->activeInHierarchy()) continue;
    if (auto* health = target->GetComponent<HealthScript>(); health && health->currentHealth <= 0) continue;
    const float distance = glm::length(target->transform.position() - from);
    if (best < 0 || distance < best) {
      best = distance;
      goal = target.get();
    }
  }
  return goal;
}

// How far the way along `direction` is clear of walls and other fixed scenery, as a driver sees
// it through the windscreen: moving things (cars, crates) and the ground do not count.
float WallClearance(const engine::Vector3& from, const engine::Vector3& direction, float range) {
  const engine::Vector3 eye = from + engine::Vector3{0, 0.8f, 0};
  for (const auto& hit : engine::Physics::RaycastAll(eye, direction, range, engine::Physics::DefaultRaycastLayers,
                                                     engine::QueryTriggerInteraction::Ignore)) {
    if (hit.rigidbody && !hit.rigidbody->isKinematic) continue;
    if (hit.gameObject().CompareTag("Terrain")) continue;
    return hit.distance;
  }
  return range;
}

}  // namespace

void AutoplayBot::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void AutoplayBot::Update() {
  if (done_) return;
  if (current_ >= levels.size()) {
    done_ = true;
    ReleaseControls();
    if (quitWhenDone) engine::Engine::Current().RequestQuit();
    return;
  }
  const std::string& scene = levels[current_];
  auto* active = engine::Engine::Current().activeScene();
  if (!active || active->name() != scene) {
    if (!loading_) StartLevel();
    return;
  }
  loading_ = false;
  auto* gm = engine::FindObjectOfType<GameManagerScript>();
  if (!gm) return;
  if (!playing_) {
    playing_ = true;
    clock_ = gm->Level_clockTime;
    playedFor_ = 0;
    setOff_ = engine::Random::Range(0.0f, kSetOffMax);
    shownFor_ = 0;
    coinsBefore_ = progress::Coins();
    auto* route = engine::FindObjectOfType<LevelRoute>();
    driver_.emplace(route ? route->points : std::vector<engine::Vector3>{});
    hunter_.emplace(WallClearance);
    repairing_ = false;
    pilot_.reset();
  }
  if (!gm->hasEnded()) clockLeft_ = gm->Level_clockTime;
  const bool complete = Shown("LevelCompleteP");
  if (complete || Shown("LevelFailedP")) {
    // The panel pays its coins as it opens: read them once it has settled.
    ReleaseControls();
    shownFor_ += engine::Time::unscaledDeltaTime;
    if (shownFor_ >= 0.5f) Finish(*gm, complete);
    return;
  }
  AnswerPanels();
  Drive(*gm);
}

void AutoplayBot::StartLevel() {
  loading_ = true;
  playing_ = false;
  ReleaseControls();
  engine::Engine::Current().RequestSceneLoad(levels[current_]);
}

void AutoplayBot::AnswerPanels() {
  // A player reads a panel before pressing on: a moment drawn from the run's seed, so that runs
  // with other seeds meet the level at other moments.
  for (const char* control : {"HintOk", "BriefEndOk", "StartLevel"}) {
    GameObject* object = GameObject::Find(control);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->CanClick()) continue;
    if (readFor_ < 0) readFor_ = engine::Random::Range(kReadMin, kReadMax);
    readFor_ -= engine::Time::unscaledDeltaTime;
    if (readFor_ <= 0 && button->Click()) readFor_ = -1;
    return;
  }
}

void AutoplayBot::Drive(GameManagerScript& gm) {
  auto* car = PlayerCar();
  auto* route = engine::FindObjectOfType<LevelRoute>();
  if (!route || !Shown("InGameUI")) return ReleaseControls();
  playedFor_ += engine::Time::deltaTime;
  if (playedFor_ > clock_ + 60) return Finish(gm, false);  // the clock should long have ended it
  // A player takes a moment to get going once the level runs: drawn from the run's seed, so that
  // runs with other seeds meet the level's moving parts at other moments.
  if (playedFor_ < setOff_) return ReleaseControls();
  if (!car) {
    if (!Fly()) ReleaseControls();
    return;
  }
  autoplay::CarView view{car->transform().position(), car->transform().forward(), car->speed(),
                         car->forwardSpeed() * 3.6f};
  const float dt = engine::Time::deltaTime;
  autoplay::Controls controls;
  GameObject* repair = driver_->pointsPassed() ? Repair(*car) : nullptr;
  if (repair) {
    // Hurt, a player drives for a repair before the next blow, where the level has one.
    const engine::Vector3 at = repair->transform.position();
    controls = driver_->Drive(view, &at, dt);
    repairing_ = true;
  } else if (gm.Total_Enemies > 0 && driver_->pointsPassed()) {
    if (repairing_) hunter_->Regroup();
    repairing_ = false;
    // Wedged (on top of a wreck, in a pile against a wall) where backing out does nothing: the
    // reset button the player has for this.
    if (Jammed(view.position, dt) && ClickIfReady("ResetB")) hunter_->Regroup();
    const auto enemies = Enemies(*route);
    controls = hunter_->Hunt(view, enemies, dt);
  } else {
    repairing_ = false;
    GameObject* goal = Goal(*route, view.position);
    const engine::Vector3 at = goal ? goal->transform.position() : engine::Vector3{0, 0, 0};
    controls = driver_->Drive(view, goal ? &at : nullptr, dt);
  }
  Input::SetDriveControl(DriveControl::Throttle, controls.throttle);
  Input::SetDriveControl(DriveControl::Brake, controls.brake);
  Input::SetDriveControl(DriveControl::Left, controls.left);
  Input::SetDriveControl(DriveControl::Right, controls.right);
  Input::SetDriveAmount(DriveControl::Left, controls.stick ? std::max(-controls.steer, 0.0f) : 0.0f);
  Input::SetDriveAmount(DriveControl::Right, controls.stick ? std::max(controls.steer, 0.0f) : 0.0f);
}

bool AutoplayBot::Jammed(const engine::Vector3& at, float dt) {
  if (glm::length(at - jammedAt_) > kJamRadius) {
    jammedAt_ = at;
    jammedFor_ = 0;
    return false;
  }
  jammedFor_ += dt;
  if (jammedFor_ < kJamTime) return false;
  jammedFor_ = 0;
  return true;
}

GameObject* AutoplayBot::Repair(const engine::VehicleController& car) const {
  auto* health = car.GetComponent<HealthScript>();
  if (!health || health->currentHealth > kRepairAt * health->startingHealth) return nullptr;
  return Nearest(GameObject::FindGameObjectsWithTag("Health"), car.transform().position());
}

std::vector<autoplay::EnemyView> AutoplayBot::Enemies(const LevelRoute& route) const {
  // The enemies as the player sees them: on screen and on the radar, each with its health bar.
  std::vector<autoplay::EnemyView> enemies;
  int id = 0;
  for (const auto& target : route.targets) {
    ++id;
    if (!target || !target->activeInHierarchy() || !target->CompareTag("Enemy")) continue;
    auto* health = target->GetComponent<HealthScript>();
    if (health && health->currentHealth <= 0) continue;
    autoplay::EnemyView enemy;
    enemy.id = id;
    enemy.position = target->transform.position();
    enemy.forward = target->transform.forward();
    if (auto* body = target->GetComponent<engine::Rigidbody>()) enemy.velocity = body->velocity();
    if (health) enemy.health = health->currentHealth;
    enemies.push_back(enemy);
  }
  return enemies;
}

bool AutoplayBot::Fly() {
  auto* plane = PlayerPlane();
  auto* route = engine::FindObjectOfType<LevelRoute>();
  if (!plane || !route) return false;
  if (!pilot_) {
    // Through the way points and every target but the runway, in the route's order; then land.
    std::vector<engine::Vector3> waypoints = route->points;
    GameObject* runway = nullptr;
    for (const auto& target : route->targets) {
      if (!target) continue;
      if (target->CompareTag("Runway")) {
        if (!runway) runway = target.get();
      } else {
        waypoints.push_back(target->transform.position());
      }
    }
    if (!runway) return false;
    autoplay::RunwayView view;
    view.centre = runway->transform.position();
    view.along = runway->transform.forward();
    if (auto* box = runway->GetComponent<engine::BoxCollider>()) view.length = box->size.z;
    pilot_.emplace(std::move(waypoints), view);
  }
  const auto& t = plane->transform();
  autoplay::PlaneView view;
  view.position = t.position();
  view.forward = t.forward();
  view.up = t.up();
  view.right = t.right();
  if (auto* body = plane->rigidbody()) view.velocity = body->velocity();
  view.lever = plane->throttleInput;
  view.grounded = plane->isGrounded();
  const auto c = pilot_->Fly(view, engine::Time::deltaTime);
  Input::SetDriveControl(DriveControl::Throttle, c.throttleUp);
  Input::SetDriveControl(DriveControl::Brake, c.throttleDown);
  Input::SetDriveControl(DriveControl::PitchUp, c.pitchUp);
  Input::SetDriveControl(DriveControl::PitchDown, c.pitchDown);
  Input::SetDriveControl(DriveControl::RollLeft, c.rollLeft);
  Input::SetDriveControl(DriveControl::RollRight, c.rollRight);
  Input::SetDriveControl(DriveControl::YawLeft, c.yawLeft);
  Input::SetDriveControl(DriveControl::YawRight, c.yawRight);
  Input::SetDriveControl(DriveControl::Handbrake, c.airBrake);
  return true;
}

void AutoplayBot::Finish(GameManagerScript& gm, bool complete) {
  ReleaseControls();
  autoplay::LevelResult result;
  result.scene = levels[current_];
  result.complete = complete;
  result.clock = clock_;
  result.left = clockLeft_;
  result.coins = progress::Coins() - coinsBefore_;
  if (!complete) {
    auto* car = PlayerCar();
    auto* health = car ? car->GetComponent<HealthScript>() : nullptr;
    result.reason = !gm.hasEnded()                         ? "stuck"
                    : health && health->currentHealth <= 0 ? "vehicle destroyed"
                    : gm.Level_clockTime < 1               ? "time out"
                                                           : "failed";
    // The last clock value seen is the last whole second shown; a time out used it all.
    if (result.reason == "time out") result.left = 0;
  }
  results_.push_back(result);
  if (onResult) onResult(result);
  ++current_;
  playing_ = false;
}

void AutoplayBot::ReleaseControls() {
  for (int control = 0; control < engine::kDriveControlCount; ++control) {
    Input::SetDriveControl(static_cast<DriveControl>(control), false);
    Input::SetDriveAmount(static_cast<DriveControl>(control), 0);
  }
}

}  // namespace game
