/*
 * Runs one attempt at a level, from choosing the car to showing the result panel. OnEnable sets up
 * the player vehicle that the other methods work on, and Update drives the clock until time runs
 * out. Time-out, the last kill and outside requests all end in Outcome, where the `ended` flag
 * lets a single result through and closes the clock to further changes. Work that spans time, such
 * as the reset and the intro, runs as coroutines that hand control of the car and cameras back
 * when they finish.
 */
#include "game/level/game_manager_script.hpp"

#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/animator.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "engine/vehicles/virtual_camera.hpp"
#include "game/level/clock_text.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/road_recovery.hpp"
#include "game/level/scene_refs.hpp"
#include "game/level/stuck_timer.hpp"
#include "game/level/time_out_brake.hpp"
#include "game/level/ui_controller.hpp"

namespace game {
namespace {

constexpr int kWarningSeconds = 22;  // whole seconds left when the low-time warning starts

void SetInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
  if (auto* button = ComponentOf<engine::Button>(object)) button->interactable = interactable;
}

}  // namespace

void GameManagerScript::ForgetCheckpoint() {
  checkpointname.reset();
  checkpointpostion = engine::vec3::zero;
  checkpointactive = false;
}

// The member UIController hides the class of that name in here, so the class is written with its
// namespace. Callers check the result for null.
game::UIController* GameManagerScript::Interface() const { return ComponentOf<game::UIController>(UIController); }

// --- when the scene starts ----------------------------------------------------------------------

void GameManagerScript::OnEnable() {
  // Must come before the revive, which moves whatever Vehicle refers to.
  ChoosePlayerVehicle();
  if (!checkpointactive) return;
  if (checkpointname)
    if (auto* reached = engine::GameObject::Find(*checkpointname)) reached->SetActive(false);
  // Uses up the pending revive, so the next load starts normally unless it is requested again; the
  // position and name stay held.
  checkpointactive = false;
  RevivePlayer(checkpointpostion);
}

// An empty list leaves Vehicle as the scene set it. An index out of range or an empty slot falls
// back to the first entry, which may be empty too and is therefore checked again.
void GameManagerScript::ChoosePlayerVehicle() {
  if (Vehicles.empty()) return;
  int index = CurrentCar_active;
  if (index < 0 || index >= static_cast<int>(Vehicles.size()) || !Vehicles[index]) {
    // A level with fewer vehicles than the garage would otherwise have no player at all.
    engine::Debug::LogWarning("Level has no vehicle " + std::to_string(index) + "; the first one drives");
    index = 0;
  }
  Vehicle = Vehicles[index];
  if (!Vehicle) return;
  Vehicle->SetActive(true);
  Vehicle->tag = "Player";
  // Triggers test the tag of the collider they are handed, and that collider may sit on a child
  // object, so the child needs the tag as well.
  if (auto* mesh = Vehicle->GetComponentInChildren<engine::MeshCollider>()) mesh->gameObject().tag = "Player";

  if (CarVirtualCamera) {
    CarVirtualCamera->Follow = Vehicle;
    CarVirtualCamera->LookAt = Vehicle;
  }
  if (CompleteVirtualCamera) {
    CompleteVirtualCamera->Follow = Vehicle;
    CompleteVirtualCamera->LookAt = Vehicle;
  }
  if (rccamera) rccamera->SetTarget(Vehicle.get());  // the driving camera chases the player too
}

void GameManagerScript::Start() { timeLowSoundStarted = false; }

void GameManagerScript::RevivePlayer(const engine::Vector3& pos) {
  // The car has to leave its carrier before it is placed, or it would go on moving with its
  // parent.
  CarParentNull();
  if (Vehicle) {
    Vehicle->transform.SetPosition(pos);
    // The checkpoint stores no direction, so the revived car takes the identity rotation whatever
    // way the road runs.
    Vehicle->transform.SetRotation(engine::QuaternionIdentity());
  }
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play("stop");
}

