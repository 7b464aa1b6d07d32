#include "bench/extra_ai_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics.hpp"
#include "engine/vehicles/ai_driver.hpp"

namespace bench {
namespace {

using engine::Vector3;

constexpr float kSpacing = 15.0f;     // along a copy: about 1.5 s apart at an enemy's cruise speed
constexpr float kMinSpacing = 10.0f;  // closer than this the cars of a copy drive on each other's bumpers
constexpr float kGap = 12.0f;         // between copies, and between a copy and the level's own routes
constexpr int kRings = 24;            // cells searched around the level's routes, each way
constexpr float kProbeHeight = 0.8f;  // walls are looked for at the height of the cars' probes

struct Box {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  Box Grown(float by) const { return {minX - by, minZ - by, maxX + by, maxZ + by}; }
  bool Overlaps(const Box& o) const { return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ; }
  float DistanceTo(const Vector3& p) const {
    const float dx = std::max({minX - p.x, 0.0f, p.x - maxX});
    const float dz = std::max({minZ - p.z, 0.0f, p.z - maxZ});
    return std::sqrt(dx * dx + dz * dz);
  }
  float DistanceTo(const Vector3& a, const Vector3& b) const {  // from the line a-b, in steps of 2 m
    const int steps = 1 + static_cast<int>(engine::Distance(a, b) / 2.0f);
    float nearest = DistanceTo(a);
    for (int k = 1; k <= steps; ++k)
      nearest = std::min(nearest, DistanceTo(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps))));
    return nearest;
  }
};

Box Bounds(const std::vector<Vector3>& route) {
  Box box{route[0].x, route[0].z, route[0].x, route[0].z};
  for (const Vector3& p : route) {
    box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
    box.minZ = std::min(box.minZ, p.z), box.maxZ = std::max(box.maxZ, p.z);
  }
  return box;
}

float LoopLength(const std::vector<Vector3>& route) {
  float length = 0;
  for (std::size_t i = 0; i < route.size(); ++i) length += engine::Distance(route[i], route[(i + 1) % route.size()]);
  return length;
}

bool Steep(const engine::RaycastHit& hit) { return hit.normal.y <= 0.7f; }

// The height of the ground under `p`, when there is ground (and not a wall or a roof) there.
bool GroundUnder(Vector3& p) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(p + Vector3(0, 60, 0), Vector3(0, -1, 0), hit, 120.0f) || Steep(hit)) return false;
  p.y = hit.point.y;
  return true;
}

// Nothing steep (a wall, a block, a parked car) along a-b, over the width of a car.
bool Clear(const Vector3& a, const Vector3& b) {
  const Vector3 flat(b.x - a.x, 0, b.z - a.z);
  const float length = glm::length(flat);
  if (length < 0.1f) return true;
  const Vector3 dir = flat / length;
  const Vector3 side(dir.z, 0, -dir.x);
  for (const float offset : {-1.5f, 0.0f, 1.5f}) {
    const Vector3 start = a + side * offset + Vector3(0, kProbeHeight, 0) - dir * 2.0f;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(start, dir, length + 4.0f))
      if (Steep(hit)) return false;
  }
  return true;
}

struct Copy {
  std::vector<Vector3> route;
  float length = 0;
  int cars = 0;
};

// The cars' places, evenly along the copy, each heading for the waypoint ahead of it.
void PlaceAlong(const Copy& copy, std::vector<ExtraAiCar>& cars) {
  const std::size_t n = copy.route.size();
  for (int j = 0; j < copy.cars; ++j) {
    float s = copy.length * (static_cast<float>(j) + 0.5f) / static_cast<float>(copy.cars);
    for (std::size_t i = 0; i < n; ++i) {
      const Vector3& a = copy.route[i];
      const Vector3& b = copy.route[(i + 1) % n];
      const float segment = engine::Distance(a, b);
      if (s > segment && i + 1 < n) {
        s -= segment;
        continue;
      }
      ExtraAiCar car;
      car.position = a + (b - a) * (segment > 0 ? std::min(1.0f, s / segment) : 0.0f) + Vector3(0, 0.5f, 0);
      car.yawDegrees = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
      car.route = copy.route;
      car.nextWaypoint = static_cast<int>((i + 1) % n);
      cars.push_back(std::move(car));
      break;
    }
  }
}

}  // namespace

