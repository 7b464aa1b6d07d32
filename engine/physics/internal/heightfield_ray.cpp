#include "engine/physics/internal/heightfield_ray.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_internal {
namespace {

constexpr btScalar kEdge = 1e-5f;  // triangles are closed: a ray along an edge or corner hits

// Ray a + t d against the triangle p0 p1 p2 (counter-clockwise from above), from above only.
bool RayTriangle(const btVector3& a, const btVector3& d, const btVector3& p0, const btVector3& p1, const btVector3& p2,
                 btScalar& t, btVector3& up) {
  const btVector3 e1 = p1 - p0, e2 = p2 - p0;
  up = e1.cross(e2);
  const btScalar facing = d.dot(up);
  if (facing >= 0) return false;  // parallel, or coming from below
  // Cramer's rule on a + t d = p0 + u e1 + v e2.
  const btVector3 p = d.cross(e2);
  const btScalar det = e1.dot(p);
  if (std::abs(det) < 1e-12f) return false;
  const btVector3 s = a - p0;
  const btScalar u = s.dot(p) / det;
  if (u < -kEdge || u > 1 + kEdge) return false;
  const btVector3 q = s.cross(e1);
  const btScalar v = d.dot(q) / det;
  if (v < -kEdge || u + v > 1 + kEdge) return false;
  t = e2.dot(q) / det;
  return true;
}

}  // namespace

bool RayHeightfield(const btVector3& a, const btVector3& b, const btTransform& pose,
                    const btHeightfieldTerrainShape& shape, const ColliderRecord& c, btScalar& fraction,
                    btVector3& normal) {
  const int columns = c.built.columns, rows = c.built.rows;
  const std::vector<float>& h = c.builtHeights;
  if (columns < 2 || rows < 2 || h.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    return false;
  // Into grid space: x and z count samples from the first, y is the height as given. The map is
  // affine, so fractions along the ray stay the same.
  const btVector3 scale = shape.getLocalScaling();
  const btVector3 shift(static_cast<btScalar>(columns - 1) * 0.5f, c.shapeOffset.y,
                        static_cast<btScalar>(rows - 1) * 0.5f);
  const btTransform toLocal = pose.inverse();
  const btVector3 ga = (toLocal * a) / scale + shift, gb = (toLocal * b) / scale + shift;
  const btVector3 d = gb - ga;

  // The part of the ray over the grid and within its heights.
  btScalar t0 = 0, t1 = 1;
  const btScalar boxLo[3] = {-kEdge, c.lowest - 1e-3f, -kEdge};
  const btScalar boxHi[3] = {static_cast<btScalar>(columns - 1) + kEdge, c.highest + 1e-3f,
                             static_cast<btScalar>(rows - 1) + kEdge};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (ga[i] < boxLo[i] || ga[i] > boxHi[i]) return false;
      continue;
    }
    btScalar enter = (boxLo[i] - ga[i]) / d[i], exit = (boxHi[i] - ga[i]) / d[i];
    if (enter > exit) std::swap(enter, exit);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, exit);
    if (t0 > t1) return false;
  }

  // Walk the cells under the ray in order, nearest first (a 2D grid traversal in x and z).
  const btVector3 start = ga + d * t0;
  int x = std::clamp(static_cast<int>(std::floor(start.x())), 0, columns - 2);
  int z = std::clamp(static_cast<int>(std::floor(start.z())), 0, rows - 2);
  constexpr btScalar kNever = std::numeric_limits<btScalar>::max();
  const int stepX = d.x() > 0 ? 1 : -1, stepZ = d.z() > 0 ? 1 : -1;
  const btScalar deltaX = std::abs(d.x()) > 1e-12f ? 1 / std::abs(d.x()) : kNever;
  const btScalar deltaZ = std::abs(d.z()) > 1e-12f ? 1 / std::abs(d.z()) : kNever;
  // Where the ray leaves the first cell across x and across z (the start may lie on its far
  // side when it was clamped onto the last cell).
  btScalar nextX = deltaX == kNever ? kNever
                                    : t0 + std::max<btScalar>(0, d.x() > 0 ? static_cast<btScalar>(x + 1) - start.x()
                                                                           : start.x() - static_cast<btScalar>(x)) *
                                               deltaX;
  btScalar nextZ = deltaZ == kNever ? kNever
                                    : t0 + std::max<btScalar>(0, d.z() > 0 ? static_cast<btScalar>(z + 1) - start.z()
                                                                           : start.z() - static_cast<btScalar>(z)) *
                                               deltaZ;
  auto at = [&](int cx, int cz) {
    return btVector3(static_cast<btScalar>(cx),
                     h[static_cast<std::size_t>(cz) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(cx)],
                     static_cast<btScalar>(cz));
  };
  while (true) {
    const btScalar cellExit = std::min({nextX, nextZ, t1});
    btScalar best = kNever, t;
    btVector3 up(0, 1, 0), bestUp(0, 1, 0);
    // The cell's two triangles, split along its (x+1, z) - (x, z+1) diagonal.
    const btVector3 p00 = at(x, z), p10 = at(x + 1, z), p01 = at(x, z + 1), p11 = at(x + 1, z + 1);
    if (RayTriangle(ga, d, p00, p01, p10, t, up) && t >= t0 - kEdge && t < best) best = t, bestUp = up;
    if (RayTriangle(ga, d, p10, p01, p11, t, up) && t >= t0 - kEdge && t < best) best = t, bestUp = up;
    if (best <= cellExit + kEdge && best <= 1) {
      fraction = std::max<btScalar>(0, best);
      // Normals take the inverse of the scale (then the object's rotation) into world space.
      normal = (pose.getBasis() * (bestUp / scale)).safeNormalize();
      return true;
    }
    if (cellExit >= t1) return false;
    if (nextX < nextZ) {
      x += stepX;
      nextX += deltaX;
    } else {
      z += stepZ;
      nextZ += deltaZ;
    }
    if (x < 0 || x > columns - 2 || z < 0 || z > rows - 2) return false;
  }
}

}  // namespace engine::physics_internal
