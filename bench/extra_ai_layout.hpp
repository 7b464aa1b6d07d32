#pragma once
// Where the level benchmark's extra AI cars drive: copies of the level's own AI routes, moved to
// free places on the level's ground (a grid of cells, nearest to the level's routes first), each
// copy driven by cars spread evenly along it, one behind the other. A level's traffic keeps its
// distance; started side by side on one route, hundreds of cars only pile up at its waypoints.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace bench {

struct ExtraAiCar {
  engine::Vector3 position{0, 0, 0};
  float yawDegrees = 0;
  std::vector<engine::Vector3> route;  // a loop
  int nextWaypoint = 0;
};

struct ExtraAiLayout {
  std::vector<ExtraAiCar> cars;  // empty, with `problem` set, when the count does not fit
  int routeCopies = 0;
  float spacing = 0;                     // metres between cars along a copy
  engine::Vector2 min{0, 0}, max{0, 0};  // x, z: the rectangle the copies fill
  std::string problem;
};

// `count` cars on the routes of the AI drivers in the active scene, kept `keepAway` metres from
// the line from `avoidFrom` to `avoidTo` (the player's way: the enemies chase a player who comes
// near). A place counts as free when there is ground under each waypoint and no wall along the
// route; the level's playable area is not looked at (the benchmark widens it to the copies).
ExtraAiLayout LayExtraAi(int count, const engine::Vector3& avoidFrom, const engine::Vector3& avoidTo, float keepAway);

}  // namespace bench
