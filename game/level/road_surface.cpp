/*
 * Tries each road in turn; a point exactly half a width away still counts.
 */
#include "game/level/road_surface.hpp"

namespace game {

bool RoadSurface::OnRoad(const engine::Vector3& position) const {
  for (const Strip& road : roads)
    if (road.path.DistanceFrom(position) <= road.width * 0.5f) return true;
  return false;
}

}  // namespace game
