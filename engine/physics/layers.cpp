/*
 * Looks up, names and combines physics layers by number. Names live in a table owned by the
 * current PhysicsWorld, so a lookup sees what Define stored in that same world. GetMask resolves
 * names through NameToLayer.
 */
#include "engine/physics/layers.hpp"

#include "engine/core/debug.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold an empty string, so without this check "" would match the first of them.
  if (name.empty()) return -1;
  const auto& names = PhysicsWorld::Current().impl().layers.names;
  // If two layers share a name, the lowest number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (!ValidLayer(layer)) return "";
  return PhysicsWorld::Current().impl().layers.names[static_cast<std::size_t>(layer)];
}

void LayerMask::Define(int index, const std::string& name) {
  if (!ValidLayer(index)) {
    Debug::LogError("LayerMask::Define: layer " + std::to_string(index) + " is not between 0 and 31");
    return;
  }
  PhysicsWorld::Current().impl().layers.names[static_cast<std::size_t>(index)] = name;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  std::uint32_t mask = 0;
  // "Default" and "Water" give bits 0 and 4, a mask of 17.
  for (const std::string& n : names)
    if (const int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace engine
