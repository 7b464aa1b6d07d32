#pragma once
// What both radars do: a riding blip and a rim blip for each tracked object, made once at start
// as children of the object. Each frame the riding blip shows (layer "Radar") while its object is
// within `switchDistance` of the radar's centre (this object); beyond it the rim blip shows
// instead, exactly `switchDistance` from the centre on the line to the object. An object removed
// from the scene takes its blips with it and is skipped from then on.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class RadarBlips : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> trackedObjects;
  engine::Handle<engine::GameObject> radarPrefab;
  std::vector<engine::Handle<engine::GameObject>> borderObjects;
  float switchDistance = 100;
  engine::Handle<engine::GameObject> helpTransform;  // scratch, aimed from the centre at a blip

  void Start() override;
  void Update() override;
  void createRadarObjects();

  const std::vector<engine::Handle<engine::GameObject>>& ridingBlips() const { return radarObjects; }

 private:
  std::vector<engine::Handle<engine::GameObject>> radarObjects;
};

}  // namespace game
