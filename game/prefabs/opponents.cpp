/*
 * Builds a level's hazards and its radar out of primitive blocks, triggers and script components.
 * Each builder assembles plain objects first, then adds the controlling script and gives it the
 * objects it works with: templates made with CreatePrefab for what gets copied (fires, spawned
 * things, blips), or children of the same object for what is switched or aimed. The builders for
 * trucks, bombs, spawners and radars return that script, so a caller can go on adjusting it.
 * Anything that harms by touch goes through one helper, which ties the "Explosive" tag to a
 * trigger box.
 */
#include "game/prefabs/opponents.hpp"
#include "game/prefabs/effects.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/effects/disable_me.hpp"
#include "game/effects/stick_to_player.hpp"
#include "game/opponents/attackontruck.hpp"
#include "game/opponents/bombexplosionscript.hpp"
#include "game/opponents/bullet.hpp"
#include "game/opponents/enemy_radar.hpp"
#include "game/opponents/flash.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_layers.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

void Flames(GameObject& parent, float size) { FlameEffect(parent, size); }

// A trigger tagged "Explosive" of `size` standing on its object's origin.
void ExplosiveVolume(GameObject& object, const Vector3& size) {
  object.tag = "Explosive";
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  // Raised by half its height, the box starts at the origin and reaches upwards: a size.y of 5
  // gives a centre at 2.5 and a span from 0 to 5. An object placed on the ground therefore needs
  // no offset of its own.
  box->center = {0, size.y * 0.5f, 0};
}

GameObject* Truck(const std::string& name, const Vector3& groundPoint, float yaw) {
  auto* truck = GameObject::Create(name);
  truck->transform.SetPosition(groundPoint);
  truck->transform.SetEulerAngles({0, yaw, 0});
  Block("Body", truck, {0, 1.3f, -0.8f}, {2.6f, 1.6f, 5.5f}, PrimitiveMesh::Box, {0.35f, 0.4f, 0.25f, 1}, true);
  Block("Cab", truck, {0, 1.6f, 2.9f}, {2.5f, 2.2f, 1.9f}, PrimitiveMesh::Box, {0.3f, 0.34f, 0.2f, 1}, true);
  for (int i = 0; i < 6; ++i) {
    // Even indices go to the left and odd ones to the right. The axle comes from i / 2, which must
    // stay an integer division before the cast: 0 and 1 give z = -2.6, 2 and 3 give -0.1, 4 and 5
    // give 2.4. Casting i first would stagger the two sides.
    const float side = i % 2 == 0 ? -1.35f : 1.35f;
    auto* wheel = Block("Wheel", truck, {side, 0.5f, -2.6f + 2.5f * static_cast<float>(i / 2)}, {0.45f, 1, 1},
                        PrimitiveMesh::Cylinder, {0.1f, 0.1f, 0.1f, 1});
    wheel->transform.SetLocalEulerAngles({0, 0, 90});
  }
  return truck;
}

// The radar's blips are for the HUD's radar (RadarScreen) alone: the driving camera never shows
// their layers.
void HideRadarLayers() {
  DefineRadarLayers();
  // Only these two bits are cleared, so the camera's other layers stay as they were and a second
  // radar can repeat the call without effect. Without a main camera the mask step is skipped, so
  // the camera has to exist before the first radar is built.
  if (auto* main = engine::Camera::main()) main->cullingMask &= ~((1u << kRadarLayer) | (1u << kInvisibleLayer));
}

}  // namespace

GameObject* BonFireTemplate() {
  auto* fire = GameObject::CreatePrefab("BonFire");
  // The trigger box alone carries the contact; the embers and flame are there to be seen. Each
  // call makes a new template, so every truck holds its own.
  ExplosiveVolume(*fire, {2.5f, 2, 2.5f});
  Block("Embers", fire, {0, 0.1f, 0}, {2.2f, 0.2f, 2.2f}, PrimitiveMesh::Cylinder, {0.25f, 0.1f, 0.05f, 1});
  Block("Flame", fire, {0, 0.8f, 0}, {1.4f, 1.6f, 1.4f}, PrimitiveMesh::Sphere, {1, 0.55f, 0.1f, 0.75f});
  Flames(*fire, 1.5f);
  return fire;
}

attackontruck* AttackTruck(const std::string& name, const Vector3& groundPoint, float yaw, float aimDown) {
  auto* truck = Truck(name, groundPoint, yaw);
  // The launcher sits above the cab roof, clear of the truck's own boxes along its aim.
  auto* launcher = GameObject::Create("Launcher", truck);
  // The cab's top is at 1.6 + 2.2 / 2 = 2.7, which leaves 0.7 below the launcher's origin. The
  // downward aim uses up that margin towards the front, so a taller cab or a steeper aim needs
  // this height checked again.
  launcher->transform.SetLocalPosition({0, 3.4f, -1});
  launcher->transform.SetLocalEulerAngles({aimDown, 0, 0});
  Block("Tube", launcher, {0, 0, 1.2f}, {0.5f, 0.5f, 2.6f}, PrimitiveMesh::Box, {0.2f, 0.22f, 0.15f, 1});
  auto* attack = truck->AddComponent<attackontruck>();
  // The script gets the launcher and not the truck, because the downward tilt is in the launcher's
  // transform alone.
  attack->BigRigGameobject = launcher;
  attack->BonFire = BonFireTemplate();
  return attack;
}

