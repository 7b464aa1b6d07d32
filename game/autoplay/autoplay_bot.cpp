#include "game/autoplay/autoplay_bot.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"
#include "game/level/road_recovery.hpp"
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

// A control as the player meets it: shown and ready for a click.
bool ClickIfShown(const std::string& name) {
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
    shownFor_ = 0;
    coinsBefore_ = progress::Coins();
    auto* route = engine::FindObjectOfType<LevelRoute>();
    driver_.emplace(route ? route->points : std::vector<engine::Vector3>{});
    pilot_.reset();
    hunted_ = nullptr;
    if (auto* recovery = engine::FindObjectOfType<RoadRecovery>())
      driver_->SetArea(recovery->areaMin, recovery->areaMax);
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
  if (ClickIfShown("HintOk")) return;
  if (ClickIfShown("BriefEndOk")) return;
  ClickIfShown("StartLevel");
}

void AutoplayBot::Drive(GameManagerScript& gm) {
  auto* car = PlayerCar();
  auto* route = engine::FindObjectOfType<LevelRoute>();
  if (!route || !Shown("InGameUI")) return ReleaseControls();
  playedFor_ += engine::Time::deltaTime;
  if (playedFor_ > clock_ + 60) return Finish(gm, false);  // the clock should long have ended it
  if (!car) {
    if (!Fly()) ReleaseControls();
    return;
  }
  autoplay::CarView view{car->transform().position(), car->transform().forward(), car->speed()};
  // A player hunting enemies sees one through rather than turning after whichever is nearest.
  GameObject* goal = hunted_ && hunted_->activeInHierarchy() ? hunted_.get() : nullptr;
  if (goal)
    if (auto* h = goal->GetComponent<HealthScript>(); h && h->currentHealth <= 0) goal = nullptr;
  if (!goal) goal = Goal(*route, view.position);
  hunted_ = goal;
  // Hurt, a player drives for a repair first where the level has one.
  auto* health = car->GetComponent<HealthScript>();
  GameObject* repair = nullptr;
  if (health && driver_->pointsPassed() && health->currentHealth < 0.5f * health->startingHealth)
    repair = Nearest(GameObject::FindGameObjectsWithTag("Health"), view.position);
  if (repair) goal = repair;
  const engine::Vector3 at = goal ? goal->transform.position() : engine::Vector3{0, 0, 0};
  auto* body = goal ? goal->GetComponent<engine::Rigidbody>() : nullptr;
  const bool ram = gm.Total_Enemies > 0 && goal && goal->CompareTag("Enemy") && driver_->pointsPassed();
  const auto controls = driver_->Drive(view, goal ? &at : nullptr, ram, engine::Time::deltaTime,
                                       body ? body->velocity() : engine::Vector3{0, 0, 0});
  Input::SetDriveControl(DriveControl::Throttle, controls.throttle);
  Input::SetDriveControl(DriveControl::Brake, controls.brake);
  Input::SetDriveControl(DriveControl::Left, controls.left);
  Input::SetDriveControl(DriveControl::Right, controls.right);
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
  }
  results_.push_back(result);
  if (onResult) onResult(result);
  ++current_;
  playing_ = false;
}

void AutoplayBot::ReleaseControls() {
  for (int control = 0; control < engine::kDriveControlCount; ++control)
    Input::SetDriveControl(static_cast<DriveControl>(control), false);
}

}  // namespace game
