#include "game/prefabs/vehicle_models.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/media/mesh_builder.hpp"
#include "engine/media/mesh_renderer.hpp"

namespace game::prefabs {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kGlass{0.22f, 0.32f, 0.42f, 1};
constexpr Color kDark{0.07f, 0.07f, 0.08f, 1};
constexpr Color kSteel{0.55f, 0.56f, 0.58f, 1};
constexpr Color kHeadlight{1.0f, 0.96f, 0.78f, 1};
constexpr Color kTaillight{0.85f, 0.08f, 0.06f, 1};
constexpr Color kAmber{1.0f, 0.62f, 0.1f, 1};
constexpr Color kChar{0.12f, 0.1f, 0.09f, 1};
constexpr Color kSoot{0.04f, 0.04f, 0.04f, 1};
// An enemy's lamps shine: above 1, so that lit even by a dusk sky's faint ambient they come out at
// full strength, and an enemy reads at a distance against any ground.
constexpr Color kBeacon{4.0f, 0.35f, 0.25f, 1};
constexpr Color kEnemyHeadlight{3.0f, 2.9f, 2.4f, 1};

struct Palette {
  Color paint, trim, glass, dark, steel, head, tail, amber;
};

Palette PaletteFor(const BodyShape& s, bool burnt) {
  if (burnt) return {kChar, kSoot, kSoot, kSoot, {0.2f, 0.18f, 0.16f, 1}, kSoot, kSoot, kSoot};
  return {s.paint, s.trim, kGlass, kDark, kSteel, kHeadlight, kTaillight, kAmber};
}

// A pair of parts mirrored across the vehicle's middle.
void Pair(MeshBuilder& m, const Vector3& right, const Vector3& size, const Color& c) {
  m.Box(right, size, c);
  m.Box({-right.x, right.y, right.z}, size, c);
}

// Vehicles of one look share their meshes (a mesh is never changed once built): a level with a
// few hundred enemies would hold as many copies. Held weakly: a mesh goes with the last vehicle
// that shows it.
template <std::size_t N>
class MeshCache {
 public:
  using Key = std::array<float, N>;
  template <typename Make>
  std::shared_ptr<const engine::MeshData> Get(const Key& key, Make make) {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [k, mesh] : entries_)
      if (k == key)
        if (auto shared = mesh.lock()) return shared;
    std::shared_ptr<const engine::MeshData> built = make();
    entries_.emplace_back(key, built);
    return built;
  }

 private:
  std::vector<std::pair<Key, std::weak_ptr<const engine::MeshData>>> entries_;
};

std::shared_ptr<const engine::MeshData> BuildBody(const BodyShape& s, bool burnt);
std::shared_ptr<const engine::MeshData> BuildWheel(float radius, float width, const Color& rim);

}  // namespace

std::shared_ptr<const engine::MeshData> BodyMesh(const BodyShape& s, bool burnt) {
  static MeshCache<16> cache;
  const MeshCache<16>::Key key{static_cast<float>(s.style),
                               s.body.x,
                               s.body.y,
                               s.body.z,
                               s.cabinLength,
                               s.paint.r,
                               s.paint.g,
                               s.paint.b,
                               s.paint.a,
                               s.trim.r,
                               s.trim.g,
                               s.trim.b,
                               s.trim.a,
                               s.lift,
                               burnt ? 1.0f : 0.0f,
                               0};
  return cache.Get(key, [&] { return BuildBody(s, burnt); });
}

std::shared_ptr<const engine::MeshData> WheelMesh(float radius, float width, const Color& rim) {
  static MeshCache<6> cache;
  return cache.Get({radius, width, rim.r, rim.g, rim.b, rim.a}, [&] { return BuildWheel(radius, width, rim); });
}

