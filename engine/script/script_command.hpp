#pragma once
// The commands of a scenario script, read from its lines and checked for form before anything
// runs, so a script with a bad line never half-runs.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ads_sdk/ad_types.hpp"
#include "engine/script/script_actions.hpp"
#include "engine/script/script_check.hpp"
#include "engine/script/script_parser.hpp"
#include "engine/services/input.hpp"

namespace engine::script {

enum class CommandKind {
  Levels,  // the script's own level files: before anything else
  Scene,
  Wait,
  Frames,
  Until,
  Expect,
  Click,
  Key,
  KeyDown,  // the key stays down until its KeyUp
  KeyUp,
  Hold,    // for `seconds`, then let go
  HoldOn,  // until its Release
  Release,
  Push,   // an analog amount of a control
  Press,  // an on-screen control held down (HoldButton) until its LetGo
  LetGo,
  Swipe,
  Teleport,
  Velocity,
  Scroll,   // a scroll bar moved to a value, as a drag moves it
  Touches,  // fingers on the screen from the next frame on
  Damage,
  StoreSet,
  Ads,
  CloseAd,
  Restart,
  Mark,
  Dump,
};

struct Command {
  CommandKind kind = CommandKind::Mark;
  int line = 0;
  std::string source;  // the line as written, for traces
  std::string name;    // scene, object or store key
  double seconds = 0;  // wait, hold; until: the time allowed (default 30)
  std::int64_t frames = 0;
  int value = 0;            // store set
  float amount = 0;         // damage, push, scroll
  Check check;              // expect, until
  Placement placement;      // teleport
  Vector3 vector{0, 0, 0};  // velocity
  KeyCode key = KeyCode::Escape;
  DriveControl control = DriveControl::Throttle;
  SwipeDirection swipe = SwipeDirection::Left;
  ads::Network network = ads::Network::AdMob;
  bool fill = true;  // ads: fill or nofill
};

inline constexpr double kDefaultUntilSeconds = 30.0;
// The longest `wait`, `hold` or `within` (about 11.6 days): even at 1000 fps its frames fit a count.
inline constexpr double kMaxSeconds = 1e6;

// Reads one line; on a bad form returns nullopt and sets `error`.
std::optional<Command> ParseCommand(const Line& line, std::string& error);

}  // namespace engine::script
