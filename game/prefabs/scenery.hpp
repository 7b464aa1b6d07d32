#pragma once
// Scenery that dresses a level: trees, houses, the boards that mark a bend. Each stands on
// `groundPoint`.
#include <string>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
class GameObject;
}

namespace game::prefabs {

// A trunk (solid) and a round crown; `size` is the crown's diameter.
engine::GameObject* Tree(const std::string& name, const engine::Vector3& groundPoint, float size);
// A solid block of `size` with a flat roof.
engine::GameObject* House(const std::string& name, const engine::Vector3& groundPoint, const engine::Vector3& size,
                          const engine::Color& walls);

// A warning board at a bend: a red board 3 m by 2 on a post, 2.6 m up, with a white chevron pointing the
// way the road turns (to the driver's right when `turnsRight`), its face towards `facing` (the
// way the traffic that meets it comes from). Drawn only: leaving the road there costs no crash.
engine::GameObject* ChevronBoard(const std::string& name, const engine::Vector3& groundPoint,
                                 const engine::Vector3& facing, bool turnsRight);

}  // namespace game::prefabs
