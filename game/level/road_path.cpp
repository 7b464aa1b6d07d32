#include "game/level/road_path.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::MeshData;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSamePoint = 1e-3f;  // control points closer than this (on the map) are one
constexpr float kMinStep = 0.05f;
constexpr float kStraight = 1e-4f;        // radians: a corner this slight needs no arc
constexpr float kTurnBack = kPi - 1e-3f;  // a corner this sharp turns back: no arc fits

float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }

// The samples as they are produced, dropping any that would repeat the one before.
struct SampleList {
  std::vector<Vector3> points;
  void Add(const Vector3& p) {
    if (points.empty() || glm::length(p - points.back()) > 1e-5f) points.push_back(p);
  }
  // `from` is taken by value: it is often points.back() itself.
  void Line(Vector3 from, const Vector3& to, float step) {
    const float len = Flat(to - from);
    if (len <= 1e-5f) return Add(to);
    const int parts = std::max(1, static_cast<int>(std::ceil(len / step - 1e-4f)));
    for (int i = 1; i <= parts; ++i) Add(from + (to - from) * (static_cast<float>(i) / static_cast<float>(parts)));
  }
  // The arc from `from` to `to` about `centre` (on the map), turning through `sweep` radians
  // (+ turns from +x towards +z); the height eases from one end to the other.
  void Arc(const Vector3& from, const Vector3& to, const Vector3& centre, float sweep, float step) {
    const Vector3 r0 = Horizontal(from - centre);
    const float len = Flat(r0) * std::abs(sweep);
    const int parts = std::max(1, static_cast<int>(std::ceil(len / step - 1e-4f)));
    for (int i = 1; i <= parts; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(parts);
      if (i == parts) {
        Add(to);
        break;
      }
      const float a = sweep * u, c = std::cos(a), s = std::sin(a);
      const Vector3 r{r0.x * c - r0.z * s, 0, r0.x * s + r0.z * c};
      Add({centre.x + r.x, from.y + (to.y - from.y) * u, centre.z + r.z});
    }
  }
};

}  // namespace

RoadPath RoadPath::Smooth(const std::vector<Vector3>& points, float cornerRadius, float step) {
  if (!(step >= kMinStep)) step = step > 0 ? kMinStep : 2.0f;  // also catches NaN
  if (!(cornerRadius > 0)) cornerRadius = 0;

  std::vector<Vector3> p;
  for (const Vector3& point : points)
    if (p.empty() || Flat(point - p.back()) > kSamePoint) p.push_back(point);

  RoadPath path;
  const std::size_t n = p.size();
  if (n == 0) return path;

  // Leg j runs from p[j] to p[j + 1]; tangent[i] is how far corner i's arc starts before and ends
  // after its control point.
  std::vector<Vector3> dir(n > 1 ? n - 1 : 0);
  std::vector<float> legLength(dir.size());
  for (std::size_t j = 0; j + 1 < n; ++j) {
    legLength[j] = Flat(p[j + 1] - p[j]);
    dir[j] = Horizontal(p[j + 1] - p[j]) / legLength[j];
  }
  std::vector<float> tangent(n, 0.0f), turn(n, 0.0f);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vector3& in = dir[i - 1];
    const Vector3& out = dir[i];
    const float angle = std::atan2(in.x * out.z - in.z * out.x, glm::dot(in, out));
    const float theta = std::abs(angle);
    if (theta < kStraight || theta > kTurnBack || cornerRadius == 0) continue;
    const float shareIn = i == 1 ? 1.0f : 0.5f;
    const float shareOut = i + 2 == n ? 1.0f : 0.5f;
    tangent[i] = std::min({cornerRadius * std::tan(theta / 2), legLength[i - 1] * shareIn, legLength[i] * shareOut});
    turn[i] = angle;
  }

  auto onLeg = [&](std::size_t j, float fromStart) {
    const float u = fromStart / legLength[j];
    return Vector3{p[j].x + dir[j].x * fromStart, p[j].y + (p[j + 1].y - p[j].y) * u, p[j].z + dir[j].z * fromStart};
  };

  SampleList out;
  out.Add(p[0]);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const Vector3 lineEnd = onLeg(j, legLength[j] - tangent[j + 1]);
    out.Line(out.points.back(), lineEnd, step);
    if (tangent[j + 1] <= 0) continue;
    // The arc touches both legs at `tangent` from the corner; its centre lies inside the turn.
    const float theta = std::abs(turn[j + 1]);
    const float radius = tangent[j + 1] / std::tan(theta / 2);
    const float side = turn[j + 1] > 0 ? 1.0f : -1.0f;
    const Vector3 inward{-dir[j].z * side, 0, dir[j].x * side};
    const Vector3 centre = lineEnd + inward * radius;
    out.Arc(lineEnd, onLeg(j + 1, tangent[j + 1]), centre, turn[j + 1], step);
  }

  path.samples_ = std::move(out.points);
  path.along_.assign(path.samples_.size(), 0.0f);
  for (std::size_t i = 1; i < path.samples_.size(); ++i)
    path.along_[i] = path.along_[i - 1] + glm::length(path.samples_[i] - path.samples_[i - 1]);
  return path;
}