// Frees every listed vehicle, not just the player's. Clearing both the parent and the kinematic
// flag also lets playerHasControl report true again, which restarts a waiting clock.
void GameManagerScript::CarParentNull() {
  for (const auto& car : Vehicles) {
    if (!car) continue;
    car->transform.SetParent(nullptr, true);
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  }
}

// --- the clock ----------------------------------------------------------------------------------

bool GameManagerScript::playerHasControl() const {
  if (ShowCam && ShowCam->activeInHierarchy()) return false;  // the level's overview fills the screen
  // Without a vehicle there is nothing to wait for, so the clock runs.
  if (!Vehicle) return true;
  const auto* body = Vehicle->GetComponent<engine::Rigidbody>();
  if (const auto* car = Vehicle->GetComponent<engine::VehicleController>(); car && !car->canControl) return false;
  // A parent or a kinematic body means that something else is moving the car.
  return !Vehicle->transform.parent() && !(body && body->isKinematic);
}

void GameManagerScript::Update() {
  if (!allowTimer) return;
  // The time is still drawn while the clock waits, so the text is right from the start.
  if (clockWaitsForControl && !playerHasControl()) return DrawClock();
  LevelTimer();
  // The clock reads 00:00 for its last second: the level is lost the moment it shows, and the
  // car stops there, hard, instead of driving or rolling on until the panel comes up.
  if (Level_clockTime < 1.0f) {
    HoldPlayer(true);
    if (Vehicle && !Vehicle->GetComponent<TimeOutBrake>()) Vehicle->AddComponent<TimeOutBrake>();
    if (explode && !exploded) {
      Show(explosion, true);
      exploded = true;
    }
    // The reason must be noted before the outcome starts, because NoteFailReason ignores anything
    // that arrives once `ended` is set.
    NoteFailReason("TIME IS UP");
    StartCoroutine(LevelFailed());
    Show(timerTickSound, false);
    // Keeps this block from running again on the next update.
    allowTimer = false;
  }
}

void GameManagerScript::LevelTimer() {
  // The last step may take the time slightly below zero; ReadClock shows that as 0:00.
  if (Level_clockTime > 0) Level_clockTime -= engine::Time::deltaTime;
  const ClockReading clock = ReadClock(Level_clockTime);
  // ReadClock cuts off fractions, so 22.9 s left already matches and 23.0 does not. The flag
  // limits the warning to one start during the many updates within that second.
  if (clock.minutes == 0 && clock.seconds == kWarningSeconds && !timeLowSoundStarted) {
    timeLowSoundStarted = true;
    Show(timerTickSound, true);
    if (auto* ui = Interface()) Show(ui->extraTime, true);
  }
  DrawClock();
}

void GameManagerScript::DrawClock() {
  if (timerText) timerText->text = FormatClock(Level_clockTime);
}

void GameManagerScript::UpdateTime(float tm) {
  if (ended) return;  // the clock has stopped for good: time bought or won now would change nothing
  Level_clockTime += tm;
  DrawClock();
  // Rearms the warning: with 15 s left, adding 30 gives 45, and the tick starts again when the
  // clock comes back down to 22.
  timeLowSoundStarted = false;
  Show(timerTickSound, false);
  if (auto* ui = Interface()) Show(ui->extraTime, false);
}

// --- enemies and outcome ------------------------------------------------------------------------

void GameManagerScript::IncreamentEnemies() {
  ++EnemiesKilled;
  // Equality makes only the kill that reaches the total count, so later kills start nothing. With
  // a total of 0 the first kill already gives 1, and kills never complete the level.
  if (EnemiesKilled != Total_Enemies) return;
  engine::Debug::Log("CallComplete");
  if (CameraActive && rccamera) rccamera->SetCinematic(true);
  StartCoroutine(LevelCompleteDirect(6));
}

engine::Routine GameManagerScript::LevelComplete() { return Outcome(2, true); }
engine::Routine GameManagerScript::LevelCompleteDirect(float tm) { return Outcome(tm, true); }
engine::Routine GameManagerScript::LevelFailed() { return Outcome(2, false); }

