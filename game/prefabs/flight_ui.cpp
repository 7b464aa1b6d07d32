/*
 * Lays out the touch controls of a flown level, its parking gauge and its wrong-runway notice. The
 * level's interface builder calls FlightControls with two parents: the buttons go under the one
 * shown for touch screens only, the gauge and notice under the HUD, so keyboard players see them
 * too. The returned pointers let the level drive the gauge and show the notice.
 */
#include "game/prefabs/flight_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/prefabs/ui.hpp"

namespace game::prefabs {

using engine::DriveControl;

// The header's extern declaration gives this const pointer external linkage, which the pause
// panel's code in another source file needs.
const char* const kFlightKeysHelp =
    "W / S: throttle up / down    Space: air brakes\n"
    "Up / Down: nose down / up    Left Right: roll\n"
    "A D: yaw    Esc: back    F11: full screen";

FlightUi FlightControls(engine::GameObject* hud, engine::GameObject* touch) {
  // Roll and pitch on the left like a stick, throttle and yaw on the right.
  HoldControl("PitchDownControl", touch, {{0, 0}, {100, 180}, {110, 90}}, "NOSE DOWN", DriveControl::PitchDown,
              colors::buttonDark, 18);
  // The four stick buttons form a cross: roll left spans x 20 to 100, the pitch pair 100 to 210,
  // and roll right starts at 210.
  HoldControl("PitchUpControl", touch, {{0, 0}, {100, 20}, {110, 90}}, "NOSE UP", DriveControl::PitchUp,
              colors::buttonDark, 18);
  HoldControl("RollLeftControl", touch, {{0, 0}, {20, 100}, {80, 100}}, "<", DriveControl::RollLeft, colors::buttonDark,
              44);
  HoldControl("RollRightControl", touch, {{0, 0}, {210, 100}, {80, 100}}, ">", DriveControl::RollRight,
              colors::buttonDark, 44);
  HoldControl("ThrottleUpControl", touch, {{1, 0}, {-20, 120}, {120, 100}}, "POWER +", DriveControl::Throttle,
              colors::good, 22);
  HoldControl("ThrottleDownControl", touch, {{1, 0}, {-20, 20}, {120, 90}}, "POWER -", DriveControl::Brake, colors::bad,
              22);
  HoldControl("YawLeftControl", touch, {{1, 0}, {-260, 20}, {100, 80}}, "YAW <", DriveControl::YawLeft,
              colors::buttonDark, 20);
  HoldControl("YawRightControl", touch, {{1, 0}, {-150, 20}, {100, 80}}, "YAW >", DriveControl::YawRight,
              colors::buttonDark, 20);
  // Throttle, brake and handbrake are the same inputs the car's pedals hold; in flight they serve
  // as power up, power down and air brakes.
  HoldControl("AirBrakeControl", touch, {{1, 0}, {-150, 110}, {120, 70}}, "AIR BRAKE", DriveControl::Handbrake,
              colors::buttonDark, 18);

  FlightUi out;
  OverTheView(Label("parkingCaption", hud, {{0.5f, 1}, {0, -84}, {300, 24}}, "PARKING", 18));
  // Fits between the clock, which ends 72 below the top, and the objective, moved down to 176 in
  // flight: the bar covers 110 to 132.
  out.parkingGauge = FillBar("parkingSplash", hud, {{0.5f, 1}, {0, -110}, {300, 22}}, colors::button);
  out.parkingGauge->fillAmount = 0;
  auto* wrong = Panel("LFailWrong", hud, {{0.5f, 0.5f}, {0, 160}, {520, 90}}, colors::bad);
  Label("LFailWrongText", wrong, {{0.5f, 0.5f}, {0, 0}, {500, 80}}, "WRONG RUNWAY!", 34);
  wrong->SetActive(false);
  out.wrongRunway = wrong;
  return out;
}

}  // namespace game::prefabs
