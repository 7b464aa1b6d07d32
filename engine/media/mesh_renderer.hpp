#pragma once
// Draws one of the built-in meshes (see primitive_mesh.hpp) in a flat colour, sized by the
// object's transform. Drawn while enabled on an active object.
#include "engine/core/component.hpp"
#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Color color = Color::white;
  bool castShadows = true;

  // The mesh's box in the object's own space (before its scale).
  Bounds localBounds() const { return LocalBounds(mesh); }
  // The mesh's axis-aligned box in world space.
  Bounds worldBounds() const;
};

}  // namespace engine