engine::Routine GameManagerScript::Outcome(float wait, bool complete) {
  if (ended) co_return;  // the first outcome wins
  // Set before the wait, so a second request arriving during those seconds ends at the check
  // above.
  ended = true;
  allowTimer = false;
  // The offers of more time have nothing left to serve.
  if (auto* ui = Interface()) ui->OutcomeDecided();
  if (auto* store = engine::FindObjectOfType<PurchaseCoins>()) store->OutcomeDecided();
  co_await engine::WaitForSeconds(wait);
  // The interface is looked up afresh, since it may have gone during the wait.
  if (auto* ui = Interface()) {
    if (complete)
      ui->LevelComlete();
    else
      ui->LevelFailed();
  }
  if (auto* tick = engine::GameObject::Find("TimerTick")) tick->SetActive(false);
}

// Keeps the first reason: a later one finds the text already filled or the outcome decided.
void GameManagerScript::NoteFailReason(const std::string& reason) {
  if (!ended && failReason.empty()) failReason = reason;
}

bool GameManagerScript::StartRoutine(const std::string& routineName) {
  if (routineName == "LevelComplete") {
    StartCoroutine(LevelComplete());
  } else if (routineName == "LevelFailed") {
    StartCoroutine(LevelFailed());
  } else {
    return false;
  }
  return true;
}

// --- reset and intro ----------------------------------------------------------------------------

void GameManagerScript::RightCar(engine::GameObject& car) {
  auto& t = car.transform;
  t.SetPosition(t.position() + engine::vec3::up);
  t.SetEulerAngles({0, t.eulerAngles().y, 0});
  if (auto* body = car.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::vec3::zero);
    body->SetAngularVelocity(engine::vec3::zero);
  }
}

void GameManagerScript::RCar() { StartCoroutine(ResetCar()); }

engine::Routine GameManagerScript::ResetCar() {
  // The button stays off until the wait below is over, so repeated presses cannot lift the car
  // again and again.
  SetInteractable(ResetB, false);
  if (Vehicle) {
    auto* stuck = Vehicle->GetComponent<StuckTimer>();
    auto* recovery = engine::FindObjectOfType<RoadRecovery>();
    // A car that cannot get away (still with a pedal held) goes back onto the road, as a lost one
    // does; otherwise the press only sets it on its wheels where it is.
    if (stuck && stuck->stuck() && recovery && recovery->PutBack(*Vehicle)) {
      stuck->Clear();
    } else {
      RightCar(*Vehicle);
      if (stuck) stuck->Clear();
      if (recovery) recovery->ShowNotice(RoadRecovery::kRightedCaption);
    }
  }
  co_await engine::WaitForSeconds(2);
  SetInteractable(ResetB, true);
}

void GameManagerScript::Active2ndcamera() { StartCoroutine(StartDelayTrevik()); }

// First half of the intro: after 1 s the overview replaces the driving view, and EndDelayTrevik
// undoes each step 4 s later, so control returns about 5 s after the call. An active ShowCam also
// makes playerHasControl false, which holds the clock.
engine::Routine GameManagerScript::StartDelayTrevik() {
  co_await engine::WaitForSeconds(1);
  if (rccamera) rccamera->gameObject().SetActive(false);
  Show(ShowCam, true);
  if (auto* ui = Interface()) Show(ui->InGameUI, false);
  HoldPlayer(true);  // the player sees the overview, not the car: the car waits
  StartCoroutine(EndDelayTrevik());
}

engine::Routine GameManagerScript::EndDelayTrevik() {
  co_await engine::WaitForSeconds(4);
  if (auto* ui = Interface()) Show(ui->InGameUI, true);
  if (rccamera) rccamera->gameObject().SetActive(true);
  Show(ShowCam, false);
  HoldPlayer(false);
}

// playerHasControl reads the same canControl flag, so holding the car also stops a clock that
// waits for control.
void GameManagerScript::HoldPlayer(bool hold) {
  if (auto* car = Vehicle ? Vehicle->GetComponent<engine::VehicleController>() : nullptr) car->canControl = !hold;
}

}  // namespace game
