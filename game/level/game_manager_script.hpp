#pragma once
// The level manager, on the scene object "GameManagerPrefab": one attempt at the level. When the
// scene starts it turns the garage's vehicle into the player vehicle (tagged "Player"), points
// the cameras at it and, after a revive, puts it at the held checkpoint. While the level runs it
// counts the clock down (warning and extra-time offer at 22 whole seconds left, failure below
// 1 s), counts destroyed enemies, and decides the outcome once: the first complete or failed
// request wins and reaches the in-level interface after its wait in game time (2 s, or 6 s after
// the last enemy), so a pause during the wait postpones the panel.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "game/state/session_values.hpp"

namespace engine {
class GameObject;
class Text;
class FollowCamera;
class CameraRig;
class VirtualCamera;
}  // namespace engine

namespace game {

class UIController;

enum class LevelType { Transport = 0, Stunt = 1 };

class GameManagerScript : public engine::Component {
 public:
  // Class-wide values: the garage's vehicle, and the held checkpoint with its pending revive.
  static inline int& CurrentCar_active = session::gameManagerScript.CurrentCar_active;
  static inline engine::Vector3& checkpointpostion = session::gameManagerScript.checkpointpostion;
  static inline bool& checkpointactive = session::gameManagerScript.checkpointactive;
  static inline std::optional<std::string>& checkpointname = session::gameManagerScript.checkpointname;

  // Forgets the held checkpoint, so that another level never offers a revive at it.
  static void ForgetCheckpoint();

  // Scene settings, in declared order.
  engine::Handle<engine::GameObject> UIController;  // carries the in-level interface
  engine::Handle<engine::GameObject> Canvas;
  engine::Handle<engine::GameObject> ShowCam;  // the intro sequence's camera
  engine::Handle<engine::GameObject> timerTickSound;
  bool explode = false;  // time-out also sets off `explosion`
  engine::Handle<engine::GameObject> explosion;
  engine::Handle<engine::Text> timerText;
  float Level_clockTime = 0;  // seconds left; the scene value is the level's time limit
  bool allowTimer = false;    // the clock runs
  // The clock stands while the player has no control of the vehicle: carried by a helicopter, or
  // held while the level's overview shows at the start.
  bool clockWaitsForControl = true;
  bool playerHasControl() const;
  engine::Handle<engine::GameObject> ResetB;
  engine::Handle<engine::GameObject> Vehicle;  // the player vehicle, chosen when enabled
  int Pickups = 1;
  std::vector<engine::Handle<engine::GameObject>> Vehicles;  // garage order
  engine::Handle<engine::GameObject> TruckCamera;
  engine::Handle<engine::FollowCamera> carcamera;
  int currentPickup = 0;
  engine::Handle<engine::GameObject> BikeControls;
  engine::Handle<engine::GameObject> CarControls;
  engine::Handle<engine::GameObject> radarCam;
  LevelType Ltype = LevelType::Transport;
  int Total_Enemies = 0;
  int EnemiesKilled = 0;
  engine::Handle<engine::CameraRig> rccamera;
  bool CameraActive = true;  // the last kill may switch `rccamera` to its cinematic mode
  engine::Handle<engine::VirtualCamera> CarVirtualCamera;
  engine::Handle<engine::VirtualCamera> CompleteVirtualCamera;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void IncreamentEnemies();
  // The outcome routines; start them on this component (StartCoroutine(gm.LevelFailed())) or
  // by name with StartRoutine.
  engine::Routine LevelComplete();
  engine::Routine LevelCompleteDirect(float tm);
  engine::Routine LevelFailed();
  // Starts "LevelComplete" or "LevelFailed" by name; false for any other name.
  bool StartRoutine(const std::string& routineName);

  void UpdateTime(float tm);
  void CarParentNull();
  void RevivePlayer(const engine::Vector3& pos);
  void RCar();
  void Active2ndcamera();
  void LevelTimer();

  bool hasEnded() const { return ended; }
  // Why the level failed, for the failed panel: the first reason noted before the outcome wins.
  std::string failReason;
  void NoteFailReason(const std::string& reason);

 private:
  game::UIController* Interface() const;
  void ChoosePlayerVehicle();
  void DrawClock();
  engine::Routine Outcome(float wait, bool complete);
  // The reset control: a stuck car (StuckTimer) goes back onto the road, any other is set upright.
  engine::Routine ResetCar();
  static void RightCar(engine::GameObject& car);
  engine::Routine StartDelayTrevik();
  engine::Routine EndDelayTrevik();
  void HoldPlayer(bool hold);  // the player vehicle out of (or back in) the player's hands

  bool timeLowSoundStarted = false;
  bool exploded = false;
  bool ended = false;
};

}  // namespace game
