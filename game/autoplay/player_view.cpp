#include "game/autoplay/player_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/sky.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicles/follow_camera.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/road_surface.hpp"
#include "game/opponents/enemy_radar.hpp"
#include "game/opponents/radar_blips.hpp"
#include "game/opponents/radar_screen.hpp"

namespace game::autoplay {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The component T on the object of that name, shown or not yet.
template <typename T>
engine::Handle<T> FindOn(const char* name) {
  for (auto* component : engine::FindObjectsOfType<T>(true))
    if (component->gameObject().name == name) return engine::Handle<T>(component);
  return {};
}

constexpr float kDrivableSlope = 0.35f;  // a face whose normal points this far up is driven up, not hit

constexpr float kHazardBand = 1.9f;  // metres either side of a look for fires: the car's half width and some room
constexpr float kRampNearest = 4,
                kRampStep = 1.5f;  // metres ahead of the eye of the first look for a ramp, and between looks

// The height of the ground (or what stands on it) under `point`, the player's car left out.
float GroundUnder(const Vector3& point) {
  for (const auto& ground : engine::Physics::RaycastAll(point, {0, -1, 0}, 50, engine::Physics::DefaultRaycastLayers,
                                                        engine::QueryTriggerInteraction::Ignore)) {
    if (ground.gameObject().CompareTag("Player")) continue;
    return ground.point.y;
  }
  return point.y - 3;
}

// Whether something solid and fixed stands between the camera at `eye` and `point`.
bool Hidden(const Vector3& eye, const Vector3& point) {
  const Vector3 look = point - eye;
  const float length = glm::length(look);
  if (length < 1) return false;
  for (const auto& hit :
       engine::Physics::RaycastAll(eye, look / length, length - 0.5f, engine::Physics::DefaultRaycastLayers,
                                   engine::QueryTriggerInteraction::Ignore)) {
    if (hit.rigidbody && !hit.rigidbody->isKinematic) continue;
    if (hit.gameObject().CompareTag("Player")) continue;
    return true;
  }
  return false;
}

// Half the view across, at 16:9.
float HalfViewAcross(const engine::Camera& camera) { return glm::radians(camera.fieldOfView * 0.5f * 16 / 9); }

Vector3 FlatUnit(Vector3 v) {
  v.y = 0;
  const float length = std::sqrt(v.x * v.x + v.z * v.z);
  return length > 1e-4f ? v / length : Vector3{0, 0, 1};
}

}  // namespace

bool ReadGoalLine(const std::string& line, std::string& word, float& bearing, float& distance) {
  static const char* const kArrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  const auto space = line.find(' ');
  if (space == std::string::npos) return false;
  word = line.substr(0, space);
  const auto rest = line.substr(space + 1);
  for (int i = 0; i < 8; ++i) {
    const std::string arrow = kArrows[i];
    if (rest.compare(0, arrow.size(), arrow) != 0) continue;
    bearing = i <= 4 ? 45.0f * i : 45.0f * i - 360;
    distance = std::strtof(rest.c_str() + arrow.size(), nullptr);
    return true;
  }
  return false;
}

float ReadClockText(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return 0;
  return std::strtof(text.c_str(), nullptr) * 60 + std::strtof(text.c_str() + colon + 1, nullptr);
}

void HudReader::Find() {
  goal_ = FindOn<engine::Text>("GoalMarker");
  speed_ = FindOn<engine::Text>("Speedometer");
  clock_ = FindOn<engine::Text>("timerText");
  objective_ = FindOn<engine::Text>("ObjectiveLine");
  health_ = FindOn<engine::Image>("fuelbar");
  parking_ = FindOn<engine::Image>("parkingSplash");
  screen_ = engine::Handle<RadarScreen>(engine::FindObjectOfType<RadarScreen>(true));
  // The radars' reach: a player learns how far the rim stands.
  goalReach_ = enemyReach_ = 100;
  nextOnGoalRadar_ = false;
  for (auto* radar : engine::FindObjectsOfType<RadarBlips>(true)) {
    const bool enemy = dynamic_cast<EnemyRadar*>(radar) != nullptr;
    (enemy ? enemyReach_ : goalReach_) = radar->switchDistance;
    nextOnGoalRadar_ = nextOnGoalRadar_ || !enemy;
  }
}

