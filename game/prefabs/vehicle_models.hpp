#pragma once
// The vehicles' looks, built in code from shaped parts into one mesh each: a body with its
// bonnet, cabin and glass, bumpers, grille and lights, and the extras of each kind; wheels with
// tyres, rims and spokes that show them turning. A burnt body is the same shape charred.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {
struct MeshData;
class GameObject;
}  // namespace engine

namespace game::prefabs {

enum class BodyStyle { Rover, Hauler, Interceptor, Juggernaut, Enemy };

struct BodyShape {
  BodyStyle style;
  engine::Vector3 body;  // the hull, length along z (+z the nose)
  float cabinLength;
  engine::Color paint, trim;
  float lift;  // the hull's bottom above the vehicle's origin
};

std::shared_ptr<const engine::MeshData> BodyMesh(const BodyShape& shape, bool burnt);
// A wheel of `radius` and `width` with its axle along x, centred on the origin.
std::shared_ptr<const engine::MeshData> WheelMesh(float radius, float width, const engine::Color& rim);

// Draws `mesh` on a new child `name` of `parent`, at `position`.
engine::GameObject* ModelPart(const char* name, engine::GameObject* parent, const engine::Vector3& position,
                              std::shared_ptr<const engine::MeshData> mesh);

}  // namespace game::prefabs
