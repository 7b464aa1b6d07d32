#pragma once
// The HUD's goal marker: which way the player should go and how far it is, along the level's
// route (the object "LevelRoute"): its points in order, each passed once the player comes within
// `reachRadius` of it (or drives on past it close by; a point nearer than the next one skips
// those before it), then the nearest target still standing.
// Reads "NEXT ↗ 85 m" while points remain, "GOAL ↑ 120 m" for a target, "ENEMY ← 40 m" for the
// nearest enemy still alive (tag "Enemy"); the arrow is the way relative to the vehicle's nose, in
// eighths of a turn. Without a route or a target it is blank.
#include <cstddef>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Text;
}

namespace game {

class GameManagerScript;
class LevelRoute;

class GoalMarker : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
  engine::Handle<GameManagerScript> gm;
  float reachRadius = 12;  // metres

  void Start() override;
  void Update() override;

  // The arrow for a way `degrees` to the right of the nose (any angle).
  static const char* Arrow(float degrees);
  // Whether the marker names a point on the way ("NEXT") this frame, and where it lies; the
  // radar shows that point too.
  bool NamesPoint(engine::Vector3& point) const;

 private:
  bool NextAim(const engine::Vector3& at, const engine::Vector3& forward, engine::Vector3& aim, bool& goal);

  engine::Handle<LevelRoute> route_;
  std::size_t next_ = 0;
  bool enemy_ = false;       // the target aimed at is an enemy
  bool namesPoint_ = false;  // the line says NEXT, towards `aim_`
  engine::Vector3 aim_{0, 0, 0};
};

}  // namespace game