bombexplosionscript* TimedBomb(const std::string& name, const Vector3& groundPoint, float delay) {
  auto* site = GameObject::Create(name);
  site->transform.SetPosition(groundPoint);
  auto* bomb = Block("Bomb", site, {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, PrimitiveMesh::Sphere, {0.1f, 0.1f, 0.12f, 1});
  // The fuse is a child of the bomb, so it leaves the scene together with it.
  Block("Fuse", bomb, {0, 0.6f, 0}, {0.15f, 0.4f, 0.15f}, PrimitiveMesh::Cylinder, {1, 0.8f, 0.2f, 1});
  auto* blast = GameObject::Create("Blast", site);
  ExplosiveVolume(*blast, {7, 5, 7});
  auto* burst = GameObject::Create("Burst", blast);
  burst->transform.SetLocalPosition({0, 1.5f, 0});
  ExplosionEffect(*burst, 1.2f);
  Flames(*blast, 4);
  auto* boom = blast->AddComponent<engine::AudioSource>();
  boom->clip = "explosion";
  boom->playOnAwake = true;
  blast->AddComponent<DisableMe>()->time = 3;
  // Switched off only once it is complete, the blast waits with its trigger, flames, sound and 3 s
  // timer until it is activated. The script goes on the site instead, which stays active and can
  // count down the delay.
  blast->SetActive(false);
  auto* script = site->AddComponent<bombexplosionscript>();
  script->Target = bomb;
  script->ExpParticle = blast;
  script->TimeToInstantiateParticle = delay;
  return script;
}

flash* Spawner(const std::string& name, const Vector3& position, SpawnKind kind) {
  auto* spawner = GameObject::Create(name);
  spawner->transform.SetPosition(position);
  Block("Lamp", spawner, {0, 0, 0}, {0.6f, 0.6f, 0.6f}, PrimitiveMesh::Sphere, {1, 0.2f, 0.9f, 1});
  // The post is as long as the spawner is high and centred halfway down: at y = 4 it spans 4 to 0.
  // This takes the ground to be at world height 0; over raised ground the post would run into it.
  if (position.y > 1)  // a post down to the ground
    Block("Post", spawner, {0, -position.y * 0.5f, 0}, {0.3f, position.y, 0.3f}, PrimitiveMesh::Cylinder,
          {0.4f, 0.4f, 0.45f, 1});
  GameObject* copy = nullptr;
  // The three kinds differ in how they meet a vehicle: the crate is a solid body of mass 15 that
  // can be pushed, while the barrel and the bullet are triggers and block nothing. A new kind
  // needs its own case here, or the spawner is left with a null SpawnObject.
  switch (kind) {
    case SpawnKind::Crate:
      copy = GameObject::CreatePrefab("SpawnedCrate");
      copy->tag = "Props";
      copy->AddComponent<engine::MeshRenderer>()->color = {0.7f, 0.5f, 0.25f, 1};
      copy->AddComponent<engine::BoxCollider>();
      copy->AddComponent<engine::Rigidbody>()->mass = 15;
      break;
    case SpawnKind::Barrel:
      copy = GameObject::CreatePrefab("SpawnedBarrel");
      ExplosiveVolume(*copy, {1.6f, 2, 1.6f});
      Block("Barrel", copy, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, PrimitiveMesh::Cylinder, {0.85f, 0.15f, 0.1f, 1});
      break;
    case SpawnKind::Bullet: {
      copy = GameObject::CreatePrefab("SpawnedBullet");
      copy->tag = "Bullet";
      copy->AddComponent<Bullet>();
      auto* renderer = copy->AddComponent<engine::MeshRenderer>();
      renderer->mesh = PrimitiveMesh::Sphere;
      renderer->color = {1, 0.9f, 0.3f, 1};
      copy->transform.SetLocalScale({0.3f, 0.3f, 0.3f});
      copy->AddComponent<engine::SphereCollider>()->isTrigger = true;
      break;
    }
  }
  auto* spawn = spawner->AddComponent<flash>();
  spawn->SpawnObject = copy;
  return spawn;
}

RadarBlips* RadarOnPlayer(const std::string& name, bool enemyRadar, float reach, const Color& blipColor) {
  // Comes first, so that the layers are defined before a blip is put on one of them.
  HideRadarLayers();
  auto* centre = GameObject::Create(name);
  centre->AddComponent<StickToPlayer>()->offset = {0, 0, 0};
  // Both branches are cast to the shared base, which gives the conditional a single type and lets
  // the rest of the setup serve either radar.
  RadarBlips* radar = enemyRadar ? static_cast<RadarBlips*>(centre->AddComponent<EnemyRadar>())
                                 : static_cast<RadarBlips*>(centre->AddComponent<Radar>());
  radar->switchDistance = reach;
  // A blip: a disc flat across its z axis (the copies stand turned -90 degrees about x, lying flat).
  auto* blip = GameObject::CreatePrefab(name + "Blip");
  // The disc grows with the reach, so a blip keeps the same share of the radar's range: a reach of
  // 100 gives a disc 13 across.
  blip->transform.SetLocalScale({reach * 0.13f, reach * 0.13f, 0.1f});
  auto* renderer = blip->AddComponent<engine::MeshRenderer>();
  renderer->mesh = PrimitiveMesh::Sphere;
  renderer->color = blipColor;
  renderer->castShadows = false;
  blip->layer = kInvisibleLayer;
  radar->radarPrefab = blip;
  radar->helpTransform = GameObject::Create(name + "Help", centre);
  return radar;
}

}  // namespace game::prefabs
