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
#include "game/level/road_path.hpp"
#include "game/level_file/checked_json.hpp"
#include "game/scenes/level_core.hpp"

namespace engine {
class GameObject;
}

namespace game::level_file {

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

  // The level's roads, for what is placed along them and for putting lost vehicles back.
  struct Road {
    RoadPath path;
    float width = 12;
  };
  void AddRoad(const std::string& name, RoadPath path, float width) { roads_[name] = {std::move(path), width}; }
  const Road* FindRoad(const std::string& name) const;
  const std::map<std::string, Road>& roads() const { return roads_; }

  void Later(std::function<void()> wiring) { later_.push_back(std::move(wiring)); }
  void RunLater();

 private:
  Height height_;
  std::map<std::string, engine::GameObject*> named_;
  std::map<std::string, Road> roads_;
  std::vector<std::function<void()>> later_;
};

}  // namespace game::level_file
