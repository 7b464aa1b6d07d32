#pragma once
// The class-wide values of the game: state that lives for one program run, survives scene loads
// and is never stored. Each owner's values sit in one struct here, initialised to what a run
// starts with; ResetSessionState() assigns every struct afresh at each program start.
//
// The owning classes expose them under their own names as static reference members, so game code
// reads `GameManagerScript::checkpointactive` and the reset still reaches every value:
//
//   class GameManagerScript : public engine::Component {
//    public:
//     static inline int& CurrentCar_active = session::gameManagerScript.CurrentCar_active;
//     ...
//
// A class-wide value that is not listed here (an SDK object cached by a class, say) registers its
// own reset with RegisterSessionReset (session_state.hpp).
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MMController;
class AdsManager;
class SC_Manager;
class Env;

namespace session {

struct GameManagerScriptValues {
  int CurrentCar_active = 0;                            // the garage's choice: index into a level's vehicle list
  engine::Vector3 checkpointpostion{0.0f, 0.0f, 0.0f};  // where a revive places the player vehicle
  bool checkpointactive = false;                        // a revive is pending for the next level load
  std::optional<std::string> checkpointname;            // the last checkpoint reached, if any
};

struct UIControllerValues {
  bool tut = true;  // the tutorial has not yet been shown in this run
};

struct MMControllerValues {
  bool DirectLS = false;             // open the menu at the main-menu panel
  bool DirectLs_new = false;         // open the menu at the garage
  bool isSecondLoad = false;         // the start-up splash has already been shown
  int currentLevel = 0;              // the level last launched from the menu
  engine::Handle<MMController> MMC;  // the menu controller most recently enabled
};

struct AdsManagerValues {
  engine::Handle<AdsManager> Instance;  // the one ad manager
  bool userConsent = false;             // advertising consent for this run
};

struct SC_ManagerValues {
  engine::Handle<SC_Manager> SC_Instance;  // the one rate-us manager
  bool ShowRateUs = true;                  // copy of the stored rate-us flag
};

struct exitValues {
  engine::Handle<engine::GameObject> instanc;  // the object of the one exit dialog
};

struct EnvValues {
  engine::Handle<Env> instance;  // the one environment object
};

inline GameManagerScriptValues gameManagerScript;
inline UIControllerValues uiController;
inline MMControllerValues mmController;
inline AdsManagerValues adsManager;
inline SC_ManagerValues scManager;
inline exitValues exitDialog;
inline EnvValues env;

}  // namespace session
}  // namespace game