PlayerView HudReader::Read() const {
  PlayerView view;
  if (objective_) view.objective = objective_->text;
  if (goal_) view.goalShown = ReadGoalLine(goal_->text, view.goalWord, view.goalBearing, view.goalDistance);
  if (speed_) view.speed = std::strtof(speed_->text.c_str(), nullptr);
  if (clock_) view.clock = ReadClockText(clock_->text);
  if (health_) view.health = health_->fillAmount;
  if (parking_) view.parking = parking_->fillAmount;
  // The radar turns with the car: ahead is up. A blip's place on the face, in the radar's own
  // scale (its rim is the radar's reach), is where its object lies from the car.
  if (!screen_ || !screen_->gameObject().activeInHierarchy()) return view;
  if (screen_->RadarNorth && glm::length(screen_->RadarNorth->anchoredPosition) > 1e-3f)
    view.northOnRadar = glm::normalize(screen_->RadarNorth->anchoredPosition);
  int id = 0;
  auto read = [&](const std::vector<engine::Handle<GameObject>>& blips, float reach, bool enemy) {
    for (const auto& blip : blips) {
      const int blipId = id++;
      if (!blip || !blip->activeInHierarchy()) continue;
      const auto* rect = blip->GetComponent<engine::RectTransform>();
      if (!rect) continue;
      const Vector2 at = rect->anchoredPosition;
      const bool rim = glm::length(at) >= screen_->rimRadius * 0.99f;
      view.blips.push_back({blipId, at * (reach / screen_->rimRadius), rim, enemy});
    }
  };
  read(screen_->goalBlips, goalReach_, false);
  read(screen_->enemyBlips, enemyReach_, true);
  // The next point on the way, on the goal radar's scale (the enemy radar's in a level without one).
  if (const GameObject* next = screen_->nextBlip.get(); next && next->activeInHierarchy())
    if (const auto* rect = next->GetComponent<engine::RectTransform>()) {
      const float reach = nextOnGoalRadar_ ? goalReach_ : enemyReach_;
      const Vector2 at = rect->anchoredPosition;
      Blip blip{id, at * (reach / screen_->rimRadius), glm::length(at) >= screen_->rimRadius * 0.99f, false};
      blip.next = true;
      view.blips.push_back(blip);
    }
  return view;
}

void CameraEyes::Find() {
  road_ = engine::Handle<RoadSurface>(engine::FindObjectOfType<RoadSurface>(true));
  runways_.clear();
  for (const char* tag : {"Runway", "FalseRunway"})
    for (auto* strip : GameObject::FindGameObjectsWithTag(tag)) runways_.emplace_back(strip);
  car_ = {};  // this level's car, found when first looked at
}

Vector3 CameraEyes::Facing() const {
  auto* camera = engine::Camera::main();
  return camera ? FlatUnit(camera->transform().forward()) : Vector3{0, 0, 1};
}

float CameraEyes::Clear(const Vector3& direction, float range) const {
  auto* camera = engine::Camera::main();
  if (!camera) return range;
  const Vector3 way = FlatUnit(direction);
  // Half the view across, at 16:9.
  const float halfWidth = glm::radians(camera->fieldOfView * 0.5f * 16 / 9);
  if (glm::dot(way, Facing()) < std::cos(halfWidth)) return range;
  const Vector3 eye = camera->transform().position();
  for (const auto& hit : engine::Physics::RaycastAll(eye, way, range, engine::Physics::DefaultRaycastLayers,
                                                     engine::QueryTriggerInteraction::Ignore)) {
    if (hit.rigidbody && !hit.rigidbody->isKinematic) continue;
    if (hit.gameObject().CompareTag("Terrain") || hit.gameObject().CompareTag("Player")) continue;
    if (hit.normal.y > kDrivableSlope) continue;  // a ramp's face, to drive up
    return hit.distance;
  }
  return range;
}