ExtraAiLayout LayExtraAi(int count, const Vector3& avoidFrom, const Vector3& avoidTo, float keepAway) {
  ExtraAiLayout layout;
  if (count <= 0) return layout;
  std::vector<std::vector<Vector3>> routes;
  for (engine::AiDriver* driver : engine::FindObjectsOfType<engine::AiDriver>())
    if (driver->waypoints.size() >= 2 && driver->loop) routes.push_back(driver->waypoints);
  if (routes.empty()) {
    layout.problem = "the level has no AI car on a looped route";
    return layout;
  }
  std::vector<Box> taken;
  float cell = 0;
  Box all = Bounds(routes[0]);
  for (const auto& route : routes) {
    const Box box = Bounds(route);
    taken.push_back(box.Grown(kGap * 0.5f));
    cell = std::max({cell, box.maxX - box.minX, box.maxZ - box.minZ});
    all = {std::min(all.minX, box.minX), std::min(all.minZ, box.minZ), std::max(all.maxX, box.maxX),
           std::max(all.maxZ, box.maxZ)};
  }
  cell += kGap;
  const float centreX = 0.5f * (all.minX + all.maxX), centreZ = 0.5f * (all.minZ + all.maxZ);

  // Cells nearest the level's routes first, so that a few cars drive where the level's own do.
  std::vector<std::pair<int, int>> cells;
  for (int i = -kRings; i <= kRings; ++i)
    for (int j = -kRings; j <= kRings; ++j) cells.emplace_back(i, j);
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });

  // Copies until they hold the count at kSpacing, or every cell is looked at.
  std::vector<Copy> copies;
  int room = 0, tightRoom = 0;
  for (const auto& [i, j] : cells) {
    if (room >= count) break;
    const std::vector<Vector3>& route = routes[copies.size() % routes.size()];
    const Box box = Bounds(route);
    const float dx = centreX + static_cast<float>(i) * cell - 0.5f * (box.minX + box.maxX);
    const float dz = centreZ + static_cast<float>(j) * cell - 0.5f * (box.minZ + box.maxZ);
    const Box moved{box.minX + dx, box.minZ + dz, box.maxX + dx, box.maxZ + dz};
    if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Overlaps(moved.Grown(kGap * 0.5f)); }) ||
        moved.DistanceTo(avoidFrom, avoidTo) < keepAway)
      continue;
    Copy copy;
    bool fits = true;
    for (const Vector3& p : route) {
      Vector3 at(p.x + dx, 0, p.z + dz);
      fits = fits && GroundUnder(at);
      copy.route.push_back(at);
    }
    // Ground well past the corners too: a car that runs wide off the edge would fall out of the world.
    const Box margin = moved.Grown(kGap);
    for (Vector3 corner : {Vector3(margin.minX, 0, margin.minZ), Vector3(margin.maxX, 0, margin.minZ),
                           Vector3(margin.minX, 0, margin.maxZ), Vector3(margin.maxX, 0, margin.maxZ)})
      fits = fits && GroundUnder(corner);
    for (std::size_t k = 0; fits && k < copy.route.size(); ++k)
      fits = Clear(copy.route[k], copy.route[(k + 1) % copy.route.size()]);
    if (!fits) continue;
    copy.length = LoopLength(copy.route);
    room += static_cast<int>(copy.length / kSpacing);
    tightRoom += static_cast<int>(copy.length / kMinSpacing);
    copies.push_back(std::move(copy));
  }
  const float spacing = room >= count ? kSpacing : kMinSpacing;
  if (room < count && tightRoom < count) {
    layout.problem = "the level's ground has room for " + std::to_string(tightRoom) + " extra AI cars on " +
                     std::to_string(copies.size()) + " copies of its routes, " +
                     std::to_string(static_cast<int>(kMinSpacing)) + " m apart";
    return layout;
  }
  // The cars dealt to the copies in turn, each copy up to its room: about as many on each.
  for (int dealt = 0; dealt < count;)
    for (Copy& copy : copies)
      if (dealt < count && copy.cars < static_cast<int>(copy.length / spacing)) ++copy.cars, ++dealt;
  bool first = true;
  for (const Copy& copy : copies) {
    if (copy.cars == 0) continue;
    PlaceAlong(copy, layout.cars);
    ++layout.routeCopies;
    const Box box = Bounds(copy.route);
    if (first) layout.min = {box.minX, box.minZ}, layout.max = {box.maxX, box.maxZ};
    layout.min = glm::min(layout.min, engine::Vector2(box.minX, box.minZ));
    layout.max = glm::max(layout.max, engine::Vector2(box.maxX, box.maxZ));
    first = false;
  }
  layout.spacing = spacing;
  return layout;
}

}  // namespace bench
