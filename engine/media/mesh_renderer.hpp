#pragma once
// Draws one of the built-in meshes (see primitive_mesh.hpp) in a flat colour, sized by the
// object's transform. Drawn while enabled on an active object. A material with a main texture
// (a name the desktop renderer knows) shows it tinted by `color`, shifted by
// `mainTextureOffset` and repeated `mainTextureScale` times across each face.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Color color = Color::white;
  bool castShadows = true;
  std::string mainTexture;  // "" for the flat colour
  Vector2 mainTextureOffset{0, 0};  // in texture widths / heights; the picture repeats every 1
  Vector2 mainTextureScale{1, 1};

  // The mesh's box in the object's own space (before its scale).
  Bounds localBounds() const { return LocalBounds(mesh); }
  // The mesh's axis-aligned box in world space.
  Bounds worldBounds() const;
};

}  // namespace engine
