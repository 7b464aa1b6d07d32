/*
 * Turns a world plan into a level's ground, terrain, fences, roads and scenery in two passes.
 * PrepareGround settles the road centre lines, gives the level its height function and, when the
 * plan has terrain, shapes a height grid from the hills and those lines. BuildWorld then creates
 * the objects from the same plan and the returned Ground. The fences ask the level for heights, so
 * the passes must run in that order on the same level.
 */
#include "game/level_file/level_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/height_grid_mesh.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/level/road_path.hpp"
#include "game/level_file/ground_look.hpp"
#include "game/level_file/level_context.hpp"
#include "game/prefabs/world.hpp"

namespace game::level_file {

using engine::Vector3;

namespace {

constexpr float kRoadStep = 2;  // metres between the samples of a road's centre line

// Road i of the plan goes with path i of the ground, so both lists must keep the same length and
// order.
void BuildRoads(const WorldPlan& world, const Ground& ground, LevelContext& level) {
  GroundHeight surface;
  if (ground.grid) surface = [grid = ground.grid](float x, float z) { return grid->At(x, z); };
  for (std::size_t i = 0; i < world.roads.size(); ++i) {
    const auto& road = world.roads[i];
    const RoadPath& path = ground.roads[i];
    auto* object = engine::GameObject::Create(road.name);
    auto* tarmac = object->AddComponent<engine::MeshRenderer>();
    tarmac->customMesh = RoadMesh(path, road.width, surface, 0.06f);
    tarmac->color = {0.22f, 0.22f, 0.24f, 1};
    tarmac->castShadows = false;
    auto* paint = engine::GameObject::Create("Markings", object)->AddComponent<engine::MeshRenderer>();
    paint->customMesh = RoadMarkingsMesh(path, road.width, surface, 0.09f);
    paint->color = {0.95f, 0.9f, 0.6f, 1};
    paint->castShadows = false;
    level.Name(road.name, object);
    level.AddRoad(road.name, path, road.width);
  }
}

void BuildTerrain(const WorldPlan& world, const HeightGrid& grid) {
  auto* terrain = engine::GameObject::Create("Terrain");
  terrain->tag = "Terrain";
  auto* collider = terrain->AddComponent<engine::TerrainCollider>();
  collider->columns = grid.columns;
  collider->rows = grid.rows;
  collider->cellSize = grid.cellSize;
  collider->SetHeights(grid.heights);
  collider->friction = 1.0f;
  auto* renderer = terrain->AddComponent<engine::MeshRenderer>();
  const auto colors = GroundColours(grid, world.groundColor);
  renderer->customMesh = engine::HeightGridMesh(grid.columns, grid.rows, grid.cellSize, grid.heights, &colors);
  renderer->castShadows = false;
}

// Fences round the playable area, in lengths that follow the ground and reach below it.
void BuildFences(const AreaPlan& area, LevelContext& level) {
  if (!area.fenced) return;
  auto* fences = engine::GameObject::Create("Fences");
  constexpr float kPiece = 20, kThickness = 0.6f, kBelow = 2;
  const Vector3 corners[] = {
      {area.minX, 0, area.minZ}, {area.maxX, 0, area.minZ}, {area.maxX, 0, area.maxZ}, {area.minX, 0, area.maxZ}};
  for (int side = 0; side < 4; ++side) {
    const Vector3 from = corners[side], to = corners[(side + 1) % 4];
    const float length = glm::length(to - from);
    // A 50 m side gives ceil(50 / 20) = 3 pieces, centred at 1/6, 1/2 and 5/6 of its length; each
    // takes the ground height under its own centre.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
    const bool alongX = side % 2 == 0;
    for (int i = 0; i < pieces; ++i) {
      const Vector3 at = from + (to - from) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
      const float ground = level.GroundHeight(at.x, at.z);
      // The added thickness makes neighbours overlap and closes the corners: each third of a 50 m
      // side is 16.67 + 0.6 = 17.27 m long.
      const float size = length / static_cast<float>(pieces) + kThickness;
      const float height = area.fenceHeight + kBelow;
      // Puts the top fenceHeight above the ground and the foot kBelow under it: a 2 m fence is a 4
      // m block from ground - 2 to ground + 2, which covers gaps where the ground dips along a
      // piece.
      prefabs::Block("Fence", fences, {at.x, ground + area.fenceHeight - height * 0.5f, at.z},
                     alongX ? Vector3{size, height, kThickness} : Vector3{kThickness, height, size},
                     engine::PrimitiveMesh::Box, {0.78f, 0.76f, 0.7f, 1}, true);
    }
  }
}

}  // namespace

Ground PrepareGround(const WorldPlan& world, LevelContext& level) {
  Ground ground;
  const TerrainPlan flat;
  const TerrainPlan& hills = world.terrain ? *world.terrain : flat;
  std::vector<float> widths;
  std::vector<RoadLine> lines;
  for (const auto& road : world.roads) {
    std::vector<Vector3> points;
    // A point without its own height takes that of the hills at its place.
    for (const auto& point : road.points)
      points.push_back({point.x, point.y ? *point.y : HillHeight(hills, point.x, point.z), point.z});
    RoadPath path = RoadPath::Smooth(points, road.cornerRadius, kRoadStep);
    if (world.terrain) {
      // Over hills the road climbs and dips gently rather than following every bump.
      RoadLine line = path.samples();
      SmoothHeights(line, 30);
      // The smoothed heights are in a separate line, so the path is built again from it; the
      // radius is 0 because the first pass has rounded the corners.
      path = RoadPath::Smooth(line, 0, kRoadStep);
    }
    // Taken before the path is moved away on the next line; lines and widths keep the same road
    // order for ShapeGround.
    lines.push_back(path.samples());
    ground.roads.push_back(std::move(path));
    widths.push_back(road.width);
  }
  if (!world.terrain) {
    level.SetGround([](float, float) { return 0.0f; });
    return ground;
  }
  auto grid = std::make_shared<HeightGrid>(ShapeGround(world.groundSize, *world.terrain, lines, widths));
  // The function shares ownership of the grid, so the heights stay valid after the returned Ground
  // is gone.
  level.SetGround([grid](float x, float z) { return grid->At(x, z); });
  ground.grid = grid;
  return ground;
}

void BuildWorld(const WorldPlan& world, const Ground& ground, LevelContext& level) {
  if (ground.grid) BuildTerrain(world, *ground.grid);
  BuildFences(world.area, level);
  BuildRoads(world, ground, level);
  for (const auto& prop : world.props) prop.build(level);
}

}  // namespace game::level_file
