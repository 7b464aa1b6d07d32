#pragma once
// Builds a flat-shaded, vertex-coloured mesh out of simple solids, for models made in code: one
// mesh (one draw) for a whole vehicle body instead of a box per part. Sizes and positions are in
// the object's own space.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/media/primitive_mesh.hpp"

namespace engine {

class MeshBuilder {
 public:
  // An axis-aligned box.
  MeshBuilder& Box(const Vector3& center, const Vector3& size, const Color& color);
  // A box whose top face is `topSize` (x, z) wide and shifted `topShiftZ` along z from the bottom
  // face's centre: a cabin with sloping screens, a bonnet, a wedge of a nose.
  MeshBuilder& Taper(const Vector3& center, const Vector2& bottomSize, const Vector2& topSize, float height,
                     float topShiftZ, const Color& color);
  // A box turned by `rotation` about its centre (a spoke, a blade).
  MeshBuilder& TurnedBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, const Color& color);
  // A cylinder with its axis along x (a wheel, a drum), `segments` sides, smooth round its side.
  MeshBuilder& CylinderX(const Vector3& center, float radius, float width, int segments, const Color& color);
  // The same along z (a fuselage, a spinner).
  MeshBuilder& CylinderZ(const Vector3& center, float radius, float length, int segments, const Color& color);

  std::shared_ptr<const MeshData> Build() const { return std::make_shared<const MeshData>(data_); }
  const MeshData& data() const { return data_; }

 private:
  // A flat quad (a, b, c, d round its edge), lit as facing away from `inside`.
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& inside,
            const Color& color);
  void Hexahedron(const Vector3 (&corners)[8], const Color& color);  // bottom 0..3, top 4..7, same order
  void Cylinder(const Vector3& center, const Vector3& axis, float radius, float length, int segments,
                const Color& color);

  MeshData data_;
};

}  // namespace engine
