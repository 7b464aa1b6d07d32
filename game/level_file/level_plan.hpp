#pragma once
// A level file once read and checked: everything needed to build the level's scene, and nothing
// that could still be wrong. Objects are kept as builders made by the kinds table
// (level_kinds.hpp), so that adding a kind touches one table and one function.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "game/level_file/checked_json.hpp"
#include "game/scenes/level_core.hpp"
#include "game/scenes/time_of_day.hpp"

namespace game::level_file {

class LevelContext;
using GroundPoint = CheckedObject::GroundPoint;

// One object of the file: its kind, its name ("" for unnamed scenery) and how to build it.
struct PlannedObject {
  std::string kind;
  std::string name;
  std::function<void(LevelContext&)> build;
};

struct RoadPlan {
  std::string name;
  float width = 12;
  float cornerRadius = 25;
  std::vector<GroundPoint> points;
};

// Hills on the ground: each raises the ground by `height` at its centre, fading to nothing at
// `radius` (a smooth bump); roads are then levelled into the slopes.
struct HillPlan {
  float x = 0, z = 0, radius = 50, height = 10;
};

struct TerrainPlan {
  float cellSize = 4;
  std::vector<HillPlan> hills;
};

// The playable area, an x/z rectangle, with fences round it unless `fenced` is false.
struct AreaPlan {
  float minX = -200, minZ = -200, maxX = 200, maxZ = 200;
  bool fenced = true;
  float fenceHeight = 2;
};

struct WorldPlan {
  float groundSize = 420;
  engine::Color groundColor{0.36f, 0.58f, 0.3f, 1};
  TimeOfDay timeOfDay = TimeOfDay::Noon;  // "sky"
  std::optional<TerrainPlan> terrain;
  AreaPlan area;
  std::vector<RoadPlan> roads;
  std::vector<PlannedObject> props;
};

// The way to the objective: points to pass, then the objects to reach or hunt.
struct RoutePlan {
  std::vector<GroundPoint> points;
  std::vector<std::string> targets;
};

// The player's plane on a landing mission: the radar markers the briefing point swaps (names of
// the file's objects, "" for none) and what the mid-level briefing says.
struct PlanePlan {
  std::string falseMarker;   // FalseRadarpoint
  std::string runwayMarker;  // RunwayRadarObject
  std::string briefing;
};

struct LevelPlan {
  std::string file;     // "1.json"
  std::string scene;    // "1"
  int buildIndex = -1;  // a numbered level's number; other levels take the next free index
  LevelSetup setup;     // all but the start, which stands on the ground once the world is built
  GroundPoint start;
  std::string mission;        // "transport", "destroy", "stunt", "landing", "drop"
  bool introOnStart = false;  // the intro overview runs when play starts
  WorldPlan world;
  std::vector<PlannedObject> objects;
  RoutePlan route;
  std::optional<PlanePlan> plane;  // a landing mission's
  std::vector<std::string> hooks;
};

}  // namespace game::level_file
