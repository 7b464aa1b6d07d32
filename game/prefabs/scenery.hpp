#pragma once
// Scenery that dresses a level: trees and houses. Each stands on `groundPoint`.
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

}  // namespace game::prefabs
