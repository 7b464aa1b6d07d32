#pragma once
// A road's centre line: control points joined by straight legs whose corners are rounded with
// arcs, kept as samples a few metres apart. Distances run along the samples from the first
// control point (0) to the last (length()); positions are matched on the map (x, z) and the road
// height (y) is carried along, straight between control points and eased over each arc.
//
// Each corner gets an arc of `cornerRadius` unless its legs are too short for it: a corner may
// use all of a leg that ends the road and half of a leg it shares with the next corner, and its
// radius shrinks to fit. Repeated points are dropped; a road turning straight back on itself
// keeps a sharp turn.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace game {

class RoadPath {
 public:
  // Control points (x, y = road height, z); corners rounded with arcs of up to `cornerRadius`
  // metres, sampled every `step` metres along the way.
  static RoadPath Smooth(const std::vector<engine::Vector3>& points, float cornerRadius, float step = 2);

  float length() const;
  engine::Vector3 PointAt(float distance) const;         // clamped to 0..length
  engine::Vector3 DirectionAt(float distance) const;     // unit, horizontal, towards the end
  float Nearest(const engine::Vector3& position) const;  // distance along of the nearest point (x, z)
  // Horizontal distance to the centre line; infinite for a road without points.
  float DistanceFrom(const engine::Vector3& position) const;
  const std::vector<engine::Vector3>& samples() const;

 private:
  struct Match {
    float along = 0;     // distance along the road
    float distance = 0;  // horizontal distance from the road
  };
  Match Closest(const engine::Vector3& position) const;
  std::size_t SegmentAt(float distance) const;  // index of the sample starting the segment holding it

  std::vector<engine::Vector3> samples_;
  std::vector<float> along_;  // distance along the road of each sample
};

using GroundHeight = std::function<float(float x, float z)>;

// The road surface as a triangle strip `width` wide, each vertex at ground(x, z) + lift (the
// path's own height + lift without a ground), facing up.
std::shared_ptr<engine::MeshData> RoadMesh(const RoadPath& path, float width, const GroundHeight& ground,
                                           float lift = 0.04f);
// The painted lines: a dashed centre line and a solid line along each edge, just above the road.
std::shared_ptr<engine::MeshData> RoadMarkingsMesh(const RoadPath& path, float width, const GroundHeight& ground,
                                                   float lift = 0.06f);

}  // namespace game
