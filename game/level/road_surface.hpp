#pragma once
// Where a level's tarmac lies: its roads, each as a centre line and a width, so that what rolls on
// the level can tell a road from the grass and dirt beside it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/level/road_path.hpp"

namespace game {

class RoadSurface : public engine::Component {
 public:
  struct Strip {
    RoadPath path;
    float width = 12;
  };
  std::vector<Strip> roads;

  // Whether a point (x, z) lies on one of the roads.
  bool OnRoad(const engine::Vector3& position) const;
};

}  // namespace game
