// Rows of trees, with a house now and then, on both sides of a road: the look of a country road
// without listing every tree.
#include "game/scenes/level_file/kind_readers.hpp"
#include "game/scenes/level_file/level_context.hpp"
#include "game/scenes/prefabs_scenery.hpp"

namespace game::level_file {

using engine::Vector3;

Builder ReadRoadside(CheckedObject& entry, const std::string&, ReadContext& names) {
  const std::string road = entry.RequiredName("road");
  names.Refer(entry.PathOf("road"), road);
  const float from = entry.Number("from", 10, 0, 10000);
  const float to = entry.Number("to", 10000, 0, 10000);
  const float spacing = entry.Number("spacing", 24, 4, 1000);
  const float offset = entry.Number("offset", 14, 2, 200);  // from the centre line to the near row
  return [=](LevelContext& level) {
    const engine::Color walls[] = {{0.9f, 0.85f, 0.7f, 1}, {0.75f, 0.8f, 0.85f, 1}, {0.85f, 0.7f, 0.6f, 1}};
    const RoadCentre* centre = level.Road(road);
    if (!centre) return;
    auto place = [&](float along, float across) {
      const Vector3 point = centre->PointAt(along);
      const Vector3 right = centre->RightAt(along);
      const Vector3 at = point + right * across;
      return Vector3{at.x, level.GroundHeight(at.x, at.z), at.z};
    };
    int n = 0;
    for (float d = from; d <= std::min(to, centre->length()); d += spacing, ++n) {
      const float side = n % 2 == 0 ? 1.0f : -1.0f;
      prefabs::Tree("Tree", place(d, side * offset), 3 + static_cast<float>(n % 3));
      prefabs::Tree("Tree", place(d + spacing * 0.5f, -side * (offset + 4)), 4);
      if (n % 3 == 0)
        prefabs::House("House", place(d + spacing * 0.25f, side * (offset + 16)),
                       {10, 6 + static_cast<float>(n % 4), 8}, walls[n % 3]);
    }
  };
}

}  // namespace game::level_file
