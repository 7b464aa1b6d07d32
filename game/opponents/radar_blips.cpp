/*
 * Start makes two blips per tracked object, and Update then chooses between them by changing
 * layers, without switching the objects on or off. The lists of riding and rim blips run in
 * parallel: the same index means the same tracked object, which is why both are cleared and filled
 * together.
 */
#include "game/opponents/radar_blips.hpp"

#include "engine/core/game_object.hpp"
#include "game/opponents/radar_layers.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

void RadarBlips::Start() { createRadarObjects(); }

void RadarBlips::createRadarObjects() {
  DefineRadarLayers();
  radarObjects.clear();
  borderObjects.clear();
  const engine::Quaternion flat = engine::EulerToQuaternion({-90, 0, 0});
  for (const auto& tracked : trackedObjects) {
    // A tracked entry already gone keeps its place in both lists, with no blips.
    if (!tracked || !radarPrefab) {
      radarObjects.emplace_back();
      borderObjects.emplace_back();
      continue;
    }
    const engine::Vector3 at = tracked->transform.position();
    radarObjects.emplace_back(engine::Instantiate(*radarPrefab, at, flat, tracked.get()));
    borderObjects.emplace_back(engine::Instantiate(*radarPrefab, at, flat, tracked.get()));
  }
}

void RadarBlips::Update() {
  const engine::Vector3 centre = transform().position();
  for (std::size_t k = 0; k < radarObjects.size(); ++k) {
    GameObject* riding = radarObjects[k].get();
    GameObject* rim = k < borderObjects.size() ? borderObjects[k].get() : nullptr;
    if (!riding || !rim) continue;
    // The riding blip is made at its object's position as its child and is not moved here, so its
    // position stands for the object's.
    const engine::Vector3 at = riding->transform.position();
    if (engine::Distance(at, centre) > switchDistance) {
      // Reached only beyond switchDistance, so with a distance of zero or more the vector has a
      // length to normalise.
      engine::Vector3 way = glm::normalize(at - centre);
      if (helpTransform) {
        helpTransform->transform.SetPosition(centre);
        helpTransform->transform.LookAt(at);
        way = helpTransform->transform.forward();
      }
      // With the centre at the origin, a distance of 100 and an object at (300, 0, 400), the
      // direction is (0.6, 0, 0.8) and the rim blip lands at (60, 0, 80).
      rim->transform.SetPosition(centre + switchDistance * way);
      riding->layer = kInvisibleLayer;
      rim->layer = kRadarLayer;
    } else {
      riding->layer = kRadarLayer;
      rim->layer = kInvisibleLayer;
    }
  }
}

}  // namespace game
