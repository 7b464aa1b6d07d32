#pragma once
// Physics layers: 32 numbered layers, some with names. An object's layer is GameObject::layer.
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game
// names the others with Define. Names and the collision matrix belong to the program run.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  std::uint32_t value = 0;

  // The layer's number, or -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  // The layer's name, or "" when it has none (or the index is out of range).
  static std::string LayerToName(int layer);
  // Names layer `index` (0..31); an out-of-range index is refused with an error line.
  static void Define(int index, const std::string& name);
  // The mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
