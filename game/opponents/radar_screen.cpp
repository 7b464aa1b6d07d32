#include "game/opponents/radar_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/goal_marker.hpp"
#include "game/level/health_script.hpp"
#include "game/opponents/enemy_radar.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_layers.hpp"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A blip: a round mark in its radar's colour (the colour of its blips in the world).
GameObject* MakeBlip(const std::string& name, GameObject& parent, const RadarBlips& radar, float size) {
  auto* blip = GameObject::Create(name, &parent);
  auto* rect = blip->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {size, size};
  auto* image = blip->AddComponent<engine::Image>();
  image->sprite = "dot";
  image->raycastTarget = false;
  if (radar.radarPrefab)
    if (auto* look = radar.radarPrefab->GetComponent<engine::MeshRenderer>()) image->color = look->color;
  return blip;
}

}  // namespace

Vector2 RadarScreen::Place(const Vector3& to, float headingDegrees, float reach, float rimRadius) {
  const float h = glm::radians(headingDegrees);
  // Turned so that the heading points up: right = across the nose, up = along it.
  Vector2 p{to.x * std::cos(h) - to.z * std::sin(h), to.x * std::sin(h) + to.z * std::cos(h)};
  p *= rimRadius / std::max(reach, 1e-3f);
  const float r = glm::length(p);
  return r > rimRadius ? p * (rimRadius / r) : p;
}

void RadarScreen::Start() {
  goalRadar_ = engine::FindObjectOfType<Radar>();
  enemyRadar_ = engine::FindObjectOfType<EnemyRadar>();
  const bool any = goalRadar_ || enemyRadar_;
  if (RadarFrame) RadarFrame->SetActive(any);
  if (!any) return gameObject().SetActive(false);
  marker_ = engine::FindObjectOfType<GoalMarker>(true);
  if (!nextBlip) {
    auto* blip = GameObject::Create("NextPointBlip", &gameObject());
    auto* rect = blip->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {blipSize, blipSize};
    auto* image = blip->AddComponent<engine::Image>();
    image->sprite = "dot";
    image->raycastTarget = false;
    image->color = kNextColor;
    blip->SetActive(false);
    nextBlip = blip;
  }
  KeepMarksOnTop();
}

// The player's arrow, then the N, over every blip (a point close ahead, or one due north at the
// N's distance, hides neither).
void RadarScreen::KeepMarksOnTop() {
  if (RadarPlayer) RadarPlayer->transform.SetAsLastSibling();
  if (RadarNorth) RadarNorth->gameObject().transform.SetAsLastSibling();
}

void RadarScreen::FollowNext(const Vector3& at, float heading) {
  Vector3 point{0, 0, 0};
  const bool shown = marker_ && marker_->NamesPoint(point);
  nextBlip->SetActive(shown);
  if (!shown) return;
  const RadarBlips* radar = goalRadar_ ? goalRadar_.get() : enemyRadar_.get();
  Vector3 to = point - at;
  to.y = 0;
  nextBlip->GetComponent<engine::RectTransform>()->anchoredPosition =
      Place(to, heading, radar ? radar->switchDistance : 100, rimRadius);
}

void RadarScreen::Follow(RadarBlips& radar, std::vector<engine::Handle<GameObject>>& blips, const char* name,
                         const Vector3& at, float heading) {
  const auto& riding = radar.ridingBlips();
  if (blips.size() < riding.size()) {
    while (blips.size() < riding.size())
      blips.emplace_back(MakeBlip(name + std::to_string(blips.size()), gameObject(), radar, blipSize));
    // The next point's blip over the goal's where the two meet.
    if (nextBlip) nextBlip->transform.SetAsLastSibling();
    KeepMarksOnTop();
  }
  for (std::size_t k = 0; k < riding.size(); ++k) {
    GameObject* blip = blips[k].get();
    if (!blip) continue;
    GameObject* ride = riding[k].get();
    GameObject* rim = k < radar.borderObjects.size() ? radar.borderObjects[k].get() : nullptr;
    const bool onRim = ride && rim && rim->activeInHierarchy() && rim->layer == kRadarLayer;
    const bool inside = ride && ride->activeInHierarchy() && ride->layer == kRadarLayer;
    // A wreck is no longer hunted: its blip goes with the way marker's interest in it.
    const auto* health = ride && ride->parent() ? ride->parent()->GetComponent<HealthScript>() : nullptr;
    const bool wrecked = health && health->currentHealth <= 0;
    blip->SetActive((onRim || inside) && !wrecked);
    if (!blip->activeSelf()) continue;
    Vector3 to = ride->transform.position() - at;
    to.y = 0;
    // Beyond the reach the blip sits on the rim, in the object's direction.
    if (onRim && glm::length(to) > 0) to *= radar.switchDistance * 2 / glm::length(to);
    blip->GetComponent<engine::RectTransform>()->anchoredPosition = Place(to, heading, radar.switchDistance, rimRadius);
  }
}

void RadarScreen::LateUpdate() {
  if (!gm || !gm->Vehicle) return;
  const engine::Transform& car = gm->Vehicle->transform;
  const Vector3 f = car.forward();
  const float heading = glm::degrees(std::atan2(f.x, f.z));
  if (RadarNorth) {
    // Just inside the ring where the blips of far objects ride: a goal due north stays in sight.
    const engine::Vector2 size = RadarNorth->sizeDelta;
    const float inset = (blipSize + std::min(size.x, size.y)) / 2;
    RadarNorth->anchoredPosition = Place({0, 0, 1}, heading, 1, std::max(rimRadius - inset, 0.0f));
  }
  if (goalRadar_) Follow(*goalRadar_, goalBlips, "goalBlips", car.position(), heading);
  if (enemyRadar_) Follow(*enemyRadar_, enemyBlips, "enemyBlips", car.position(), heading);
  if (nextBlip) FollowNext(car.position(), heading);
}

}  // namespace game
