/*
 * Appends solids to one growing MeshData. The box-like shapes reduce to eight corners, which
 * Hexahedron splits into six calls of Quad; cylinders write their vertices directly. Every piece
 * notes the vertex count before adding its own vertices and offsets its indices by it, so shapes
 * can be chained in any order without disturbing earlier ones. Vertices, normals and colours are
 * pushed together and must stay the same length.
 */
#include "engine/media/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Works out the facing from `inside`, so callers may give the corners in either direction round
// the edge. The four vertices are not shared with neighbouring faces, which keeps the edges hard.
void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& inside,
                       const Color& color) {
  Vector3 normal = glm::cross(b - a, c - a);
  // The first three corners lie on a line when, say, a and b coincide, as on the side of a taper
  // whose bottom has no width; the other half of the quad may still have an area.
  if (glm::dot(normal, normal) < 1e-12f) normal = glm::cross(c - a, d - a);
  if (glm::dot(normal, normal) < 1e-12f) return;  // a face squeezed to a line
  normal = glm::normalize(normal);
  // Compares the normal with the direction from `inside` to the middle of the face; a negative
  // product means it points inwards.
  const bool flip = glm::dot(normal, (a + b + c + d) * 0.25f - inside) < 0;
  if (flip) normal = -normal;
  const auto base = static_cast<std::uint32_t>(data_.vertices.size());
  for (const Vector3* v : {&a, &b, &c, &d}) {
    data_.vertices.push_back(*v);
    data_.normals.push_back(normal);
    data_.colors.push_back(color);
  }
  // Counter-clockwise seen from outside.
  const std::uint32_t order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
  // The second row swaps two corners of each triangle, so the winding turns together with the
  // normal.
  for (std::uint32_t i : order[flip ? 1 : 0]) data_.indices.push_back(base + i);
}

// Uses the mean of the corners as the inside point, so mirrored corners, as from a negative size,
// still give outward faces.
void MeshBuilder::Hexahedron(const Vector3 (&p)[8], const Color& color) {
  Vector3 inside{0, 0, 0};
  for (const Vector3& v : p) inside += v * 0.125f;
  Quad(p[0], p[1], p[2], p[3], inside, color);  // bottom
  Quad(p[4], p[5], p[6], p[7], inside, color);  // top
  for (int i = 0; i < 4; ++i) {
    // Wraps round, so the last wall joins corners 3 and 0 with 4 and 7 above them.
    const int j = (i + 1) % 4;
    Quad(p[i], p[j], p[j + 4], p[i + 4], inside, color);
  }
}

MeshBuilder& MeshBuilder::Box(const Vector3& center, const Vector3& size, const Color& color) {
  return Taper(center, {size.x, size.z}, {size.x, size.z}, size.y, 0, color);
}