float CameraEyes::Ramp(float range) const {
  auto* camera = engine::Camera::main();
  if (!camera) return range;
  // Looks down the road from the eye at the ground further and further ahead: the first look that
  // meets a face to drive up before the ground has found a ramp (or a deck) in the view.
  const Vector3 eye = camera->transform().position(), facing = Facing();
  const float groundY = GroundUnder(eye);
  for (float ahead = kRampNearest; ahead <= range; ahead += kRampStep) {
    const Vector3 spot{eye.x + facing.x * ahead, groundY, eye.z + facing.z * ahead};
    const Vector3 look = spot - eye;
    const float length = glm::length(look);
    for (const auto& hit :
         engine::Physics::RaycastAll(eye, look / length, length + 1, engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore)) {
      if (hit.rigidbody && !hit.rigidbody->isKinematic) continue;
      if (hit.gameObject().CompareTag("Player")) continue;
      if (hit.gameObject().CompareTag("Terrain")) break;  // the ground there: look further
      if (hit.normal.y <= kDrivableSlope) return range;   // a wall, not a ramp
      const Vector3 flat{hit.point.x - eye.x, 0, hit.point.z - eye.z};
      return std::min(range, glm::length(flat));
    }
  }
  return range;
}

float CameraEyes::Hazard(const Vector3& direction, float range) const {
  auto* camera = engine::Camera::main();
  if (!camera) return range;
  const Vector3 way = FlatUnit(direction), across{way.z, 0, -way.x};
  if (glm::dot(way, Facing()) < std::cos(HalfViewAcross(*camera))) return range;
  // Fires and barrels stand low: the look goes along the ground, a metre over it, where a ray
  // down from the camera meets the ground.
  const Vector3 camEye = camera->transform().position();
  Vector3 eye = camEye;
  eye.y = GroundUnder(camEye) + 1;
  // A band as wide as the car and a little room either side, looked along in five lines so that
  // nothing a car could hit slips between them.
  float nearest = range;
  for (int line = -2; line <= 2; ++line) {
    const Vector3 from = eye + across * (kHazardBand * static_cast<float>(line) / 2);
    for (const auto& hit : engine::Physics::RaycastAll(from, way, nearest, engine::Physics::DefaultRaycastLayers,
                                                       engine::QueryTriggerInteraction::Collide)) {
      if (!hit.gameObject().CompareTag("Explosive")) continue;
      // Only what the camera shows: nothing solid stands between the camera and it.
      if (!Hidden(camEye, hit.point)) nearest = std::min(nearest, hit.distance);
      break;
    }
  }
  return nearest;
}

bool CameraEyes::Repair(float& degrees, float& metres) const {
  auto* camera = engine::Camera::main();
  if (!camera) return false;
  const Vector3 eye = camera->transform().position(), facing = Facing();
  const float halfWidth = glm::radians(camera->fieldOfView * 0.5f * 16 / 9);
  bool seen = false;
  for (auto* object : GameObject::FindGameObjectsWithTag("Health")) {
    if (!object->activeInHierarchy()) continue;
    Vector3 to = object->transform.position() - eye;
    to.y = 0;
    const float distance = glm::length(to);
    if (distance < 1e-3f || (seen && distance >= metres)) continue;
    const Vector3 way = to / distance;
    if (glm::dot(way, facing) < std::cos(halfWidth)) continue;  // outside the view
    if (Clear(way, distance) < distance - 2) continue;          // behind a wall
    const Vector3 right{facing.z, 0, -facing.x};
    degrees = glm::degrees(std::atan2(glm::dot(way, right), glm::dot(way, facing)));
    metres = distance;
    seen = true;
  }
  return seen;
}

GameObject* CameraEyes::PlayerCar() const {
  if (!car_)
    for (auto* car : engine::FindObjectsOfType<engine::VehicleController>())
      if (car->gameObject().CompareTag("Player")) car_ = engine::Handle<GameObject>(&car->gameObject());
  return car_.get();
}

bool CameraEyes::Tipped() const {
  const GameObject* car = PlayerCar();
  return car && car->transform.up().y < 0.5f;  // over 60 degrees
}

float CameraEyes::Heel() const {
  const GameObject* car = PlayerCar();
  if (!car) return 0;
  return glm::degrees(std::acos(std::clamp(car->transform.up().y, -1.0f, 1.0f)));
}

