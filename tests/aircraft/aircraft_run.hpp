#pragma once
// The game's flown and helicopter levels, opened as a player opens them, with the plane at hand.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "game/opponents/plane_collisions.hpp"
#include "tests/level/level_run.hpp"

namespace aircraft_test {

class AircraftRun : public level_test::LevelRun {
 protected:
  // Opens a level and starts play from its start panel (the briefing's OK, or the start control).
  void Play(const std::string& scene) {
    Open(scene);
    Click(Active("HintOk") ? "HintOk" : "StartLevel");
    Frames(1);
  }
  static engine::GameObject& Plane() { return *Named("Plane"); }
  static game::PlaneCollisions& Rules() { return *Plane().GetComponent<game::PlaneCollisions>(); }
  static engine::AeroplaneController& Controls() { return *Plane().GetComponent<engine::AeroplaneController>(); }
  static engine::Rigidbody& Body() { return *Plane().GetComponent<engine::Rigidbody>(); }
  static float Height() { return Plane().transform.position().y; }

  // The player's hands: holds exactly these controls (others let go) for `seconds`.
  void Hold(std::initializer_list<engine::DriveControl> controls, double seconds) {
    Set(controls);
    Wait(seconds);
    Set({});
  }
  static void Set(std::initializer_list<engine::DriveControl> controls) {
    for (int i = 0; i < engine::kDriveControlCount; ++i) {
      const auto c = static_cast<engine::DriveControl>(i);
      bool held = false;
      for (auto h : controls) held |= h == c;
      engine::Input::SetDriveControl(c, held);
    }
  }
  // Puts the plane at `position` facing `yaw`, moving at `velocity`.
  static void Place(const engine::Vector3& position, float yaw, const engine::Vector3& velocity = {0, 0, 0}) {
    Plane().transform.SetPosition(position);
    Plane().transform.SetEulerAngles({0, yaw, 0});
    Body().SetVelocity(velocity);
    Body().SetAngularVelocity({0, 0, 0});
  }
};

}  // namespace aircraft_test
