/*
 * Builds level pieces as game objects out of primitive meshes, colliders and gameplay components.
 * Drawn parts go through Block; zones go through Zone, which adds a trigger and a translucent
 * marker, and their builders then hang scenery or a script on the result. Zone origins are lifted
 * by kZoneHeight, so child heights measured from the ground subtract it again. Tweens and the
 * clock's effects are left switched off here, for other code to start.
 */
#include "game/prefabs/world.hpp"
#include "game/prefabs/effects.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/tween_rotation.hpp"
#include "game/level/activtween.hpp"
#include "game/level/checkpoint.hpp"
#include "game/level/enterance.hpp"
#include "game/level/env.hpp"
#include "game/level/give.hpp"

namespace game::prefabs {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

Vector3 Lifted(const Vector3& groundPoint) { return groundPoint + Vector3{0, kZoneHeight, 0}; }

// Expects an object whose origin stands kZoneHeight above the ground. For a height of 4 the centre
// is 2 - 0.3 = 1.7, so the box runs from -0.3 to 3.7 locally, which is 0 to 4 above the ground.
engine::BoxCollider* Trigger(GameObject& object, const Vector3& size) {
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  // The volume stands on the ground although the zone's origin is lifted.
  box->center = {0, size.y * 0.5f - kZoneHeight, 0};
  return box;
}

}  // namespace

// With a parent, `position` is local to it; without one it is a world position. The size goes into
// the object's scale, which a child would inherit, so the builders here parent their parts to
// unscaled objects instead.
GameObject* Block(const std::string& name, GameObject* parent, const Vector3& position, const Vector3& scale,
                  PrimitiveMesh mesh, const Color& color, bool solid) {
  auto* object = GameObject::Create(name, parent);
  if (parent)
    object->transform.SetLocalPosition(position);
  else
    object->transform.SetPosition(position);
  object->transform.SetLocalScale(scale);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = mesh;
  renderer->color = color;
  if (solid) object->AddComponent<engine::BoxCollider>();
  return object;
}

// Block centres its mesh on the position, so half the height is added to stand the wedge on the
// ground: a ramp 3 high has its centre 1.5 up.
GameObject* Ramp(const std::string& name, const Vector3& groundPoint, const Vector3& size, const Color& color) {
  auto* ramp = Block(name, nullptr, groundPoint + Vector3{0, size.y * 0.5f, 0}, size, PrimitiveMesh::Ramp, color);
  // Unit points, because the object's scale already carries `size`; passing `size` here would
  // apply it twice.
  ramp->AddComponent<engine::MeshCollider>()->vertices = engine::MeshCollider::RampPoints({1, 1, 1});
  return ramp;
}

GameObject* Ground(float size, const Color& color) {
  auto* ground = GameObject::Create("Terrain");
  ground->tag = "Terrain";
  auto* renderer = ground->AddComponent<engine::MeshRenderer>();
  renderer->mesh = PrimitiveMesh::Plane;
  renderer->color = color;
  renderer->castShadows = false;
  renderer->mainTexture = "grass";
  // One repeat per 6 units, so a ground of 420 shows 70 repeats a side and the pattern keeps its
  // scale on a bigger one.
  renderer->mainTextureScale = {size / 6, size / 6};
  ground->transform.SetLocalScale({size, 1, size});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->size = {1, 2, 1};  // 2 units thick under the surface (the scale stretches only x and z)
  box->center = {0, -1, 0};
  box->friction = 1.0f;
  return ground;
}

GameObject* Sun(TimeOfDay time) {
  auto* sun = GameObject::Create("Sun");
  LightTheDay(*sun, time);
  return sun;
}

GameObject* EnvObject() {
  auto* env = GameObject::Create("Env");
  env->AddComponent<Env>();
  return env;
}

// The zone itself is never scaled here, so trigger, marker and later children share plain units.
// The marker repeats the trigger's size and centre; change one alone and the drawn volume no
// longer matches the one that detects.
GameObject* Zone(const std::string& name, const std::string& tag, const Vector3& groundPoint, const Vector3& size,
                 const Color& color) {
  auto* zone = GameObject::Create(name);
  zone->tag = tag;
  zone->transform.SetPosition(Lifted(groundPoint));
  Trigger(*zone, size);
  auto* marker = Block("Marker", zone, {0, size.y * 0.5f - kZoneHeight, 0}, size, PrimitiveMesh::Box, color);
  marker->GetComponent<engine::MeshRenderer>()->castShadows = false;
  return zone;
}

GameObject* Checkpoint(const std::string& name, const Vector3& groundPoint, float yawDegrees) {
  auto* zone = Zone(name, "Untagged", groundPoint, {12, 4, 2}, {0.2f, 0.9f, 0.3f, 0.3f});
  zone->transform.SetEulerAngles({0, yawDegrees, 0});
  zone->AddComponent<checkpoint>();
  // The zone is 12 wide, so posts centred at 6.5 and 0.6 wide begin at 6.2, just outside the
  // trigger. They get no collider.
  for (float side : {-6.5f, 6.5f})
    Block("Post", zone, {side, 2 - kZoneHeight, 0}, {0.6f, 4, 0.6f}, PrimitiveMesh::Cylinder, {0.1f, 0.7f, 0.2f, 1});
  return zone;
}

GameObject* CompleteZone(const std::string& name, const Vector3& groundPoint) {
  auto* zone = Zone(name, "CompleteTag", groundPoint, {14, 5, 14}, {0.2f, 0.5f, 1, 0.3f});
  Block("Flag", zone, {7.5f, 3 - kZoneHeight, 7.5f}, {0.3f, 6, 0.3f}, PrimitiveMesh::Cylinder, {0.9f, 0.9f, 0.9f, 1});
  return zone;
}

