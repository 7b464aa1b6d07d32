/*
 * Fills a WorldPlan from the checked JSON of a level's world, section by section, and throws
 * LevelFileError where a value breaks a rule checked here. The ground is read first because its
 * size limits the terrain's cells and sets the default area. Terrain and area may be absent, and
 * road names go into the context that is also passed on to the props.
 */
#include "game/level_file/world_reader.hpp"

#include "game/level_file/level_kinds.hpp"

namespace game::level_file {

namespace {

void ReadGround(CheckedObject& world, WorldPlan& plan) {
  auto ground = world.RequiredObject("ground");
  plan.groundSize = ground.RequiredNumber("size", 50, 2000);
  plan.groundColor = ground.ColorOf("color", plan.groundColor);
  ground.Finish();
}

void ReadTerrain(CheckedObject& world, WorldPlan& plan) {
  auto terrain = world.Object("terrain");
  if (!terrain) return;
  TerrainPlan hills;
  hills.cellSize = terrain->Number("cellSize", 4, 1, 20);
  // A ground of 2000 with the default cell size of 4 gives 500 cells and passes; a cell size of 3
  // gives about 667 and is refused.
  if (plan.groundSize / hills.cellSize > 512)
    throw LevelFileError(terrain->PathOf("cellSize"), "gives more than 512 cells along the ground: make it larger");
  for (auto& entry : terrain->Objects("hills", 200)) {
    const auto at = entry.RequiredGroundPoint("at");
    if (at.y) throw LevelFileError(entry.PathOf("at"), "must be a point [x, z] on the ground");
    HillPlan hill{at.x, at.z, entry.RequiredNumber("radius", 1, 2000), entry.RequiredNumber("height", -200, 200)};
    entry.Finish();
    hills.hills.push_back(hill);
  }
  terrain->Finish();
  // Set even when no hills are listed, so an empty terrain object still leads to a height grid.
  plan.terrain = hills;
}

void ReadArea(CheckedObject& world, WorldPlan& plan) {
  const float half = plan.groundSize * 0.5f;
  // The default area stays 10 m inside the ground's edges: a size of 500 gives -240 to 240, with a
  // fence 2 m high.
  plan.area = {-half + 10, -half + 10, half - 10, half - 10, true, 2};
  auto area = world.Object("area");
  if (!area) return;
  const auto min = area->RequiredGroundPoint("min", half);
  const auto max = area->RequiredGroundPoint("max", half);
  if (min.y || max.y) throw LevelFileError(area->path(), "min and max must be points [x, z]");
  // The differences are signed, so this also refuses a max that lies below min.
  if (max.x - min.x < 20 || max.z - min.z < 20)
    throw LevelFileError(area->PathOf("max"), "must lie at least 20 m beyond min along x and z");
  plan.area = {min.x, min.z, max.x, max.z, area->Bool("fence", true), area->Number("fenceHeight", 2, 0.5f, 20)};
  area->Finish();
}

void ReadRoads(CheckedObject& world, WorldPlan& plan, ReadContext& names) {
  for (auto& entry : world.Objects("roads", 50)) {
    RoadPlan road;
    road.name = entry.RequiredName("name");
    names.Declare(entry.PathOf("name"), road.name);
    road.width = entry.Number("width", 12, 4, 40);
    road.cornerRadius = entry.Number("corner", 25, 0, 500);
    road.points = entry.GroundPoints("points", 2, 500);
    entry.Finish();
    plan.roads.push_back(road);
  }
}

}  // namespace

WorldPlan ReadWorld(CheckedObject world, ReadContext& names) {
  WorldPlan plan;
  ReadGround(world, plan);
  plan.timeOfDay = TimeOfDayNamed(world.Choice("sky", "noon", TimeOfDayNames()));
  ReadTerrain(world, plan);
  ReadArea(world, plan);
  ReadRoads(world, plan, names);
  for (auto& entry : world.Objects("props", 5000)) plan.props.push_back(ReadObject(entry, true, names));
  world.Finish();
  return plan;
}

}  // namespace game::level_file