namespace {

std::shared_ptr<const engine::MeshData> BuildBody(const BodyShape& s, bool burnt) {
  const Palette c = PaletteFor(s, burnt);
  const Vector3 b = s.body;
  const float lift = s.lift, top = lift + b.y, nose = b.z * 0.5f;
  MeshBuilder m;

  // The hull, a little narrower under the sills, and a bonnet that rises towards the screen.
  m.Box({0, lift + b.y * 0.6f, 0}, {b.x, b.y * 0.8f, b.z}, c.paint);
  m.Box({0, lift + b.y * 0.1f, 0}, {b.x * 0.92f, b.y * 0.2f, b.z * 0.9f}, c.dark);
  Pair(m, {b.x * 0.5f + 0.005f, lift + b.y * 0.5f, 0}, {0.01f, 0.035f, b.z * 0.8f}, c.trim);  // the door line

  // Where the cabin sits, and how tall, by kind.
  float cabinZ = -b.z * 0.08f, cabinHeight = 0.62f, cabinLength = s.cabinLength, narrow = 0.8f;
  switch (s.style) {
    case BodyStyle::Rover:
      cabinHeight = 0.78f;
      cabinZ = -b.z * 0.12f;
      narrow = 0.88f;
      break;
    case BodyStyle::Hauler:
      cabinZ = b.z * 0.1f;
      cabinLength *= 0.8f;
      cabinHeight = 0.8f;
      break;
    case BodyStyle::Interceptor:
      cabinHeight = 0.48f;
      narrow = 0.7f;
      cabinZ = -b.z * 0.1f;
      break;
    case BodyStyle::Juggernaut:
      cabinHeight = 0.7f;
      narrow = 0.9f;
      break;
    case BodyStyle::Enemy:
      cabinHeight = 0.7f;
      cabinZ = b.z * 0.05f;
      narrow = 0.9f;
      break;
  }
  const float bonnetStart = cabinZ + cabinLength * 0.5f;
  const float bonnetLength = nose - bonnetStart;
  if (bonnetLength > 0.1f)
    m.Taper({0, top + 0.05f, bonnetStart + bonnetLength * 0.5f}, {b.x * 0.96f, bonnetLength},
            {b.x * 0.9f, bonnetLength * 0.92f}, 0.1f, -bonnetLength * 0.04f, c.paint);

  // The cabin: a belt of paint, the glass, and the roof over it.
  const Vector2 cabinFoot{b.x * 0.92f, cabinLength};
  const Vector2 roof{b.x * narrow * 0.92f, cabinLength * (s.style == BodyStyle::Interceptor ? 0.5f : 0.62f)};
  const float shift = -cabinLength * 0.08f;
  m.Taper({0, top + 0.07f, cabinZ}, cabinFoot, {cabinFoot.x * 0.99f, cabinFoot.y * 0.97f}, 0.14f, 0, c.paint);
  m.Taper({0, top + 0.14f + cabinHeight * 0.5f, cabinZ}, {cabinFoot.x * 0.97f, cabinFoot.y * 0.95f}, roof, cabinHeight,
          shift, c.glass);
  m.Box({0, top + 0.14f + cabinHeight + 0.035f, cabinZ + shift}, {roof.x * 1.02f, 0.07f, roof.y * 1.04f}, c.paint);
  // Pillars between the side windows.
  Pair(m, {cabinFoot.x * 0.5f - 0.01f, top + 0.14f + cabinHeight * 0.5f, cabinZ + shift * 0.5f},
       {0.04f, cabinHeight, 0.08f}, c.paint);

  // Bumpers, grille and lights.
  m.Box({0, lift + 0.16f, nose + 0.07f}, {b.x * 1.02f, 0.24f, 0.16f}, c.dark);
  m.Box({0, lift + 0.16f, -nose - 0.07f}, {b.x * 1.02f, 0.24f, 0.16f}, c.dark);
  m.Box({0, lift + b.y * 0.62f, nose + 0.012f}, {b.x * 0.42f, b.y * 0.34f, 0.03f}, c.dark);
  Pair(m, {b.x * 0.36f, lift + b.y * 0.68f, nose + 0.015f}, {b.x * 0.2f, 0.13f, 0.04f}, c.head);
  Pair(m, {b.x * 0.38f, lift + b.y * 0.68f, -nose - 0.015f}, {b.x * 0.16f, 0.12f, 0.04f}, c.tail);
  // Wheel arches.
  for (float z : {b.z * 0.31f, -b.z * 0.31f})
    Pair(m, {b.x * 0.5f + 0.01f, lift + b.y * 0.32f, z}, {0.03f, b.y * 0.5f, 0.95f}, c.dark);

  switch (s.style) {
    case BodyStyle::Rover: {  // roof rails and a spare wheel on the tailgate
      const float roofTop = top + 0.14f + cabinHeight + 0.1f;
      Pair(m, {roof.x * 0.42f, roofTop, cabinZ + shift}, {0.06f, 0.06f, roof.y * 0.95f}, c.dark);
      m.Box({0, roofTop, cabinZ + shift}, {roof.x * 0.84f, 0.04f, 0.06f}, c.dark);
      m.CylinderZ({0, lift + b.y * 0.55f, -nose - 0.2f}, 0.34f, 0.24f, 12, c.dark);
      m.CylinderZ({0, lift + b.y * 0.55f, -nose - 0.2f}, 0.2f, 0.26f, 10, c.steel);
      break;
    }
    case BodyStyle::Hauler: {  // an open bed behind the cab
      const float bedFront = cabinZ - cabinLength * 0.5f - 0.05f, bedBack = -nose;
      const float bedLength = bedFront - bedBack, bedZ = (bedFront + bedBack) * 0.5f;
      m.Box({0, top + 0.02f, bedZ}, {b.x * 0.9f, 0.04f, bedLength}, c.dark);
      Pair(m, {b.x * 0.46f, top + 0.2f, bedZ}, {0.08f, 0.4f, bedLength}, c.paint);
      m.Box({0, top + 0.2f, bedBack + 0.04f}, {b.x * 0.96f, 0.4f, 0.08f}, c.paint);
      Pair(m, {b.x * 0.25f, top + 0.14f + cabinHeight + 0.1f, cabinZ}, {0.25f, 0.1f, 0.15f}, c.amber);
      break;
    }
    case BodyStyle::Interceptor: {  // racing stripes and a rear wing
      m.Box({0, top + 0.105f, bonnetStart + bonnetLength * 0.5f}, {b.x * 0.16f, 0.012f, bonnetLength * 0.9f}, c.trim);
      const float wingY = top + 0.38f;
      m.Taper({0, wingY, -nose + 0.2f}, {b.x * 0.98f, 0.42f}, {b.x * 0.98f, 0.3f}, 0.06f, -0.04f, c.trim);
      Pair(m, {b.x * 0.3f, top + 0.18f, -nose + 0.22f}, {0.06f, 0.36f, 0.12f}, c.trim);
      break;
    }
    case BodyStyle::Juggernaut: {  // a bull bar, side armour, exhaust stacks and roof lamps
      m.Box({0, lift + 0.55f, nose + 0.28f}, {b.x * 0.9f, 0.08f, 0.08f}, c.steel);
      m.Box({0, lift + 0.25f, nose + 0.28f}, {b.x * 0.9f, 0.08f, 0.08f}, c.steel);
      Pair(m, {b.x * 0.3f, lift + 0.4f, nose + 0.2f}, {0.08f, 0.5f, 0.3f}, c.steel);
      Pair(m, {b.x * 0.5f + 0.04f, lift + b.y * 0.55f, -b.z * 0.02f}, {0.06f, b.y * 0.45f, b.z * 0.3f}, c.trim);
      Pair(m, {b.x * 0.42f, top + 0.6f, cabinZ - cabinLength * 0.5f - 0.15f}, {0.12f, 1.2f, 0.12f}, c.steel);
      for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        m.Box({b.x * x, top + 0.14f + cabinHeight + 0.12f, cabinZ + shift + roof.y * 0.4f}, {0.14f, 0.12f, 0.1f},
              c.head);
      break;
    }
    case BodyStyle::Enemy: {  // a ram on the nose, broad warning stripes, a shining red light bar and lamps
      m.Taper({0, lift + 0.4f, nose + 0.35f}, {b.x * 1.05f, 0.15f}, {b.x * 0.9f, 0.5f}, 0.7f, -0.17f, c.steel);
      Pair(m, {b.x * 0.5f + 0.03f, lift + b.y * 0.62f, 0}, {0.05f, 0.26f, b.z * 0.9f}, c.trim);
      m.Box({0, top + 0.14f + cabinHeight + 0.075f, cabinZ + shift}, {roof.x * 0.5f, 0.012f, roof.y * 1.04f}, c.trim);
      m.Box({0, top + 0.107f, bonnetStart + bonnetLength * 0.5f}, {b.x * 0.3f, 0.012f, bonnetLength * 0.9f}, c.trim);
      if (!burnt) {
        m.Box({0, top + 0.14f + cabinHeight + 0.16f, cabinZ + shift}, {roof.x * 0.85f, 0.18f, 0.26f}, kBeacon);
        Pair(m, {b.x * 0.36f, lift + b.y * 0.68f, nose + 0.03f}, {b.x * 0.2f, 0.13f, 0.04f}, kEnemyHeadlight);
        // Shining tail lights as well: a hunted car is often seen from behind.
        Pair(m, {b.x * 0.38f, lift + b.y * 0.68f, -nose - 0.03f}, {b.x * 0.2f, 0.14f, 0.04f}, kBeacon);
      }
      break;
    }
  }
  return m.Build();
}

std::shared_ptr<const engine::MeshData> BuildWheel(float radius, float width, const Color& rim) {
  MeshBuilder m;
  m.CylinderX({0, 0, 0}, radius, width, 18, kDark);
  m.CylinderX({0, 0, 0}, radius * 0.7f, width * 0.6f + 0.04f, 16, {0.05f, 0.05f, 0.05f, 1});  // the tyre's wall
  m.CylinderX({0, 0, 0}, radius * 0.62f, width + 0.02f, 16, {rim.r * 0.45f, rim.g * 0.45f, rim.b * 0.45f, 1});
  m.CylinderX({0, 0, 0}, radius * 0.18f, width + 0.08f, 8, rim);
  // Five spokes on each face: they show the wheel turning.
  for (int i = 0; i < 5; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 5;
    const engine::Quaternion turn = glm::angleAxis(angle, Vector3{1, 0, 0});
    const Vector3 mid = turn * Vector3{0, radius * 0.4f, 0};
    m.TurnedBox(mid, {width + 0.06f, radius * 0.46f, radius * 0.14f}, turn, rim);
  }
  return m.Build();
}

}  // namespace

engine::GameObject* ModelPart(const char* name, engine::GameObject* parent, const Vector3& position,
                              std::shared_ptr<const engine::MeshData> mesh) {
  auto* object = engine::GameObject::Create(name, parent);
  object->transform.SetLocalPosition(position);
  object->AddComponent<engine::MeshRenderer>()->customMesh = std::move(mesh);
  return object;
}

}  // namespace game::prefabs