GameObject* HealthPickup(const std::string& name, const Vector3& groundPoint) {
  auto* pickup = Zone(name, "Health", groundPoint, {3, 3, 3}, {1, 0.2f, 0.25f, 0.25f});
  Block("Cross", pickup, {0, 0.5f, 0}, {1.6f, 0.5f, 0.5f}, PrimitiveMesh::Box, {1, 1, 1, 1});
  Block("Cross", pickup, {0, 0.5f, 0}, {0.5f, 1.6f, 0.5f}, PrimitiveMesh::Box, {1, 1, 1, 1});
  pickup->AddComponent<engine::AudioSource>()->clip = "pickup";
  return pickup;
}

// Built without Zone, so there is no marker; the drawn parts are not solid, and the barrel is met
// through its trigger.
GameObject* ExplosiveBarrel(const std::string& name, const Vector3& groundPoint) {
  auto* barrel = GameObject::Create(name);
  barrel->tag = "Explosive";
  barrel->transform.SetPosition(Lifted(groundPoint));
  Trigger(*barrel, {1.6f, 2, 1.6f});
  Block("Barrel", barrel, {0, 0.6f - kZoneHeight, 0}, {1.2f, 1.2f, 1.2f}, PrimitiveMesh::Cylinder,
        {0.85f, 0.15f, 0.1f, 1});
  Block("Stripe", barrel, {0, 0.7f - kZoneHeight, 0}, {1.25f, 0.2f, 1.25f}, PrimitiveMesh::Cylinder,
        {1, 0.85f, 0.1f, 1});
  return barrel;
}

Give* GiveZone(const std::string& name, const Vector3& groundPoint) {
  auto* zone = Zone(name, "Untagged", groundPoint, {12, 4, 4}, {1, 0.85f, 0.1f, 0.3f});
  Block("Coin", zone, {0, 2, 0}, {1.4f, 0.2f, 1.4f}, PrimitiveMesh::Cylinder, {1, 0.8f, 0.1f, 1});
  return zone->AddComponent<Give>();
}

GameObject* GateZone(const std::string& name, const Vector3& groundPoint) {
  auto* zone = Zone(name, "Untagged", groundPoint, {14, 5, 24}, {0.6f, 0.6f, 0.6f, 0.12f});
  auto* entrance = zone->AddComponent<Enterance>();
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    // The gate turns about its hinge post at the road's edge; the leaf reaches to the middle.
    auto* gate = GameObject::Create("enterancegate" + std::to_string(i), zone);
    // For the first gate `side` is -1: the pivot stands at x = -6 and the leaf's centre 3 further
    // in, so the leaf covers -6 to 0 and meets its twin. The tween sits on this pivot, since
    // turning the leaf itself would spin it about its middle.
    gate->transform.SetLocalPosition({side * 6, -kZoneHeight, 0});
    Block("Leaf", gate, {-side * 3, 1, 0}, {6, 2, 0.3f}, PrimitiveMesh::Box, {0.75f, 0.55f, 0.2f, 1}, true);
    Block("Hinge", zone, {side * 6, 1.5f - kZoneHeight, 0}, {0.5f, 3, 0.5f}, PrimitiveMesh::Cylinder,
          {0.3f, 0.3f, 0.3f, 1});
    auto* swing = gate->AddComponent<engine::TweenRotation>();
    swing->from = {0, 0, 0};
    swing->to = {0, side * 100, 0};
    swing->duration = 1.2f;
    swing->ignoreTimeScale = false;
    swing->SetEnabled(false);
    entrance->enterancegate.emplace_back(gate);
  }
  return zone;
}

GameObject* TweenZone(const std::string& name, const Vector3& groundPoint, const Vector3& platformFrom,
                      const Vector3& platformTo) {
  auto* zone = Zone(name, "Untagged", groundPoint, {12, 4, 4}, {0.7f, 0.3f, 0.9f, 0.25f});
  // No parent, so both end points are world positions, independent of the zone. Standing at
  // `platformFrom` already avoids a jump when the tween is enabled.
  auto* platform = Block("tp", nullptr, platformFrom, {10, 1.5f, 3}, PrimitiveMesh::Box, {0.55f, 0.3f, 0.75f, 1}, true);
  auto* slide = platform->AddComponent<engine::TweenPosition>();
  slide->from = platformFrom;
  slide->to = platformTo;
  slide->duration = 4;
  slide->ignoreTimeScale = false;
  slide->SetEnabled(false);
  zone->AddComponent<activtween>()->tp = slide;
  return zone;
}

GameObject* Prop(const std::string& name, const Vector3& groundPoint, const Color& color) {
  auto* prop = Block(name, nullptr, groundPoint + Vector3{0, 0.5f, 0}, {1, 1, 1}, PrimitiveMesh::Box, color, true);
  prop->tag = "Props";
  prop->AddComponent<engine::Rigidbody>()->mass = 15;
  return prop;
}

GameObject* Explosion(const Vector3& groundPoint) {
  auto* blast = GameObject::Create("explosion");
  blast->transform.SetPosition(groundPoint + Vector3{0, 2, 0});
  ExplosionEffect(*blast, 1.4f);
  auto* boom = blast->AddComponent<engine::AudioSource>();
  boom->clip = "explosion";
  boom->playOnAwake = true;
  // Left inactive so that the sound waits for whoever activates the object; TimerTick does the
  // same.
  blast->SetActive(false);
  return blast;
}

GameObject* TimerTick() {
  auto* tick = GameObject::Create("TimerTick");
  auto* sound = tick->AddComponent<engine::AudioSource>();
  sound->clip = "tick";
  sound->loop = true;
  sound->playOnAwake = true;
  tick->SetActive(false);
  return tick;
}

}  // namespace game::prefabs