float RoadPath::length() const { return along_.empty() ? 0.0f : along_.back(); }

const std::vector<Vector3>& RoadPath::samples() const { return samples_; }

std::size_t RoadPath::SegmentAt(float distance) const {
  if (samples_.size() < 2) return 0;
  const auto it = std::upper_bound(along_.begin(), along_.end(), distance);
  const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - along_.begin() - 1));
  return std::min(index, samples_.size() - 2);
}

Vector3 RoadPath::PointAt(float distance) const {
  if (samples_.empty()) return engine::vec3::zero;
  if (samples_.size() == 1) return samples_.front();
  if (!(distance > 0)) return samples_.front();  // also NaN
  if (distance >= length()) return samples_.back();
  const std::size_t k = SegmentAt(distance);
  const float span = along_[k + 1] - along_[k];
  const float u = span > 0 ? (distance - along_[k]) / span : 0.0f;
  return samples_[k] + (samples_[k + 1] - samples_[k]) * u;
}

Vector3 RoadPath::DirectionAt(float distance) const {
  if (samples_.size() < 2) return engine::vec3::forward;
  const std::size_t k = SegmentAt(std::clamp(distance, 0.0f, length()));
  // A segment that only climbs has no heading of its own: take the nearest one that has.
  for (std::size_t offset = 0; offset < samples_.size(); ++offset) {
    for (std::size_t i : {k + offset, k - std::min(k, offset)}) {
      if (i + 1 >= samples_.size()) continue;
      const Vector3 d = Horizontal(samples_[i + 1] - samples_[i]);
      if (Flat(d) > 1e-6f) return d / Flat(d);
    }
  }
  return engine::vec3::forward;
}

RoadPath::Match RoadPath::Closest(const Vector3& position) const {
  Match best{0, std::numeric_limits<float>::infinity()};
  if (samples_.empty()) return best;
  if (samples_.size() == 1) return {0, Flat(position - samples_.front())};
  for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
    const Vector3 a = Horizontal(samples_[i]), b = Horizontal(samples_[i + 1]);
    const Vector3 ab = b - a;
    const float ab2 = glm::dot(ab, ab);
    const float u = ab2 > 0 ? std::clamp(glm::dot(Horizontal(position) - a, ab) / ab2, 0.0f, 1.0f) : 0.0f;
    const float d = Flat(Horizontal(position) - (a + ab * u));
    if (d < best.distance) best = {along_[i] + (along_[i + 1] - along_[i]) * u, d};
  }
  return best;
}

float RoadPath::Nearest(const Vector3& position) const { return Closest(position).along; }

float RoadPath::DistanceFrom(const Vector3& position) const { return Closest(position).distance; }

// --- meshes -------------------------------------------------------------------------------------

