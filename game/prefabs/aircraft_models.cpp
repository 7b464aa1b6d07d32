/*
 * Assembles the meshes of the plane, its propeller, the helicopter and its rotors from coloured
 * boxes, cylinders and tapers, and sets objects turning. Each mesh function fills a local
 * MeshBuilder and returns what it builds, so they share only the three colours below and can be
 * called in any order. Propeller and rotors are separate meshes centred on their own hubs, so that
 * Spin can turn them while the body stays still.
 */
#include "game/prefabs/aircraft_models.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_builder.hpp"
#include "game/effects/planet_rotate.hpp"

namespace game::prefabs {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr Color kGlass{0.25f, 0.38f, 0.5f, 1};
constexpr Color kDark{0.08f, 0.08f, 0.09f, 1};
constexpr Color kMetal{0.6f, 0.6f, 0.62f, 1};

}  // namespace

std::shared_ptr<const engine::MeshData> PlaneMesh(const Color& paint, const Color& trim) {
  MeshBuilder m;
  // Height of the fuselage's axis over the origin, which lies at wheel level. The airframe is
  // placed from y but the gear from 0, so a new y also needs new struts: the nose strut's top at
  // 1.2 now lies inside the hull, whose belly is at 1.6 - 0.68 = 0.92.
  const float y = 1.6f;
  m.CylinderZ({0, y, 0.4f}, 0.68f, 6.0f, 12, paint);                               // fuselage
  m.CylinderZ({0, y + 0.1f, -3.2f}, 0.4f, 1.6f, 10, paint);                        // the tail cone
  m.CylinderZ({0, y, 3.6f}, 0.62f, 0.7f, 12, trim);                                // cowling
  m.CylinderZ({0, y, 4.0f}, 0.2f, 0.3f, 8, kDark);                                 // the hub's seat
  m.Taper({0, y + 0.75f, 1.1f}, {0.9f, 1.8f}, {0.7f, 1.0f}, 0.5f, -0.2f, kGlass);  // canopy
  // At 1.42 wide against the fuselage's 1.36, it stands 3 cm proud on each side; any narrower than
  // the hull and it would vanish inside.
  m.Box({0, y + 0.02f, 0.4f}, {1.42f, 0.12f, 5.6f}, trim);                         // a stripe along each side
  m.Taper({0, y + 0.2f, 0.3f}, {10, 1.7f}, {9.6f, 1.5f}, 0.14f, -0.05f, paint);    // wing
  m.Box({-4.85f, y + 0.2f, 0.3f}, {0.3f, 0.18f, 1.6f}, trim);
  m.Box({4.85f, y + 0.2f, 0.3f}, {0.3f, 0.18f, 1.6f}, trim);
  m.Taper({0, y + 0.3f, -3.6f}, {3.4f, 0.9f}, {3.0f, 0.7f}, 0.1f, -0.05f, paint);   // tailplane
  m.Taper({0, y + 1.0f, -3.6f}, {0.14f, 1.2f}, {0.12f, 0.6f}, 1.4f, -0.35f, trim);  // fin
  // Gear: struts and wheels under the wing and the nose.
  for (const Vector3& at : {Vector3{-1.5f, 0, -0.5f}, Vector3{1.5f, 0, -0.5f}, Vector3{0, 0, 3.0f}}) {
    m.Box({at.x, 0.75f, at.z}, {0.1f, 0.9f, 0.1f}, kMetal);
    m.CylinderX({at.x, 0.35f, at.z}, 0.33f, 0.22f, 12, kDark);
  }
  return m.Build();
}

std::shared_ptr<const engine::MeshData> PropellerMesh() {
  MeshBuilder m;
  m.Taper({0, 0.6f, 0}, {0.2f, 0.05f}, {0.12f, 0.03f}, 1.2f, 0, kDark);
  // The second blade swaps the two end sizes of the first, so both are widest at the hub and
  // narrow toward the tips.
  m.Taper({0, -0.6f, 0}, {0.12f, 0.03f}, {0.2f, 0.05f}, 1.2f, 0, kDark);
  m.CylinderZ({0, 0, 0.05f}, 0.22f, 0.3f, 10, kMetal);
  return m.Build();
}

std::shared_ptr<const engine::MeshData> HelicopterMesh(const Color& paint) {
  MeshBuilder m;
  // Unlike the plane's, this origin is inside the cabin: the skids' undersides are at about -1.59.
  m.Taper({0, -0.1f, 0.3f}, {2.4f, 4.2f}, {2.0f, 3.0f}, 2.2f, -0.4f, paint);   // cabin
  m.Taper({0, 0.1f, 2.2f}, {2.0f, 0.6f}, {1.7f, 0.2f}, 1.6f, -0.25f, kGlass);  // the nose's glass
  m.Box({0, 1.15f, 0.2f}, {1.2f, 0.35f, 2.0f}, paint);                         // engine housing
  m.CylinderZ({0, 0.4f, -3.6f}, 0.28f, 4.4f, 8, paint);                        // tail boom
  m.Taper({0, 1.0f, -5.6f}, {0.1f, 0.9f}, {0.1f, 0.5f}, 1.4f, -0.2f, paint);   // fin
  m.Box({0, 0.45f, -5.5f}, {1.6f, 0.08f, 0.5f}, paint);                        // stabiliser
  m.CylinderX({0, 1.35f, 0.3f}, 0.15f, 0.15f, 8, kDark);
  m.Box({0, 1.35f, 0.3f}, {0.18f, 0.3f, 0.18f}, kDark);  // the mast
  // Skids.
  for (float x : {-1.05f, 1.05f}) {
    m.Box({x, -1.55f, 0.3f}, {0.1f, 0.08f, 4.0f}, kDark);
    for (float z : {-0.8f, 1.3f}) m.Box({x * 0.9f, -1.3f, z}, {0.08f, 0.5f, 0.08f}, kDark);
  }
  m.Box({0, -0.2f, 0.3f}, {2.42f, 0.2f, 3.0f}, {0.9f, 0.9f, 0.88f, 1});  // a band round the cabin
  return m.Build();
}

std::shared_ptr<const engine::MeshData> RotorMesh(float span, bool upright) {
  MeshBuilder m;
  const float chord = upright ? 0.12f : 0.35f;
  // Both blades are centred on the hub, so each box makes two opposite arms. With a span of 5 the
  // flat rotor gets boxes of 5 × 0.06 × 0.35 and 0.35 × 0.06 × 5.
  const Vector3 blade = upright ? Vector3{0.05f, span, chord} : Vector3{span, 0.06f, chord};
  const Vector3 blade2 = upright ? Vector3{0.05f, chord, span} : Vector3{chord, 0.06f, span};
  m.Box({0, 0, 0}, blade, kDark);
  m.Box({0, 0, 0}, blade2, kDark);
  m.CylinderX({0, 0, 0}, 0.15f, 0.2f, 8, kMetal);
  return m.Build();
}

void Spin(engine::GameObject& object, int axis, float degreesPerSecond) {
  auto* spin = object.AddComponent<planetRotate>();
  // The rate is split between speed and one axis factor whose product is the wanted value: 900
  // gives 90 × 10. Another axis number sets no factor here.
  spin->speed = degreesPerSecond / 10;
  if (axis == 0) spin->rotateFactorX = 10;
  if (axis == 1) spin->rotateFactorY = 10;
  if (axis == 2) spin->rotateFactorZ = 10;
}

}  // namespace game::prefabs
