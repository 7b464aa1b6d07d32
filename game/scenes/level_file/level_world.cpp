/*
 * Turns a level's world plan into scene objects in two stages. PrepareGround works out the road
 * centre lines and, for a level with terrain, a height grid shaped with them, and gives the level
 * context its height function. BuildWorld takes that result and places the terrain, fences, roads
 * and props. It has to run second and on the same plan, because roads are matched to their lines
 * by index and the fences ask the context for heights. Without terrain the grid stays null, and
 * that null selects the flat variants.
 */
#include "game/scenes/level_file/level_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/height_grid_mesh.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/scenes/level_file/ground_look.hpp"
#include "game/scenes/level_file/level_context.hpp"
#include "game/scenes/prefabs_world.hpp"

namespace game::level_file {

using engine::Vector3;

namespace {

// A road's centre as straight legs between its points.
class PolylineRoad : public RoadCentre {
 public:
  // lengths_[i] is the horizontal distance from the start to point i. Points (0,0,0), (3,5,4) and
  // (3,5,10) give 0, 5 and 11: the climb does not count.
  explicit PolylineRoad(std::vector<Vector3> points) : points_(std::move(points)) {
    lengths_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) lengths_.push_back(lengths_.back() + Flat(points_[i] - points_[i - 1]));
  }
  float length() const override { return lengths_.back(); }
  // Needs at least two points, since it reads the far end of the leg. The clamp gives the first
  // point for a negative distance and the last one past the end. With lengths 0, 5, 11, a distance
  // of 8 lies in leg 1 at t = 3 / 6 = 0.5.
  Vector3 PointAt(float distance) const override {
    const std::size_t i = Leg(distance);
    const float legLength = lengths_[i + 1] - lengths_[i];
    const float t = legLength > 0 ? std::clamp((distance - lengths_[i]) / legLength, 0.0f, 1.0f) : 0.0f;
    return points_[i] + (points_[i + 1] - points_[i]) * t;
  }
  // A quarter turn of the leg's horizontal direction: a leg along +z gives +x. A leg without
  // horizontal length has no direction, so +x stands in and the division by zero is avoided.
  Vector3 RightAt(float distance) const override {
    const std::size_t i = Leg(distance);
    Vector3 along = points_[i + 1] - points_[i];
    along.y = 0;
    const float length = glm::length(along);
    if (length <= 0) return {1, 0, 0};
    along /= length;
    return {along.z, 0, -along.x};
  }

 private:
  static float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
  // Stops at the last leg, so i + 1 stays a valid index. A distance exactly on a joint belongs to
  // the leg that ends there.
  std::size_t Leg(float distance) const {
    std::size_t i = 0;
    while (i + 2 < points_.size() && distance > lengths_[i + 1]) ++i;
    return i;
  }
  std::vector<Vector3> points_;
  std::vector<float> lengths_;
};

void BuildRoads(const WorldPlan& world, const Ground& ground, LevelContext& level) {
  for (std::size_t i = 0; i < world.roads.size(); ++i) {
    const auto& road = world.roads[i];
    const auto& line = ground.roads[i];
    auto* object = engine::GameObject::Create(road.name);
    if (ground.grid) {
      auto* renderer = object->AddComponent<engine::MeshRenderer>();
      renderer->customMesh = StripMesh(line, road.width, *ground.grid, 0.06f);
      renderer->color = {0.22f, 0.22f, 0.24f, 1};
      renderer->castShadows = false;
      auto* paint = engine::GameObject::Create("CentreLine", object)->AddComponent<engine::MeshRenderer>();
      paint->customMesh = StripMesh(line, 0.3f, *ground.grid, 0.09f);
      paint->color = {0.95f, 0.9f, 0.6f, 1};
      paint->castShadows = false;
    } else {
      for (std::size_t p = 1; p < road.points.size(); ++p)
        prefabs::Road("RoadLeg", level.OnGround(road.points[p - 1]), level.OnGround(road.points[p]), road.width)
            ->transform.SetParent(&object->transform, true);
    }
    level.Name(road.name, object);
    level.AddRoad(road.name, std::make_shared<PolylineRoad>(line));
  }
}

// Collider and mesh take the same columns, rows, cell size and heights, so the shape that is
// driven on matches the one that is seen.
void BuildTerrain(const WorldPlan& world, const HeightGrid& grid) {
  auto* terrain = engine::GameObject::Create("Terrain");
  terrain->tag = "Terrain";
  auto* collider = terrain->AddComponent<engine::TerrainCollider>();
  collider->columns = grid.columns;
  collider->rows = grid.rows;
  collider->cellSize = grid.cellSize;
  collider->heights = grid.heights;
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
  const Vector3 corners[] = {{area.minX, 0, area.minZ}, {area.maxX, 0, area.minZ}, {area.maxX, 0, area.maxZ},
                             {area.minX, 0, area.maxZ}};
  for (int side = 0; side < 4; ++side) {
    const Vector3 from = corners[side], to = corners[(side + 1) % 4];
    const float length = glm::length(to - from);
    // At least one piece, so a side of no length does not divide by zero. A side of 50 gets 3
    // pieces of 16.67, each made 0.6 longer so that neighbours overlap and corners close.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
    const bool alongX = side % 2 == 0;
    for (int i = 0; i < pieces; ++i) {
      const Vector3 at = from + (to - from) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
      const float ground = level.GroundHeight(at.x, at.z);
      const float size = length / static_cast<float>(pieces) + kThickness;
      // With a fence height of 3 the block is 5 tall and centred 0.5 above the ground, so it spans
      // -2 to 3.
      const float height = area.fenceHeight + kBelow;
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
  for (const auto& road : world.roads) {
    std::vector<Vector3> points;
    // A point's own y wins. Otherwise the height comes from the hill formula, because the grid
    // does not exist yet: it is shaped from these very lines.
    for (const auto& point : road.points) points.push_back({point.x, point.y ? *point.y : HillHeight(hills, point.x, point.z), point.z});
    RoadLine line = CentreLine(points, road.cornerRadius);
    if (world.terrain) SmoothHeights(line, 30);
    ground.roads.push_back(std::move(line));
    widths.push_back(road.width);
  }
  if (!world.terrain) {
    level.SetGround([](float, float) { return 0.0f; });
    return ground;
  }
  auto grid = std::make_shared<HeightGrid>(ShapeGround(world.groundSize, *world.terrain, ground.roads, widths));
  // The function holds a share of the grid, so heights can still be asked for after the returned
  // Ground is gone.
  level.SetGround([grid](float x, float z) { return grid->At(x, z); });
  ground.grid = grid;
  return ground;
}

void BuildWorld(const WorldPlan& world, const Ground& ground, LevelContext& level) {
  if (ground.grid) BuildTerrain(world, *ground.grid);
  BuildFences(world.area, level);
  BuildRoads(world, ground, level);
  // Props come last, when the roads are already registered and a builder can look them up by name.
  for (const auto& prop : world.props) prop.build(level);
}

}  // namespace game::level_file
