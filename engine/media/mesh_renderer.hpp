#pragma once
// Draws one of the built-in meshes (see primitive_mesh.hpp) in a flat colour, or a mesh made in
// code, sized by the object's transform. Drawn while enabled on an active object. A material with
// a main texture (a name the desktop renderer knows) shows it tinted by `color`, shifted by
// `mainTextureOffset` and repeated `mainTextureScale` times across each face.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  // When set, drawn instead of `mesh`, in the object's own space. The data is read when first
  // drawn and its box when first asked for: to change the mesh, give it a new MeshData.
  std::shared_ptr<const MeshData> customMesh;
  Color color = Color::white;  // multiplied with the custom mesh's vertex colours, if it has any
  bool castShadows = true;
  std::string mainTexture;          // "" for the flat colour
  Vector2 mainTextureOffset{0, 0};  // in texture widths / heights; the picture repeats every 1
  Vector2 mainTextureScale{1, 1};

  // The mesh's box in the object's own space (before its scale).
  Bounds localBounds() const;
  // The mesh's axis-aligned box in world space.
  Bounds worldBounds() const;

 private:
  // The custom mesh's box, worked out once per mesh (a terrain has many vertices).
  mutable std::weak_ptr<const MeshData> boundsOf_;
  mutable Bounds customBounds_;
};

}  // namespace engine
