/*
 * Builds the built-in shapes in code and hands them out by kind and detail. Flat shapes are put
 * together from Quad and Triangle, which append vertices of their own so that edges stay sharp.
 * Round ones start as a profile, given directly or made by Arc, that Lathe turns about the y axis.
 * PrimitiveMeshData fills a table with them on its first call and returns references into it,
 * indexed by the enum values.
 */
#include "engine/media/primitive_mesh.hpp"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Round meshes: segments around, rings pole to pole on spheres and capsule ends, by MeshDetail.
struct Roundness {
  int segments, rings;
};
// Rows in the order of MeshDetail. Segments are multiples of four, so vertices fall on the x and z
// axes and the full width is kept at each detail; rings are even because Arc halves them.
constexpr Roundness kRoundness[kMeshDetails] = {{24, 12}, {12, 6}, {8, 4}};

// Corners go counter-clockwise seen from the side `n` points to. `n` is stored as given, so it
// must be of unit length and agree with that winding.
void Quad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  // Taken before the pushes, so that indices point at this quad's own corners: a second quad gets
  // 4, 5, 6, 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const Vector3& v : {a, b, c, d}) {
    m.vertices.push_back(v);
    m.normals.push_back(n);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void Triangle(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const Vector3& v : {a, b, c}) {
    m.vertices.push_back(v);
    m.normals.push_back(n);
  }
  for (std::uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  Quad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  Quad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  Quad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  Quad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  Quad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  Quad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  return m;
}

MeshData Plane() {
  MeshData m;
  const float h = 0.5f;
  Quad(m, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {0, 1, 0});
  return m;
}

MeshData Ramp() {
  MeshData m;
  const float h = 0.5f;
  // The slope climbs 1 over a run of 1, along (0, 1, 1); its normal is at right angles to that,
  // about (0, 0.71, -0.71).
  Quad(m, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h}, glm::normalize(Vector3{0, 1, -1}));  // the slope
  Quad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});                       // floor
  Quad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});                            // high end
  Triangle(m, {h, -h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  Triangle(m, {-h, -h, h}, {-h, h, h}, {-h, -h, -h}, {-1, 0, 0});
  return m;
}

// A surface of revolution about y: `profile` gives (radius, y) from bottom to top.
MeshData Lathe(const std::vector<std::array<float, 2>>& profile, const std::vector<Vector3>& profileNormals,
               int segments) {
  MeshData m;
  // One column more than segments: the last lies on the first again, so the indices need no
  // wrap-around. With 8 segments, row 1 starts at vertex 9.
  const auto cols = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t r = 0; r < profile.size(); ++r) {
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / segments;
      const float c = std::cos(a), sn = std::sin(a);
      m.vertices.push_back({profile[r][0] * c, profile[r][1], profile[r][0] * sn});
      const Vector3 n = profileNormals[r];
      m.normals.push_back(glm::normalize(Vector3{n.x * c, n.y, n.x * sn}));
    }
  }
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = r * cols + s, b = a + 1, c = a + cols, d = c + 1;
      // Angles grow from +x toward +z, clockwise seen from above, so going up before going across
      // faces the triangles outward. A profile running top to bottom would turn them inside out.
      for (std::uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
    }
  return m;
}

// Profile rows for a sphere (or capsule end) of radius r centred at height cy, from angle lo to hi.
void Arc(std::vector<std::array<float, 2>>& p, std::vector<Vector3>& n, float r, float cy, float lo, float hi,
         int rings) {
  // Both ends are included: 12 rings give 7 rows, 15 degrees apart over a quarter turn. `rings`
  // must be at least 2, or the step divides by zero.
  for (int i = 0; i <= rings / 2; ++i) {
    const float t = lo + (hi - lo) * static_cast<float>(i) / (rings / 2);
    p.push_back({r * std::cos(t), cy + r * std::sin(t)});
    n.push_back({std::cos(t), std::sin(t), 0});
  }
}

MeshData Sphere(Roundness r) {
  std::vector<std::array<float, 2>> p;
  std::vector<Vector3> n;
  Arc(p, n, 0.5f, 0, -kPi / 2, 0, r.rings);
  Arc(p, n, 0.5f, 0, 0, kPi / 2, r.rings);
  return Lathe(p, n, r.segments);
}

MeshData Capsule(Roundness r) {
  std::vector<std::array<float, 2>> p;
  std::vector<Vector3> n;
  // The lower cap ends and the upper one starts at radius 0.25, at y = -0.25 and 0.25; the band
  // Lathe puts between those two rows is the straight wall.
  Arc(p, n, 0.25f, -0.25f, -kPi / 2, 0, r.rings);
  Arc(p, n, 0.25f, 0.25f, 0, kPi / 2, r.rings);
  return Lathe(p, n, r.segments);
}

MeshData Cylinder(Roundness r) {
  const int segments = r.segments;
  const float h = 0.5f;
  MeshData m = Lathe({{h, -h}, {h, h}}, {{1, 0, 0}, {1, 0, 0}}, segments);
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2 * kPi * static_cast<float>(s) / segments, a1 = 2 * kPi * static_cast<float>(s + 1) / segments;
    const Vector3 p0{h * std::cos(a0), 0, h * std::sin(a0)}, p1{h * std::cos(a1), 0, h * std::sin(a1)};
    // The caps have their own vertices, since the wall's normals point sideways. The rim points
    // swap places between top and bottom to keep both facing outward.
    Triangle(m, {0, h, 0}, p1 + Vector3{0, h, 0}, p0 + Vector3{0, h, 0}, {0, 1, 0});
    Triangle(m, {0, -h, 0}, p0 - Vector3{0, h, 0}, p1 - Vector3{0, h, 0}, {0, -1, 0});
  }
  return m;
}

}  // namespace

Bounds MeshBounds(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  // Starting from a vertex rather than zero keeps the origin out of the box: x from 2 to 6 gives
  // centre 4 and size 4.
  Vector3 lo = mesh.vertices.front(), hi = lo;
  for (const Vector3& v : mesh.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

// Written out by hand, not measured, so a change to a builder's dimensions must be repeated here.
Bounds LocalBounds(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Plane: return {{0, 0, 0}, {1, 0, 1}};
    case PrimitiveMesh::Capsule: return {{0, 0, 0}, {0.5f, 1, 0.5f}};
    default: return {{0, 0, 0}, {1, 1, 1}};
  }
}

const MeshData& PrimitiveMeshData(PrimitiveMesh mesh, MeshDetail detail) {
  using Kinds = std::array<MeshData, 6>;
  // Must keep the order of PrimitiveMesh, whose value is the index below.
  auto kinds = [](Roundness r) { return Kinds{Box(), Cylinder(r), Sphere(r), Plane(), Ramp(), Capsule(r)}; };
  static const std::array<Kinds, kMeshDetails> meshes{kinds(kRoundness[0]), kinds(kRoundness[1]), kinds(kRoundness[2])};
  return meshes[static_cast<std::size_t>(detail)][static_cast<std::size_t>(mesh)];
}

const char* PrimitiveMeshName(PrimitiveMesh mesh) {
  // Same order as PrimitiveMesh again.
  static constexpr const char* names[] = {"Box", "Cylinder", "Sphere", "Plane", "Ramp", "Capsule"};
  return names[static_cast<int>(mesh)];
}

}  // namespace engine