MeshBuilder& MeshBuilder::TurnedBox(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                                    const Color& color) {
  const Vector3 h = size * 0.5f;
  const Vector3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                            {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  Vector3 p[8];
  // Turned while still centred on the origin, then moved; the other order would swing the box
  // around the origin.
  for (int i = 0; i < 8; ++i) p[i] = center + rotation * local[i];
  Hexahedron(p, color);
  return *this;
}

MeshBuilder& MeshBuilder::Taper(const Vector3& c, const Vector2& bottom, const Vector2& top, float height,
                                float topShiftZ, const Color& color) {
  // c is at mid-height: c.y = 1 with height 2 spans 0 to 2. Only the top corners below take
  // topShiftZ, so c.x and c.z centre the bottom face.
  const float y0 = c.y - height * 0.5f, y1 = c.y + height * 0.5f;
  const Vector3 p[8] = {
      {c.x - bottom.x * 0.5f, y0, c.z - bottom.y * 0.5f},
      {c.x + bottom.x * 0.5f, y0, c.z - bottom.y * 0.5f},
      {c.x + bottom.x * 0.5f, y0, c.z + bottom.y * 0.5f},
      {c.x - bottom.x * 0.5f, y0, c.z + bottom.y * 0.5f},
      {c.x - top.x * 0.5f, y1, c.z + topShiftZ - top.y * 0.5f},
      {c.x + top.x * 0.5f, y1, c.z + topShiftZ - top.y * 0.5f},
      {c.x + top.x * 0.5f, y1, c.z + topShiftZ + top.y * 0.5f},
      {c.x - top.x * 0.5f, y1, c.z + topShiftZ + top.y * 0.5f},
  };
  Hexahedron(p, color);
  return *this;
}

// `axis` must have unit length, since it scales the half length and serves as the normal of the
// ends.
void MeshBuilder::Cylinder(const Vector3& center, const Vector3& axis, float radius, float length, int segments,
                           const Color& color) {
  segments = std::clamp(segments, 3, 64);
  // Two directions across the axis.
  const Vector3 u = std::fabs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, Vector3{0, 1, 0}))
                                             : glm::normalize(glm::cross(axis, Vector3{1, 0, 0}));
  // u and v are unit vectors at right angles to the axis and each other. u switches to a different
  // helper vector near the y axis, where the cross product with up would shrink to nothing.
  const Vector3 v = glm::cross(axis, u);
  const Vector3 half = axis * (length * 0.5f);
  // The outward direction at step i: with 8 segments, i = 0 gives u and i = 2, a quarter turn,
  // gives v.
  auto round = [&](int i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    return u * std::cos(a) + v * std::sin(a);
  };
  // The side: one ring of vertices at each end with outward normals.
  const auto side = static_cast<std::uint32_t>(data_.vertices.size());
  for (int i = 0; i < segments; ++i) {
    const Vector3 out = round(i);
    // The near end goes first, so step i owns vertices side + 2i and side + 2i + 1; the indices
    // below rely on this.
    for (const Vector3& end : {center - half, center + half}) {
      data_.vertices.push_back(end + out * radius);
      data_.normals.push_back(out);
      data_.colors.push_back(color);
    }
  }
  for (int i = 0; i < segments; ++i) {
    // The modulo closes the ring by joining the last step to the first.
    const auto j = static_cast<std::uint32_t>((i + 1) % segments);
    const auto a = side + static_cast<std::uint32_t>(i) * 2, b = side + j * 2;
    for (std::uint32_t k : {a, b, a + 1u, b, b + 1u, a + 1u}) data_.indices.push_back(k);
  }
  // The two ends, flat.
  for (float sign : {-1.0f, 1.0f}) {
    // The ends repeat the rim positions because their normals lie along the axis, unlike those of
    // the side.
    const auto mid = static_cast<std::uint32_t>(data_.vertices.size());
    data_.vertices.push_back(center + half * sign);
    data_.normals.push_back(axis * sign);
    data_.colors.push_back(color);
    for (int i = 0; i < segments; ++i) {
      data_.vertices.push_back(center + half * sign + round(i) * radius);
      data_.normals.push_back(axis * sign);
      data_.colors.push_back(color);
    }
    for (int i = 0; i < segments; ++i) {
      const auto a = mid + 1 + static_cast<std::uint32_t>(i);
      const auto b = mid + 1 + static_cast<std::uint32_t>((i + 1) % segments);
      // The rim runs the same way at both ends, so the far and near ends need opposite winding to
      // face outwards.
      if (sign > 0) {
        for (std::uint32_t k : {mid, a, b}) data_.indices.push_back(k);
      } else {
        for (std::uint32_t k : {mid, b, a}) data_.indices.push_back(k);
      }
    }
  }
}

MeshBuilder& MeshBuilder::CylinderX(const Vector3& center, float radius, float width, int segments,
                                    const Color& color) {
  Cylinder(center, {1, 0, 0}, radius, width, segments, color);
  return *this;
}

MeshBuilder& MeshBuilder::CylinderZ(const Vector3& center, float radius, float length, int segments,
                                    const Color& color) {
  Cylinder(center, {0, 0, 1}, radius, length, segments, color);
  return *this;
}

}  // namespace engine