float CameraEyes::CarReach() const {
  auto* camera = engine::Camera::main();
  const GameObject* car = PlayerCar();
  if (!camera || !car) return 0;
  const Vector3 eye = camera->transform().position(), facing = Facing();
  // The car's hull as drawn: its furthest corner along the view.
  float reach = glm::dot(car->transform.position() - eye, facing);
  for (const auto* hull : car->GetComponentsInChildren<engine::MeshCollider>())
    for (const Vector3& corner : hull->vertices)
      reach = std::max(reach, glm::dot(hull->gameObject().transform.TransformPoint(corner) - eye, facing));
  return std::max(reach, 0.0f);
}

float CameraEyes::NoseOff() const {
  const GameObject* car = PlayerCar();
  if (!car) return 0;
  const Vector3 facing = Facing(), nose = FlatUnit(car->transform.forward());
  const Vector3 right{facing.z, 0, -facing.x};
  return glm::degrees(std::atan2(glm::dot(nose, right), glm::dot(nose, facing)));
}

bool CameraEyes::RoadAt(float ahead, float across) const {
  auto* camera = engine::Camera::main();
  if (!camera || !road_) return false;
  const Vector3 facing = Facing();
  const Vector3 right{facing.z, 0, -facing.x};
  // The tarmac's colour at that spot of the view: the ground there lies on a road or not.
  const Vector3 spot = camera->transform().position() + facing * ahead + right * across;
  return road_->OnRoad(spot);
}

}  // namespace game::autoplay

namespace game::autoplay {

namespace {

// The ground where a ray from the camera meets it (the terrain only: a ridge or a roof is not the
// ground); false within `range` none.
bool GroundAlong(const Vector3& eye, const Vector3& way, float range, Vector3& at) {
  for (const auto& hit : engine::Physics::RaycastAll(eye, way, range, engine::Physics::DefaultRaycastLayers,
                                                     engine::QueryTriggerInteraction::Ignore))
    if (hit.gameObject().CompareTag("Terrain")) {
      at = hit.point;
      return true;
    }
  return false;
}

// How far the haze lets one see.
float SeeingRange() {
  const float fog = engine::Sky::Current().fogDistance;
  return fog > 0 ? 0.9f * fog : 800.0f;
}

GameObject* Followed(const engine::Camera& camera) {
  const auto* follow = camera.GetComponent<engine::FollowCamera>();
  return follow && follow->isActiveAndEnabled() ? follow->Target() : nullptr;
}

float Round(float value, float step) { return std::round(value / step) * step; }

}  // namespace

FlightSight CameraEyes::Flight() const {
  FlightSight sight;
  auto* camera = engine::Camera::main();
  if (!camera) return sight;
  const engine::Transform& eye = camera->transform();
  // The ground under the middle of the picture's bottom edge: how high the camera rides.
  const float down = glm::radians(camera->fieldOfView * 0.5f);
  const Vector3 bottom = glm::normalize(eye.forward() * std::cos(down) - eye.up() * std::sin(down));
  Vector3 ground;
  if (bottom.y < -0.05f && GroundAlong(eye.position(), bottom, 2000, ground))
    sight.height = Round(eye.position().y - ground.y, 0.5f);
  GameObject* plane = Followed(*camera);
  if (!plane) return sight;
  const engine::Transform& t = plane->transform;
  // The wings' line as drawn: the tips projected into the picture.
  const glm::quat inverse = glm::inverse(eye.rotation());
  auto onScreen = [&](const Vector3& world) {
    const Vector3 c = inverse * (world - eye.position());
    return Vector2{c.x, c.y} / std::max(c.z, 0.1f);
  };
  const Vector2 left = onScreen(t.position() - t.right() * 5.0f), right = onScreen(t.position() + t.right() * 5.0f);
  sight.plane = true;
  sight.bank = Round(glm::degrees(std::atan2(left.y - right.y, right.x - left.x)), 1);
  sight.pitch = Round(glm::degrees(std::asin(std::clamp(t.forward().y, -1.0f, 1.0f))), 0.5f);
  const Vector3 nose = FlatUnit(t.forward()), look = FlatUnit(eye.forward());
  sight.noseYaw = Round(
      glm::degrees(std::remainder(std::atan2(nose.x, nose.z) - std::atan2(look.x, look.z), 2 * glm::pi<float>())), 1);
  return sight;
}

std::vector<Vector2> CameraEyes::RunwaySpots(int columns, int rows) const {
  std::vector<Vector2> spots;
  auto* camera = engine::Camera::main();
  if (!camera || runways_.empty()) return spots;
  const engine::Transform& eye = camera->transform();
  const float range = SeeingRange();
  const float halfWide = std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 16 / 9;
  const Vector3 facing = FlatUnit(eye.forward()), across{facing.z, 0, -facing.x};
  // Rows of looks down to the ground, closer together towards the horizon where a far strip is thin.
  const Vector3 side = glm::normalize(eye.right() - facing * glm::dot(eye.right(), facing));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const float down = glm::radians(1.5f * std::pow(1.14f, static_cast<float>(row)));
      const float x = halfWide * (2 * (column + 0.5f) / columns - 1);
      const Vector3 way = glm::normalize((facing * std::cos(down) - Vector3{0, std::sin(down), 0}) + side * x);
      if (std::abs(glm::dot(way, glm::normalize(eye.forward()))) < std::cos(glm::radians(camera->fieldOfView)))
        continue;
      Vector3 ground;
      if (way.y > -0.01f || !GroundAlong(eye.position(), way, range, ground)) continue;
      // The runway's paint at that spot of the picture.
      bool strip = false;
      for (const auto& runway : runways_) {
        if (!runway || !runway->activeInHierarchy()) continue;
        const auto* box = runway->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        const Vector3 local = glm::inverse(runway->transform.rotation()) * (ground - runway->transform.position());
        if (std::abs(local.x) <= box->size.x * 0.5f && std::abs(local.z) <= box->size.z * 0.5f) strip = true;
      }
      if (!strip) continue;
      const Vector3 from = ground - eye.position();
      spots.push_back({glm::dot(from, across), glm::dot(from, facing)});
    }
  return spots;
}

