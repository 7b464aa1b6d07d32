#include "game/autoplay/player_view.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/road_surface.hpp"
#include "game/opponents/enemy_radar.hpp"
#include "game/opponents/radar_blips.hpp"
#include "game/opponents/radar_layers.hpp"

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

constexpr float kHalfWidth = 1.1f;       // metres either side of the middle of the view a car takes up
constexpr float kDrivableSlope = 0.35f;  // a face whose normal points this far up is driven up, not hit

Vector3 FlatUnit(Vector3 v) {
  v.y = 0;
  const float length = std::sqrt(v.x * v.x + v.z * v.z);
  return length > 1e-4f ? v / length : Vector3{0, 0, 1};
}

// Where the radar's camera draws a world direction: x right, y up on its face.
Vector2 OnRadarFace(const engine::Transform& radarCamera, const Vector3& d) {
  return {glm::dot(d, radarCamera.right()), glm::dot(d, radarCamera.up())};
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
  radars_.clear();
  for (auto* radar : engine::FindObjectsOfType<RadarBlips>(true)) radars_.emplace_back(radar);
}

PlayerView HudReader::Read() const {
  PlayerView view;
  if (objective_) view.objective = objective_->text;
  if (goal_) view.goalShown = ReadGoalLine(goal_->text, view.goalWord, view.goalBearing, view.goalDistance);
  if (speed_) view.speed = std::strtof(speed_->text.c_str(), nullptr);
  if (clock_) view.clock = ReadClockText(clock_->text);
  if (health_) view.health = health_->fillAmount;
  GameObject* radarCamera = GameObject::Find("RadarCamera");
  auto* main = engine::Camera::main();
  if (!radarCamera) return view;
  const engine::Transform& face = radarCamera->transform;
  if (main) {
    const Vector2 nose = OnRadarFace(face, FlatUnit(main->transform().forward()));
    const float length = glm::length(nose);
    if (length > 1e-4f) view.noseOnRadar = nose / length;
  }
  int id = 0;
  for (const auto& radar : radars_) {
    if (!radar || !radar->isActiveAndEnabled()) continue;
    const bool enemy = dynamic_cast<const EnemyRadar*>(radar.get()) != nullptr;
    const Vector3 centre = radar->transform().position();
    const auto& riding = radar->ridingBlips();
    for (std::size_t k = 0; k < riding.size(); ++k, ++id) {
      // The blip drawn: the riding one, or the rim one in its place.
      const GameObject* shown = riding[k].get();
      const GameObject* rim = k < radar->borderObjects.size() ? radar->borderObjects[k].get() : nullptr;
      if (!shown || !shown->activeInHierarchy()) continue;
      const bool onRim = shown->layer != kRadarLayer;
      if (onRim) shown = rim;
      if (!shown || shown->layer != kRadarLayer) continue;
      Vector3 d = shown->transform.position() - centre;
      d.y = 0;
      view.blips.push_back({id, OnRadarFace(face, d), onRim, enemy});
    }
  }
  return view;
}

void CameraEyes::Find() { road_ = engine::Handle<RoadSurface>(engine::FindObjectOfType<RoadSurface>(true)); }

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

float CameraEyes::Hazard(const Vector3& direction, float range) const {
  auto* camera = engine::Camera::main();
  if (!camera) return range;
  // Fires and barrels stand low: the look goes along the ground, a metre over it, where a ray
  // down from the camera meets the ground.
  Vector3 eye = camera->transform().position();
  for (const auto& ground : engine::Physics::RaycastAll(eye, {0, -1, 0}, 50, engine::Physics::DefaultRaycastLayers,
                                                        engine::QueryTriggerInteraction::Ignore)) {
    if (ground.gameObject().CompareTag("Player")) continue;  // the car under the camera
    eye.y = ground.point.y + 1;
    break;
  }
  // Two looks, one down each side of the car's width.
  const Vector3 way = FlatUnit(direction), across{way.z, 0, -way.x};
  float nearest = range;
  for (float side : {-kHalfWidth, kHalfWidth})
    for (const auto& hit :
         engine::Physics::RaycastAll(eye + across * side, way, range, engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Collide))
      if (hit.gameObject().CompareTag("Explosive")) {
        nearest = std::min(nearest, hit.distance);
        break;
      }
  return nearest;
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
