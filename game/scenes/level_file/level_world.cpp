#include "game/scenes/level_file/level_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/primitive_mesh.hpp"
#include "game/scenes/level_file/level_context.hpp"
#include "game/scenes/prefabs_world.hpp"

namespace game::level_file {

using engine::Vector3;

namespace {

// A road's centre as straight legs between its points.
class PolylineRoad : public RoadCentre {
 public:
  explicit PolylineRoad(std::vector<Vector3> points) : points_(std::move(points)) {
    lengths_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) lengths_.push_back(lengths_.back() + Flat(points_[i] - points_[i - 1]));
  }
  float length() const override { return lengths_.back(); }
  Vector3 PointAt(float distance) const override {
    const std::size_t i = Leg(distance);
    const float legLength = lengths_[i + 1] - lengths_[i];
    const float t = legLength > 0 ? std::clamp((distance - lengths_[i]) / legLength, 0.0f, 1.0f) : 0.0f;
    return points_[i] + (points_[i + 1] - points_[i]) * t;
  }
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
  std::size_t Leg(float distance) const {
    std::size_t i = 0;
    while (i + 2 < points_.size() && distance > lengths_[i + 1]) ++i;
    return i;
  }
  std::vector<Vector3> points_;
  std::vector<float> lengths_;
};

void BuildRoads(const WorldPlan& world, LevelContext& level) {
  for (const auto& road : world.roads) {
    std::vector<Vector3> points;
    for (const auto& point : road.points) points.push_back(level.OnGround(point));
    auto* object = engine::GameObject::Create(road.name);
    for (std::size_t i = 1; i < points.size(); ++i)
      prefabs::Road("RoadLeg", points[i - 1], points[i], road.width)->transform.SetParent(&object->transform, true);
    level.Name(road.name, object);
    level.AddRoad(road.name, std::make_shared<PolylineRoad>(points));
  }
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
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
    const bool alongX = side % 2 == 0;
    for (int i = 0; i < pieces; ++i) {
      const Vector3 at = from + (to - from) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
      const float ground = level.GroundHeight(at.x, at.z);
      const float size = length / static_cast<float>(pieces) + kThickness;
      const float height = area.fenceHeight + kBelow;
      prefabs::Block("Fence", fences, {at.x, ground + area.fenceHeight - height * 0.5f, at.z},
                                   alongX ? Vector3{size, height, kThickness} : Vector3{kThickness, height, size},
                                   engine::PrimitiveMesh::Box, {0.78f, 0.76f, 0.7f, 1}, true);
    }
  }
}

}  // namespace

void PrepareGround(const WorldPlan&, LevelContext& level) {
  level.SetGround([](float, float) { return 0.0f; });
}

void BuildWorld(const WorldPlan& world, LevelContext& level) {
  BuildFences(world.area, level);
  BuildRoads(world, level);
  for (const auto& prop : world.props) prop.build(level);
}

}  // namespace game::level_file