namespace {

// A flat band along the road from `from` to `to` (distances along), centred `offset` metres to
// the right of the centre line and `halfWidth` to each side of that, appended to `mesh`.
void Band(MeshData& mesh, const RoadPath& path, float from, float to, float offset, float halfWidth,
          const GroundHeight& ground, float lift) {
  if (to - from <= 1e-4f) return;
  // The band's ends and every sample strictly between them.
  std::vector<Vector3> centre{path.PointAt(from)};
  const auto& samples = path.samples();
  float along = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0) along += glm::length(samples[i] - samples[i - 1]);
    if (along > from + 1e-4f && along < to - 1e-4f) centre.push_back(samples[i]);
  }
  centre.push_back(path.PointAt(to));

  auto heading = [&](std::size_t a, std::size_t b) {
    const Vector3 d = Horizontal(centre[b] - centre[a]);
    return Flat(d) > 1e-6f ? d / Flat(d) : Vector3{0, 0, 0};
  };
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::size_t last = centre.size() - 1;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    // Across the band: square to the mean of the headings either side, widened at a bend so the
    // band keeps its width.
    const Vector3 before = i > 0 ? heading(i - 1, i) : heading(0, 1);
    const Vector3 after = i < last ? heading(i, i + 1) : before;
    Vector3 mean = before + after;
    if (Flat(mean) > 1e-4f)
      mean /= Flat(mean);
    else
      mean = Flat(after) > 0 ? after : engine::vec3::forward;
    const float widen = Flat(after) > 0 ? 1.0f / std::max(0.5f, glm::dot(mean, after)) : 1.0f;
    const Vector3 right{mean.z, 0, -mean.x};
    for (float sideways : {offset - halfWidth, offset + halfWidth}) {
      Vector3 v = centre[i] + right * (sideways * widen);
      v.y = (ground ? ground(v.x, v.z) : centre[i].y) + lift;
      mesh.vertices.push_back(v);
    }
  }
  // Normals from the surface itself, so a band on a slope is lit as one.
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const std::size_t prev = i == 0 ? 0 : i - 1, next = i + 1 < centre.size() ? i + 1 : i;
    const Vector3 along3 = mesh.vertices[base + 2 * next] - mesh.vertices[base + 2 * prev] +
                           mesh.vertices[base + 2 * next + 1] - mesh.vertices[base + 2 * prev + 1];
    const Vector3 across = mesh.vertices[base + 2 * i + 1] - mesh.vertices[base + 2 * i];
    Vector3 normal = glm::cross(along3, across);
    if (normal.y <= 1e-6f || !std::isfinite(normal.y)) normal = engine::vec3::up;
    normal = glm::normalize(normal);
    mesh.normals.push_back(normal);
    mesh.normals.push_back(normal);
  }
  // Counter-clockwise from above: ahead-left, ahead-right, behind-right, then behind-left.
  for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(centre.size()); ++i) {
    const std::uint32_t left = base + 2 * i, right = left + 1, aheadLeft = left + 2, aheadRight = left + 3;
    for (std::uint32_t index : {aheadLeft, aheadRight, right, aheadLeft, right, left}) mesh.indices.push_back(index);
  }
}

constexpr float kLineWidth = 0.25f;
constexpr float kEdgeInset = 0.45f;  // an edge line's centre inside the road's edge
constexpr float kDash = 3.0f, kDashGap = 3.0f;

}  // namespace

std::shared_ptr<MeshData> RoadMesh(const RoadPath& path, float width, const GroundHeight& ground, float lift) {
  auto mesh = std::make_shared<MeshData>();
  Band(*mesh, path, 0, path.length(), 0, width / 2, ground, lift);
  return mesh;
}

std::shared_ptr<MeshData> RoadMarkingsMesh(const RoadPath& path, float width, const GroundHeight& ground, float lift) {
  auto mesh = std::make_shared<MeshData>();
  const float length = path.length();
  const float edge = std::max(0.0f, width / 2 - kEdgeInset);
  if (edge > kLineWidth) {
    Band(*mesh, path, 0, length, -edge, kLineWidth / 2, ground, lift);
    Band(*mesh, path, 0, length, edge, kLineWidth / 2, ground, lift);
  }
  for (float d = 0; d < length; d += kDash + kDashGap)
    Band(*mesh, path, d, std::min(d + kDash, length), 0, kLineWidth / 2, ground, lift);
  return mesh;
}

}  // namespace game