float CameraEyes::TallestAhead(float degrees, float range, float halfWidth) const {
  auto* camera = engine::Camera::main();
  if (!camera) return 0;
  GameObject* plane = Followed(*camera);
  if (!plane) return 0;
  const Vector3 from = plane->transform.position();
  const Vector3 ahead = FlatUnit(plane->transform.forward()), right{ahead.z, 0, -ahead.x};
  const float turn = glm::radians(degrees);
  const Vector3 nose = ahead * std::cos(turn) + right * std::sin(turn), across{nose.z, 0, -nose.x};
  // A fan of looks along the ground ahead and a little either side, high and low: the tops of
  // what stands there against the sky.
  float tallest = 0;
  // The height where a look meets something fixed within reach; -1: it meets nothing there.
  auto meets = [&](const Vector3& start, float rise) {
    const Vector3 way = glm::normalize(nose * range + Vector3{0, rise * range, 0});
    for (const auto& hit : engine::Physics::RaycastAll(start, way, range * 1.2f, engine::Physics::DefaultRaycastLayers,
                                                       engine::QueryTriggerInteraction::Ignore)) {
      if (hit.gameObject().CompareTag("Terrain")) return -1.0f;
      if (hit.gameObject().CompareTag("Player") || (hit.rigidbody && !hit.rigidbody->isKinematic)) continue;
      if (glm::length(Vector3{hit.point.x - start.x, 0, hit.point.z - start.z}) > range) return -1.0f;
      Vector3 ground;
      const float base = GroundAlong(hit.point + Vector3{0, 1, 0}, {0, -1, 0}, 500, ground) ? ground.y : 0.0f;
      return hit.point.y - base;
    }
    return -1.0f;
  };
  constexpr float kStep = 0.05f;
  for (float side : {-halfWidth, 0.0f, halfWidth}) {
    const Vector3 start = from + across * side;
    // From the highest look down to the first that meets something, then its top between the two.
    for (float rise = 0.3f; rise >= -0.5f; rise -= kStep) {
      float met = meets(start, rise);
      if (met < 0) continue;
      float low = rise, high = rise + kStep;
      for (int i = 0; i < 6; ++i) {
        const float middle = (low + high) / 2, at = meets(start, middle);
        if (at < 0) {
          high = middle;
        } else {
          low = middle;
          met = at;
        }
      }
      tallest = std::max(tallest, met);
      break;
    }
  }
  return tallest;
}

}  // namespace game::autoplay
