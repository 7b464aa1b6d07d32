/*
 * Checks roads built by smoothing a list of corner points, and the meshes laid along them. Smooth
 * turns the points into closely spaced samples with rounded corners. PointAt and DirectionAt read
 * the road by distance from its start; Nearest goes the other way, from a map position to that
 * distance, and DistanceFrom tells how far off the road the position lies. Expected values are
 * worked out from plain geometry, with tolerances that leave room for straight gaps between
 * samples standing in for a true arc.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/level/road_path.hpp"

using engine::Vector3;
using game::RoadPath;

namespace {

// Length on the map: y is left out, so a difference in height counts for nothing.
float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Holds for a road made from any input, even an empty one. The distances run from before the start
// to far past the end, and a direction must have unit length even where the road has none of its
// own.
void ExpectFinite(const RoadPath& path) {
  EXPECT_TRUE(std::isfinite(path.length()));
  for (const Vector3& s : path.samples()) EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
  for (float d : {-1.0f, 0.0f, 0.5f, 3.0f, 1e6f}) {
    const Vector3 p = path.PointAt(d), dir = path.DirectionAt(d);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(glm::length(dir), 1.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(path.Nearest({3, 0, 4})));
    // Only NaN is ruled out here, because the distance from an empty road is infinite.
    EXPECT_FALSE(std::isnan(path.DistanceFrom({3, 0, 4})));
  }
}

TEST(RoadPath, AStraightRoadRunsFromItsFirstPointToItsLastInSteps) {
  const RoadPath road = RoadPath::Smooth({{0, 1, 0}, {0, 1, 25}}, 10, 2);
  EXPECT_NEAR(road.length(), 25, 1e-3f);
  // 25 m in steps of 2 m is 12.5 gaps, rounded up to 13, and 13 gaps have 14 ends.
  ASSERT_EQ(road.samples().size(), 14u) << "13 gaps of 25/13 m: none longer than the step";
  ExpectNear(road.PointAt(0), {0, 1, 0});
  ExpectNear(road.PointAt(10), {0, 1, 10});
  ExpectNear(road.PointAt(25), {0, 1, 25});
  // Distances outside the road are held to its ends.
  ExpectNear(road.PointAt(-5), {0, 1, 0});
  ExpectNear(road.PointAt(99), {0, 1, 25});
  ExpectNear(road.DirectionAt(12), {0, 0, 1});
}

TEST(RoadPath, AClimbingRoadCarriesItsHeightAndKeepsItsHeadingLevel) {
  const RoadPath road = RoadPath::Smooth({{0, 0, 0}, {30, 0, 0}, {30, 6, 40}}, 8, 2);
  EXPECT_NEAR(road.PointAt(0).y, 0, 1e-4f);
  EXPECT_NEAR(road.PointAt(road.length()).y, 6, 1e-4f);
  // In the last round d + 1 can lie past the end, where PointAt gives the end point.
  for (float d = 0; d < road.length(); d += 1) {
    EXPECT_NEAR(road.DirectionAt(d).y, 0, 1e-6f);
    EXPECT_LE(road.PointAt(d).y, road.PointAt(d + 1).y + 1e-4f) << "the height only rises, " << d;
  }
}

// North 50 m, then east 50 m, with a 10 m corner: the arc's centre is at (10, 40) and the road
// passes the sharp corner (0, 50) at r (√2 - 1).
TEST(RoadPath, ACornerIsAnArcOfTheAskedRadiusBetweenItsLegs) {
  const float r = 10, step = 2;
  const RoadPath road = RoadPath::Smooth({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, r, step);
  const Vector3 centre{10, 0, 40}, corner{0, 0, 50};
  const auto& s = road.samples();
  int onArc = 0;
  float closest = 1e9f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A right-angled corner of radius 10 takes 10 m of each leg, so the first leg ends at z = 40
    // and the second starts at x = 10.
    const bool onLegs =
        (std::abs(s[i].x) < 1e-3f && s[i].z <= 40 + 1e-3f) || (std::abs(s[i].z - 50) < 1e-3f && s[i].x >= 10 - 1e-3f);
    if (!onLegs) {
      ++onArc;
      EXPECT_NEAR(Flat(s[i] - centre), r, 1e-3f) << "sample " << i << " is neither on a leg nor on the arc";
    }
    closest = std::min(closest, Flat(s[i] - corner));
    if (i > 0) {
      EXPECT_LE(glm::length(s[i] - s[i - 1]), step + 1e-3f) << i;
    }
  }
  // At steps of 2 m the arc needs at least 8 gaps, which leaves 7 samples strictly inside it; its
  // two ends count as lying on the legs.
  EXPECT_GE(onArc, 7) << "a quarter circle of 10 m is 15.7 m long";
  EXPECT_NEAR(closest, r * (std::sqrt(2.0f) - 1), 0.1f);
  // The legs and the arc give about 95.71 m. Straight gaps cut slightly inside the arc, hence the
  // wider tolerance.
  EXPECT_NEAR(road.length(), 40 + 40 + r * 3.14159265f / 2, 0.05f);
  ExpectNear(road.DirectionAt(20), {0, 0, 1});
  ExpectNear(road.DirectionAt(road.length() - 5), {1, 0, 0});
}

TEST(RoadPath, CornersCloseTogetherShareTheLegBetweenThem) {
  // A zigzag with 8 m between corners: each corner may take 4 m of it, far less than 20 m asks.
  const RoadPath road = RoadPath::Smooth({{0, 0, 0}, {0, 0, 30}, {8, 0, 30}, {8, 0, 60}}, 20, 1);
  const auto& s = road.samples();
  bool straightBetween = false;  // the legs still meet in the middle of the short one
  // With 4 m taken by each corner, both arcs end exactly at (4, 30). A corner that took more than
  // its half would miss this point.
  for (const Vector3& p : s) straightBetween |= std::abs(p.z - 30) < 1e-3f && std::abs(p.x - 4) < 1e-3f;
  EXPECT_TRUE(straightBetween);
  for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LE(glm::length(s[i] - s[i - 1]), 1 + 1e-3f);
  EXPECT_NEAR(road.PointAt(0).z, 0, 1e-4f);
  EXPECT_NEAR(road.PointAt(road.length()).z, 60, 1e-4f);
}

TEST(RoadPath, NearestPointsAndDistancesOnTheMap) {
  const RoadPath road = RoadPath::Smooth({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, 10, 2);
  const float arcEnd = 40 + 10 * 3.14159265f / 2;  // where the eastward leg starts, at (10, 50)
  struct Case {
    Vector3 at;
    float along, distance;
  };
  // The third row is a 5-12-13 triangle. In the last, the point is 12 m from the arc's centre on
  // both axes, so 16.97 m away and 6.97 m outside the arc; halfway round is 40 + 7.85 m along.
  const Case cases[] = {
      {{0, 0, 20}, 20, 0},                                                  // on the road
      {{-7, 30, 20}, 20, 7},                                                // beside it, and the height does not count
      {{5, 0, -12}, 0, 13},                                                 // behind its start: the start
      {{30, 0, 44}, arcEnd + 20, 6},                                        // beside the second leg
      {{80, 0, 50}, road.length(), 30},                                     // past its end: the end
      {{-2, 0, 52}, 40 + 10 * 3.14159265f / 4, 12 * std::sqrt(2.0f) - 10},  // outside the corner: midway round the arc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
    EXPECT_NEAR(road.Nearest(c.at), c.along, 0.2f);
    EXPECT_NEAR(road.DistanceFrom(c.at), c.distance, 0.1f);
  }
}

TEST(RoadPath, OddInputGivesARoadWithoutNaN) {
  // These lists have no leg, a leg of zero length, a full reversal or no turn at all, where
  // dividing by a leg's length or by a measure of the turn could give NaN.
  const std::vector<std::vector<Vector3>> inputs = {
      {},
      {{3, 1, 4}},
      {{3, 1, 4}, {3, 1, 4}, {3, 2, 4}},                 // one place, named three times
      {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}},  // a repeated corner
      {{0, 0, 0}, {0, 0, 10}, {0, 0, 0}},                // straight back the way it came
      {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}},               // a corner with no turn
  };
  for (const auto& points : inputs) {
    SCOPED_TRACE(points.size());
    for (float radius : {0.0f, 10.0f, -3.0f}) {
      // A step of zero or less must still end in a finite set of samples, whatever the radius.
      for (float step : {2.0f, 0.0f, -1.0f}) {
        const RoadPath road = RoadPath::Smooth(points, radius, step);
        ExpectFinite(road);
        // A road of one point is that point at whatever distance is asked.
        if (points.size() == 1) ExpectNear(road.PointAt(5), {3, 1, 4});
      }
    }
  }
  EXPECT_EQ(RoadPath::Smooth({}, 5).DistanceFrom({0, 0, 0}), std::numeric_limits<float>::infinity())
      << "no road is nowhere near";
  const RoadPath sharp = RoadPath::Smooth({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}}, 0, 2);
  EXPECT_NEAR(sharp.length(), 40, 1e-3f) << "no radius: a sharp corner";
  ExpectNear(sharp.PointAt(20), {0, 0, 20});
  // A corner named twice must be rounded like one named once, so both roads have the same length.
  const RoadPath repeated = RoadPath::Smooth({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}}, 4, 2);
  EXPECT_NEAR(repeated.length(), RoadPath::Smooth({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 4, 2).length(), 1e-4f);
}

TEST(RoadMeshes, TheRoadLiesOnTheGroundItsWidthAcrossFacingUp) {
  const RoadPath road = RoadPath::Smooth({{0, 0, 0}, {0, 0, 40}, {40, 0, 40}}, 12, 2);
  // The slope shows that the mesh takes its height from the ground below each vertex: the road's
  // own height is 0 throughout.
  auto ground = [](float x, float z) { return 0.1f * x + 0.05f * z; };
  const auto mesh = game::RoadMesh(road, 8, ground, 0.04f);
  // Each sample gives a left and then a right vertex, the order the loop below relies on, and each
  // gap between samples gives two triangles of three indices.
  ASSERT_EQ(mesh->vertices.size(), road.samples().size() * 2);
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->indices.size(), (road.samples().size() - 1) * 6);
  for (std::size_t i = 0; i < mesh->vertices.size(); i += 2) {
    const Vector3 &left = mesh->vertices[i], &right = mesh->vertices[i + 1];
    EXPECT_NEAR(left.y, ground(left.x, left.z) + 0.04f, 1e-4f);
    EXPECT_NEAR(Flat(right - left), 8, 0.1f) << i;
    EXPECT_NEAR(road.DistanceFrom((left + right) * 0.5f), 0, 0.05f) << "centred on the road";
    EXPECT_GT(mesh->normals[i].y, 0.9f);
  }
  for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
    const Vector3 a = mesh->vertices[mesh->indices[t]], b = mesh->vertices[mesh->indices[t + 1]],
                  c = mesh->vertices[mesh->indices[t + 2]];
    // The sign of y depends on the order of the corners, so swapping two indices of a triangle
    // fails here.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3 << " faces down";
  }
}

TEST(RoadMeshes, MarkingsLieJustAboveTheRoadInsideItsEdges) {
  const RoadPath road = RoadPath::Smooth({{0, 2, 0}, {0, 2, 60}}, 10, 2);
  const auto markings = game::RoadMarkingsMesh(road, 8, nullptr, 0.06f);
  ASSERT_FALSE(markings->vertices.empty());
  ASSERT_EQ(markings->normals.size(), markings->vertices.size());
  // Vertices within half a metre of the middle belong to the centre line, the others to the edge
  // lines.
  int centre = 0, edges = 0;
  for (const Vector3& v : markings->vertices) {
    EXPECT_NEAR(v.y, 2.06f, 1e-4f) << "without a ground the road's own height";
    EXPECT_LT(std::abs(v.x), 4.0f) << "inside the road";
    (std::abs(v.x) < 0.5f ? centre : edges)++;
  }
  EXPECT_GT(edges, 0);
  // The centre line is dashed: at 1.5 m and 4.5 m along, it is painted and then not.
  bool paintedAt1 = false, paintedAt4 = false;
  for (std::size_t t = 0; t < markings->indices.size(); t += 3) {
    // The first and third corners are taken as the two ends of the triangle's stretch along z, so
    // this depends on the order of the mesh's indices.
    const Vector3 a = markings->vertices[markings->indices[t]], c = markings->vertices[markings->indices[t + 2]];
    // Edge lines are skipped, as one painted at 4.5 m would hide the gap between the dashes.
    if (std::abs(a.x) > 0.5f) continue;
    const float lo = std::min(a.z, c.z), hi = std::max(a.z, c.z);
    paintedAt1 |= lo <= 1.5f && hi >= 1.5f;
    paintedAt4 |= lo <= 4.5f && hi >= 4.5f;
  }
  EXPECT_TRUE(paintedAt1);
  EXPECT_FALSE(paintedAt4);
  EXPECT_GT(centre, 0);
}

}  // namespace
