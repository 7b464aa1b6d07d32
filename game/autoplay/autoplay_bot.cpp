/*
 * Plays the listed levels one after another through the game's own buttons and drive controls and
 * records a result for each. Update leads: outside the wanted scene it walks the menus; inside, it
 * sets up once, then answers panels and drives until a result panel opens or play runs far over
 * the clock. Finish stores the result and moves `current_` on, so the next frame looks for the
 * next scene. With `asPerson` the controls are worked out from the HUD and the picture, otherwise
 * from the scene's objects.
 */
#include "game/autoplay/autoplay_bot.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_reach.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/autoplay/exact_sight.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"
#include "game/level/ui_controller.hpp"
#include "game/state/progress.hpp"

namespace game {

using engine::DriveControl;
using engine::GameObject;
using engine::Input;

namespace autoplay {

// Gives, for example, "level 3: complete, 41.5 s of 90 s left, 200 coins" or "level 3: failed
// (time out) with 0.0 s of 90 s left". snprintf cuts the figures at 95 characters, so a long
// reason shortens the line instead of overrunning the buffer.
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

// The handle is tested first, so a panel that was never found counts as hidden.
bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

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

// Every control of that name (several panels may have one).
std::vector<engine::Handle<engine::Button>> ButtonsNamed(const std::string& name) {
  std::vector<engine::Handle<engine::Button>> found;
  for (auto* button : engine::FindObjectsOfType<engine::Button>(true))
    if (button->gameObject().name == name) found.emplace_back(button);
  return found;
}

}  // namespace

// The bot must outlive the scene changes it brings about, since its place in `levels` and its
// results are kept in its own fields.
void AutoplayBot::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

// Runs on each entry to a level, as the handles from before belong to another scene's objects.
// Without a UIController the panel handles stay unset, and Drive, seeing no HUD, just releases the
// controls.
void AutoplayBot::FindPanels() {
  panels_ = {};
  if (auto* ui = engine::FindObjectOfType<UIController>()) {
    panels_.complete = ui->LevelCompleteP;
    panels_.failed = ui->LevelFailedP;
    panels_.hud = ui->InGameUI;
  }
  // The order counts: AnswerPanels deals with the first of these that a pointer reaches.
  for (const char* control : {"HintOk", "BriefEndOk", "StartLevel"})
    for (const auto& button : ButtonsNamed(control)) panels_.answers.push_back(button);
  panels_.reset = ButtonsNamed("ResetB").empty() ? engine::Handle<engine::Button>() : ButtonsNamed("ResetB").front();
  panels_.gm = engine::Handle<GameManagerScript>(engine::FindObjectOfType<GameManagerScript>());
  panels_.route = engine::Handle<LevelRoute>(engine::FindObjectOfType<LevelRoute>());
  hud_.Find();
  eyes_.Find();
}

void AutoplayBot::Update() {
  if (done_) return;
  if (current_ >= levels.size()) {
    // Set before anything else so that the quit is requested once. An empty `levels` ends here on
    // the first update.
    done_ = true;
    ReleaseControls();
    if (quitWhenDone) engine::Engine::Current().RequestQuit();
    return;
  }
  const std::string& scene = levels[current_];
  auto* active = engine::Engine::Current().activeScene();
  if (!active || active->name() != scene) {
    inLevel_ = false;
    return WalkMenus();
  }
  if (!inLevel_) {
    inLevel_ = true;
    playing_ = false;
    FindPanels();
  }
  auto* gm = panels_.gm.get();
  if (!gm) return;
  // Runs once per level. `clock_` and `coinsBefore_` keep the starting values that Finish reports
  // against. Driver, hunter and person are built anew so that none carries state over from the
  // last level; the pilots are only cleared, and Fly builds the one it needs.
  if (!playing_) {
    playing_ = true;
    clock_ = gm->Level_clockTime;
    playedFor_ = 0;
    setOff_ = random_.Range(0.0f, kSetOffMax);
    shownFor_ = 0;
    coinsBefore_ = progress::Coins();
    auto* route = panels_.route.get();
    driver_.emplace(route ? route->points : std::vector<engine::Vector3>{});
    hunter_.emplace(autoplay::exact::WallClearance);
    autoplay::Eyes eyes;
    // These lambdas capture `this` and read `eyes_` and `panels_` when called, so `person_` must
    // not outlive the bot.
    eyes.clear = [this](float degrees, float range) {
      const float way = glm::radians(degrees);
      // `r` is `f` turned a quarter in the ground plane, so positive degrees turn from +z towards
      // +x: facing (0, 0, 1), 90 degrees gives (1, 0, 0).
      const engine::Vector3 f = eyes_.Facing(), r{f.z, 0, -f.x};
      return eyes_.Clear(f * std::cos(way) + r * std::sin(way), range);
    };
    eyes.hazard = [this](float degrees, float range) {
      const float way = glm::radians(degrees);
      const engine::Vector3 f = eyes_.Facing(), r{f.z, 0, -f.x};
      return eyes_.Hazard(f * std::cos(way) + r * std::sin(way), range);
    };
    eyes.road = [this](float ahead, float across) { return eyes_.RoadAt(ahead, across); };
    eyes.ramp = [this](float range) { return eyes_.Ramp(range); };
    eyes.repair = [this](float& degrees, float& metres) { return eyes_.Repair(degrees, metres); };
    eyes.tipped = [this] { return eyes_.Tipped(); };
    eyes.nose = [this] { return eyes_.NoseOff(); };
    eyes.heel = [this] { return eyes_.Heel(); };
    eyes.reach = [this] { return eyes_.CarReach(); };
    eyes.reset = [this] { return engine::PressIfReachable(panels_.reset.get()); };
    person_.emplace(std::move(eyes), random_);
    repairing_ = false;
    pilot_.reset();
    personPilot_.reset();
  }
  // After the end this keeps the last value seen while the level ran, which is what Finish
  // reports.
  if (!gm->hasEnded()) clockLeft_ = gm->Level_clockTime;
  const bool complete = Shown(panels_.complete);
  if (complete || Shown(panels_.failed)) {
    // The panel pays its coins as it opens: read them once it has settled.
    ReleaseControls();
    // Unscaled time, so the half second also passes while game time is slowed or stopped.
    shownFor_ += engine::Time::unscaledDeltaTime;
    if (shownFor_ >= 0.5f) Finish(*gm, complete);
    return;
  }
  AnswerPanels();
  Drive(*gm);
}

void AutoplayBot::WalkMenus() {
  ReleaseControls();
  // Done once for each entry of `levels`, not on each frame in the menus.
  if (unlockedFor_ != current_) {
    // As on a fresh install where the level is unlocked.
    unlockedFor_ = current_;
    const std::string& level = levels[current_];
    // Only a name starting with a digit holds a level number; std::stoi would throw on one
    // without. The maximum never lowers the stored progress: with 9 unlocked, level "7" leaves 9.
    if (!level.empty() && std::isdigit(static_cast<unsigned char>(level[0])))
      progress::SetLevelsUnlocked(std::max(progress::LevelsUnlockedForMenu(), std::stoi(level)));
  }
  engine::Button* next = menus_.Next(levels[current_]);
  if (!next) return;
  // A moment to read the screen before each press.
  if (readFor_ < 0) readFor_ = random_.Range(kReadMin, kReadMax);
  // Below zero means that no wait is running. If the press fails after the timer has dropped below
  // zero, the next frame draws a new wait before trying again.
  readFor_ -= engine::Time::unscaledDeltaTime;
  if (readFor_ <= 0 && engine::PressIfReachable(next)) readFor_ = -1;
}

void AutoplayBot::AnswerPanels() {
  // A player reads a panel before pressing on: a moment drawn from the bot's own numbers, so that
  // runs with other seeds meet the level at other moments. The press goes where a pointer could.
  for (const auto& button : panels_.answers) {
    // Buttons out of reach are passed over, and the return below keeps it to one button a frame,
    // since the single `readFor_` can time only one.
    if (!button || !engine::PointerReaches(*button)) continue;
    if (readFor_ < 0) readFor_ = random_.Range(kReadMin, kReadMax);
    readFor_ -= engine::Time::unscaledDeltaTime;
    if (readFor_ <= 0 && engine::PressIfReachable(button.get())) readFor_ = -1;
    return;
  }
}

void AutoplayBot::Drive(GameManagerScript& gm) {
  auto* car = PlayerCar();
  if (!panels_.route || !Shown(panels_.hud)) return ReleaseControls();
  // Counted only from here on, so time before the HUD shows adds neither to the set-off delay nor
  // to the limit below. With a 90 s clock the bot gives up after 150 s of play.
  playedFor_ += engine::Time::deltaTime;
  if (playedFor_ > clock_ + 60) return Finish(gm, false);  // the clock should long have ended it
  // A player takes a moment to get going once the level runs: drawn from the bot's own numbers,
  // so that runs with other seeds meet the level's moving parts at other moments.
  if (playedFor_ < setOff_) return ReleaseControls();
  if (!car) {
    // Without a car this may be a landing mission; Fly returns false if it finds no plane to
    // steer.
    if (!Fly()) ReleaseControls();
    return;
  }
  const float dt = engine::Time::deltaTime;
  if (asPerson) {
    // Keys only, through the car's steering ramp as the desktop's keys go.
    const autoplay::Controls keys = person_->Drive(hud_.Read(), dt);
    Input::SetDriveControl(DriveControl::Throttle, keys.throttle);
    Input::SetDriveControl(DriveControl::Brake, keys.brake);
    Input::SetDriveControl(DriveControl::Left, keys.left);
    Input::SetDriveControl(DriveControl::Right, keys.right);
    return;
  }
  const autoplay::Controls controls = DriveExactly(gm, *car, dt);
  Input::SetDriveControl(DriveControl::Throttle, controls.throttle);
  Input::SetDriveControl(DriveControl::Brake, controls.brake);
  Input::SetDriveControl(DriveControl::Left, controls.left);
  Input::SetDriveControl(DriveControl::Right, controls.right);
  // With `stick` set, the signed steer is split into two one-sided amounts: -0.4 gives Left 0.4
  // and Right 0. Without it both are zeroed, so no earlier amount lingers beside the keys.
  Input::SetDriveAmount(DriveControl::Left, controls.stick ? std::max(-controls.steer, 0.0f) : 0.0f);
  Input::SetDriveAmount(DriveControl::Right, controls.stick ? std::max(controls.steer, 0.0f) : 0.0f);
}

// The order of the branches is the priority: repair, then enemies, then the goal. The first two
// wait until `pointsPassed()` holds; before that the last branch runs, whatever the damage.
autoplay::Controls AutoplayBot::DriveExactly(GameManagerScript& gm, const engine::VehicleController& car, float dt) {
  const autoplay::CarView view = autoplay::exact::Car(car);
  const LevelRoute& route = *panels_.route;
  GameObject* repair = driver_->pointsPassed() ? autoplay::exact::Repair(car, kRepairAt) : nullptr;
  if (repair) {
    // Hurt, a player drives for a repair before the next blow, where the level has one.
    const engine::Vector3 at = repair->transform.position();
    repairing_ = true;
    return driver_->Drive(view, &at, dt);
  }
  if (gm.Total_Enemies > 0 && driver_->pointsPassed()) {
    // The flag is read before it is cleared, so Regroup runs on the first hunting frame after a
    // repair and not on those that follow.
    if (repairing_) hunter_->Regroup();
    repairing_ = false;
    // Wedged (on top of a wreck, in a pile against a wall) where backing out does nothing: the
    // reset button the player has for this.
    if (Jammed(view.position, dt) && engine::PressIfReachable(panels_.reset.get())) hunter_->Regroup();
    return hunter_->Hunt(view, autoplay::exact::Enemies(route), dt);
  }
  repairing_ = false;
  GameObject* goal = autoplay::exact::Goal(route, view.position);
  // Drive takes a pointer, so the position needs a variable that lasts through the call. With no
  // goal, null is passed and the zero vector goes unused.
  const engine::Vector3 at = goal ? goal->transform.position() : engine::Vector3{0, 0, 0};
  return driver_->Drive(view, goal ? &at : nullptr, dt);
}

// Times how long the car stays within kJamRadius of `jammedAt_`; going farther moves that spot and
// restarts the count, while circling inside the radius still counts as stuck. Returning true
// restarts it too, so a reset that did not help is tried again only after another kJamTime.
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

// Returns false when there is nothing to fly or no plan for it, and Drive then lets go of the
// controls. Either pilot is built on first use and kept between frames until the set-up of the
// next level clears it.
bool AutoplayBot::Fly() {
  auto* plane = PlayerPlane();
  if (!plane || !panels_.route) return false;
  autoplay::FlightControls c;
  if (asPerson) {
    // From the picture and the HUD alone, by the flight keys alone.
    if (!personPilot_) {
      autoplay::FlightEyes eyes;
      eyes.sight = [this] { return eyes_.Flight(); };
      eyes.runway = [this] { return eyes_.RunwaySpots(kRunwayLookColumns, kRunwayLookRows); };
      eyes.tallest = [this](float degrees, float range, float halfWidth) {
        return eyes_.TallestAhead(degrees, range, halfWidth);
      };
      personPilot_.emplace(std::move(eyes), random_);
    }
    c = personPilot_->Fly(hud_.Read(), engine::Time::deltaTime);
  } else {
    if (!pilot_) {
      std::vector<engine::Vector3> waypoints;
      autoplay::RunwayView runway;
      // `pilot_` stays empty on failure, so the plan is asked for again on the next frame.
      if (!autoplay::exact::FlightPlan(*panels_.route, waypoints, runway)) return false;
      pilot_.emplace(std::move(waypoints), runway);
    }
    c = pilot_->Fly(autoplay::exact::Plane(*plane), engine::Time::deltaTime);
  }
  // The plane shares controls with the car: Throttle and Brake move the throttle up and down, and
  // Handbrake works the air brake.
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
  // The change since the set-up: from 500 to 700 coins gives 200.
  result.coins = progress::Coins() - coinsBefore_;
  if (!complete) {
    auto* car = PlayerCar();
    auto* health = car ? car->GetComponent<HealthScript>() : nullptr;
    // The causes can overlap, so the first match wins: a level that ended with health 0 and 0.4 s
    // on the clock reads "vehicle destroyed", not "time out".
    result.reason = !gm.hasEnded()                         ? "stuck"
                    : health && health->currentHealth <= 0 ? "vehicle destroyed"
                    : gm.Level_clockTime < 1               ? "time out"
                                                           : "failed";
    // The last clock value seen is the last whole second shown; a time out used it all.
    if (result.reason == "time out") result.left = 0;
  }
  results_.push_back(result);
  // Called before `current_` moves on, so the bot still points at the level being reported.
  if (onResult) onResult(result);
  ++current_;
  playing_ = false;
}

// Clears both the key state and the amount, as Drive sets both for steering. The cast relies on
// the enumerators running from 0 to kDriveControlCount - 1 without a gap.
void AutoplayBot::ReleaseControls() {
  for (int control = 0; control < engine::kDriveControlCount; ++control) {
    Input::SetDriveControl(static_cast<DriveControl>(control), false);
    Input::SetDriveAmount(static_cast<DriveControl>(control), 0);
  }
}

}  // namespace game
