/*
 * Each frame picks one place for the player's vehicle to head for and turns it into a line of
 * label, arrow and distance. Update asks NextAim for the aim, Bearing and Arrow turn it into a
 * direction, and NamesPoint hands out the same aim while a route point is named. Progress lives in
 * next_, which only moves forward; once it reaches the end of the points, the targets are searched
 * afresh on each call. Start has to find the route first, since NextAim gives up without one.
 */
#include "game/level/goal_marker.hpp"

#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"

namespace game {
namespace {

using engine::Vector3;

// Length on the ground plane: height is ignored, so a point on a bridge overhead counts as reached
// from below.
float Flat(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Degrees from `forward` to `to` on the ground, + to the right.
float Bearing(const Vector3& forward, const Vector3& to) {
  // Both angles are measured from +z towards +x, so their difference can go beyond half a turn.
  // With the nose at 170° and the aim at -170° it is -340, which the remainder folds to 20, a
  // slight right.
  float d = glm::degrees(std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z));
  return std::remainder(d, 360.0f);
}

}  // namespace

const char* GoalMarker::Arrow(float degrees) {
  static const char* const kArrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  const float turn = std::remainder(degrees, 360.0f);
  // Rounding centres each arrow on its direction, 22.5° to either side. -30 becomes 330, 330 / 45
  // rounds to 7, "↖"; -10 becomes 350, which rounds to 8, and the modulo brings it back to 0, "↑".
  const int sector = static_cast<int>(std::lround((turn < 0 ? turn + 360 : turn) / 45.0f)) % 8;
  return kArrows[sector];
}

// When this returns false, `point` is left untouched.
bool GoalMarker::NamesPoint(Vector3& point) const {
  if (namesPoint_) point = aim_;
  return namesPoint_;
}

void GoalMarker::Start() {
  if (auto* object = engine::GameObject::Find("LevelRoute")) route_ = object->GetComponent<LevelRoute>();
}

bool GoalMarker::NextAim(const Vector3& at, const Vector3& forward, Vector3& aim, bool& goal) {
  if (!route_) return false;
  const auto& points = route_->points;
  // A player who cut ahead is not sent back: the nearest point still ahead is the one to pass.
  for (std::size_t i = next_ + 1; i < points.size(); ++i)
    if (Flat(points[i] - at) < Flat(points[next_] - at)) next_ = i;
  while (next_ < points.size()) {
    const Vector3 to = points[next_] - at;
    // A point missed by a little still counts: at the default radius, one 20 m away and more than
    // 100° off the nose is passed, while one 30 m behind is not.
    const bool passedBy = Flat(to) < 2 * reachRadius && std::abs(Bearing(forward, to)) > 100;
    if (Flat(to) > reachRadius && !passedBy) break;
    ++next_;
  }
  if (next_ < points.size()) {
    aim = points[next_];
    goal = false;
    return true;
  }
  float best = std::numeric_limits<float>::infinity();
  for (const auto& target : route_->targets) {
    if (!target || !target->activeInHierarchy()) continue;
    // Zero counts as dead because HideCar lifts a wreck's negative health to 0 before the object
    // is removed. A target without a HealthScript, such as a zone, stays eligible.
    if (auto* health = target->GetComponent<HealthScript>(); health && health->currentHealth <= 0) continue;
    const float d = Flat(target->transform.position() - at);
    if (d < best) {
      best = d;
      aim = target->transform.position();
      enemy_ = target->CompareTag("Enemy");
    }
  }
  goal = true;
  // Still infinite means no target qualified; `aim` and enemy_ then hold nothing new, so the
  // caller must not use them.
  return best < std::numeric_limits<float>::infinity();
}

void GoalMarker::Update() {
  if (!text) return;
  std::string line;
  // Cleared before the checks below, so NamesPoint does not keep reporting an old point once the
  // vehicle or the aim is gone.
  namesPoint_ = false;
  if (gm && gm->Vehicle) {
    const engine::Transform& car = gm->Vehicle->transform;
    Vector3 aim{0, 0, 0};
    bool goal = false;
    if (NextAim(car.position(), car.forward(), aim, goal)) {
      namesPoint_ = !goal;
      aim_ = aim;
      const Vector3 to = aim - car.position();
      line = std::string(!goal    ? "NEXT "
                         : enemy_ ? "ENEMY "
                                  : "GOAL ") +
             Arrow(Bearing(car.forward(), to)) + " " + std::to_string(static_cast<int>(std::lround(Flat(to)))) + " m";
    }
  }
  if (text->text != line) text->text = line;
}

}  // namespace game
