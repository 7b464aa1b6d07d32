#pragma once
// The aircraft's looks, built in code from shaped parts: the plane (fuselage, cowling, canopy,
// wings, tail, gear) with a propeller that spins, and the helicopter (cabin with its glass, tail
// boom, skids) with spinning main and tail rotors. In the aircraft's own space, +z the nose.
#include <memory>

#include "engine/media/color.hpp"

namespace engine {
struct MeshData;
class GameObject;
}  // namespace engine

namespace game::prefabs {

std::shared_ptr<const engine::MeshData> PlaneMesh(const engine::Color& paint, const engine::Color& trim);
// Two blades across the xy plane and a spinner, centred on the hub.
std::shared_ptr<const engine::MeshData> PropellerMesh();
std::shared_ptr<const engine::MeshData> HelicopterMesh(const engine::Color& paint);
// A main rotor of `span` metres across in the xz plane (or, `upright`, across the yz plane).
std::shared_ptr<const engine::MeshData> RotorMesh(float span, bool upright);

// Spins `object` about its own x, y or z axis (0, 1, 2) at `degreesPerSecond` of game time.
void Spin(engine::GameObject& object, int axis, float degreesPerSecond);

}  // namespace game::prefabs
