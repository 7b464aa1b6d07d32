/*
 * Looks up a level's named objects and roads, resolves points onto the ground and runs the wiring
 * put off until the objects exist.
 */
#include "game/level_file/level_context.hpp"

namespace game::level_file {

engine::Vector3 LevelContext::OnGround(const CheckedObject::GroundPoint& point) const {
  return {point.x, point.y ? *point.y : GroundHeight(point.x, point.z), point.z};
}

void LevelContext::Name(const std::string& name, engine::GameObject* object) {
  // A repeated name replaces the earlier object.
  if (!name.empty()) named_[name] = object;
}

engine::GameObject* LevelContext::Named(const std::string& name) const {
  const auto it = named_.find(name);
  return it == named_.end() ? nullptr : it->second;
}

const LevelContext::Road* LevelContext::FindRoad(const std::string& name) const {
  const auto it = roads_.find(name);
  return it == roads_.end() ? nullptr : &it->second;
}

void LevelContext::RunLater() {
  // Moved out first, so wiring that calls Later does not grow the list being walked.
  auto wiring = std::move(later_);
  later_.clear();
  for (auto& wire : wiring) wire();
}

}  // namespace game::level_file
