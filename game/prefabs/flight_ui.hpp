#pragma once
// The on-screen controls of a flown level, in place of the car's pedals and tilt: the throttle
// lever's up and down, pitch, roll and yaw, the air brakes, each holding its flight control while
// pressed; the parking gauge that fills on the runway and the wrong-runway notice.
namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::prefabs {

struct FlightUi {
  engine::Image* parkingGauge = nullptr;      // "parkingSplash", empty at the start
  engine::GameObject* wrongRunway = nullptr;  // "LFailWrong", hidden at the start
};

// The plane's on-screen stick and lever go on `touch`, its gauges on `hud`.
FlightUi FlightControls(engine::GameObject* hud, engine::GameObject* touch);

// The key list of the pause panel in a flown level.
extern const char* const kFlightKeysHelp;

}  // namespace game::prefabs
