#pragma once
// The exact bot's privileges, all of them here: what it reads that a player at the screen does
// not see. It knows where its car is and which way it points in the world, the level's route
// points and targets, every enemy's place, velocity and health, where each repair stands, the
// runway's lie, and how far the way is clear in any direction. The person bot reads none of this
// (player_view.hpp is all it has).
#include <vector>

#include "engine/core/math.hpp"
#include "game/autoplay/drive_keys.hpp"
#include "game/autoplay/flight_driver.hpp"
#include "game/autoplay/hunt_driver.hpp"

namespace engine {
class AeroplaneController;
class GameObject;
class VehicleController;
}  // namespace engine

namespace game {
class LevelRoute;
}

namespace game::autoplay::exact {

CarView Car(const engine::VehicleController& car);
// The next target still standing: the nearest one.
engine::GameObject* Goal(const LevelRoute& route, const engine::Vector3& from);
// The enemies of the route still standing, with their velocities and health.
std::vector<EnemyView> Enemies(const LevelRoute& route);
// The nearest repair, when the car is below `below` of its full health.
engine::GameObject* Repair(const engine::VehicleController& car, float below);
// How far the way along `direction` is clear of walls and other fixed scenery from `from`.
float WallClearance(const engine::Vector3& from, const engine::Vector3& direction, float range);
// The route's points and targets but the runway, and the runway as it lies; false without one.
bool FlightPlan(const LevelRoute& route, std::vector<engine::Vector3>& waypoints, RunwayView& runway);
PlaneView Plane(const engine::AeroplaneController& plane);

}  // namespace game::autoplay::exact
