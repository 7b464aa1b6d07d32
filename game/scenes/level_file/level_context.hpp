#pragma once
// What a level's builders share while its scene is built: the level's core (manager and
// interface), the ground's height, and the objects that actions and routes refer to by name.
// Wiring between objects waits until every object exists (`Later`).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/scenes/level_core.hpp"
#include "game/scenes/level_file/checked_json.hpp"

namespace engine {
class GameObject;
}

namespace game::level_file {

// The centre line of one of the level's roads, for what is placed along it.
class RoadCentre {
 public:
  virtual ~RoadCentre() = default;
  virtual float length() const = 0;
  virtual engine::Vector3 PointAt(float distance) const = 0;
  // Unit, horizontal, to the right of the way towards the road's end.
  virtual engine::Vector3 RightAt(float distance) const = 0;
};

class LevelContext {
 public:
  using Height = std::function<float(float x, float z)>;

  Level level;
  std::string mission;  // the file's mission ("drop": the helicopter carries the player's vehicle)

  void SetGround(Height height) { height_ = std::move(height); }
  float GroundHeight(float x, float z) const { return height_ ? height_(x, z) : 0.0f; }
  // A point of the file on the ground: its own y where it gives one, else the ground's height.
  engine::Vector3 OnGround(const CheckedObject::GroundPoint& point) const;

  void Name(const std::string& name, engine::GameObject* object);
  engine::GameObject* Named(const std::string& name) const;  // nullptr when there is none

  void AddRoad(const std::string& name, std::shared_ptr<const RoadCentre> road) { roads_[name] = std::move(road); }
  const RoadCentre* Road(const std::string& name) const;

  void Later(std::function<void()> wiring) { later_.push_back(std::move(wiring)); }
  void RunLater();

 private:
  Height height_;
  std::map<std::string, engine::GameObject*> named_;
  std::map<std::string, std::shared_ptr<const RoadCentre>> roads_;
  std::vector<std::function<void()>> later_;
};

}  // namespace game::level_file
