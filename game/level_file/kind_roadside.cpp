// Rows of trees, with a house now and then, on both sides of a road: the look of a country road
// without listing every tree. Nothing is planted on a road (a row on the inside of a bend would
// stand on the tarmac). And the chevron boards that warn of a bend, along its outside edge.
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/prefabs/scenery.hpp"

namespace game::level_file {

using engine::Vector3;

namespace {

bool OnARoad(const LevelContext& level, const Vector3& at, float margin) {
  for (const auto& [name, road] : level.roads())
    if (road.path.DistanceFrom(at) < road.width * 0.5f + margin) return true;
  return false;
}

}  // namespace

Builder ReadRoadside(CheckedObject& entry, const std::string&, ReadContext& names) {
  const std::string road = entry.RequiredName("road");
  names.Refer(entry.PathOf("road"), road);
  const float from = entry.Number("from", 10, 0, 10000);
  const float to = entry.Number("to", 10000, 0, 10000);
  const float spacing = entry.Number("spacing", 24, 4, 1000);
  const float offset = entry.Number("offset", 14, 2, 200);  // from the centre line to the near row
  return [=](LevelContext& level) {
    const engine::Color walls[] = {{0.9f, 0.85f, 0.7f, 1}, {0.75f, 0.8f, 0.85f, 1}, {0.85f, 0.7f, 0.6f, 1}};
    const LevelContext::Road* centre = level.FindRoad(road);
    if (!centre) return;
    auto place = [&](float along, float across) {
      const Vector3 point = centre->path.PointAt(along);
      const Vector3 ahead = centre->path.DirectionAt(along);
      const Vector3 at = point + Vector3{ahead.z, 0, -ahead.x} * across;
      return Vector3{at.x, level.GroundHeight(at.x, at.z), at.z};
    };
    int n = 0;
    for (float d = from; d <= std::min(to, centre->path.length()); d += spacing, ++n) {
      const float side = n % 2 == 0 ? 1.0f : -1.0f;
      if (const Vector3 at = place(d, side * offset); !OnARoad(level, at, 2))
        prefabs::Tree("Tree", at, 3 + static_cast<float>(n % 3));
      if (const Vector3 at = place(d + spacing * 0.5f, -side * (offset + 4)); !OnARoad(level, at, 2))
        prefabs::Tree("Tree", at, 4);
      if (n % 3 != 0) continue;
      if (const Vector3 at = place(d + spacing * 0.25f, side * (offset + 16)); !OnARoad(level, at, 7))
        prefabs::House("House", at, {10, 6 + static_cast<float>(n % 4), 8}, walls[n % 3]);
    }
  };
}

Builder ReadChevrons(CheckedObject& entry, const std::string&, ReadContext& names) {
  const std::string road = entry.RequiredName("road");
  names.Refer(entry.PathOf("road"), road);
  const auto at = entry.RequiredGroundPoint("at");  // the bend: the road's nearest point to it
  const int count = entry.Integer("count", 5, 1, 30);
  const float spacing = entry.Number("spacing", 9, 2, 100);
  const float offset = entry.Number("offset", 2, 0.5f, 50);  // beyond the road's edge
  return [=](LevelContext& level) {
    const LevelContext::Road* centre = level.FindRoad(road);
    if (!centre) return;
    const RoadPath& path = centre->path;
    const float bend = path.Nearest({at.x, 0, at.z});
    // Which way it turns: the road's heading well before the bend against well after it.
    const Vector3 in = path.DirectionAt(bend - 30), out = path.DirectionAt(bend + 30);
    const bool right = in.z * out.x - in.x * out.z > 0;
    for (int i = 0; i < count; ++i) {
      const float along = bend + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
      const Vector3 ahead = path.DirectionAt(along);
      const Vector3 toRight{ahead.z, 0, -ahead.x};
      // On the outside of the bend, facing the traffic coming into it.
      const Vector3 point = path.PointAt(along) + toRight * ((right ? -1.0f : 1.0f) * (centre->width * 0.5f + offset));
      if (OnARoad(level, point, 0.5f)) continue;
      const Vector3 foot{point.x, level.GroundHeight(point.x, point.z), point.z};
      prefabs::ChevronBoard("Chevron", foot, -(in + ahead), right);
    }
  };
}

}  // namespace game::level_file
