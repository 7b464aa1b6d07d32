/*
 * Builds the aircraft and the places they fly to, each as a root object with its models as
 * children. The root holds the position, and for aircraft also the body and the behaviour. The
 * tags set here are what connects the pieces: PlaneCollisions and helcopterlanding decide by them
 * what a trigger means. Callers get the new object or its main component back and can fill in what
 * is left, such as the panels and camera of the plane.
 */
#include "game/prefabs/aircraft.hpp"

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/vehicles/aeroplane_controller.hpp"
#include "game/effects/transmove.hpp"
#include "game/opponents/helcopterlanding.hpp"
#include "game/opponents/plane_collisions.hpp"
#include "game/prefabs/aircraft_models.hpp"
#include "game/prefabs/sounds.hpp"
#include "game/prefabs/vehicle_models.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

// The object must carry a MeshRenderer; the pointer is used unchecked.
void Unshadowed(GameObject* object) { object->GetComponent<engine::MeshRenderer>()->castShadows = false; }

// The centre is raised by half the height so that the box stands on the object's origin: a height
// of 8 covers y from 0 to 8.
engine::BoxCollider* TriggerBox(GameObject& object, const Vector3& size) {
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  box->center = {0, size.y * 0.5f, 0};
  return box;
}

}  // namespace

PlaneCollisions* PlayerPlane(const Vector3& groundPoint, float yawDegrees) {
  const Color paint{0.92f, 0.92f, 0.95f, 1}, trim{0.85f, 0.25f, 0.15f, 1};
  auto* plane = GameObject::Create("Plane");
  plane->layer = kVehicleLayer;
  plane->transform.SetPosition(groundPoint + Vector3{0, 0.05f, 0});
  plane->transform.SetEulerAngles({0, yawDegrees, 0});
  // PlaneCollisions reads its speed from this body. Without one the speed stays 0, so nothing
  // would count as a crash and any pass over a runway as standing.
  plane->AddComponent<engine::Rigidbody>()->mass = 1000;
  // One collider: a runway's trigger hears the plane once a step, and leaves it once.
  auto* hull = plane->AddComponent<engine::BoxCollider>();
  // Covers y from 1.0 to 2.2 and z from -4 to 4 around the plane's origin.
  hull->center = {0, 1.6f, 0};
  hull->size = {1.4f, 1.2f, 8};

  ModelPart("Airframe", plane, {0, 0, 0}, PlaneMesh(paint, trim));
  Spin(*ModelPart("Propeller", plane, {0, 1.6f, 4.2f}, PropellerMesh()), 2, 1440);
  auto* controls = plane->AddComponent<engine::AeroplaneController>();
  controls->useInput = true;
  // PlaneCollisions looks for this source on its own object to play the explosion.
  plane->AddComponent<engine::AudioSource>();
  PropellerSound(*plane, 0.8f);
  return plane->AddComponent<PlaneCollisions>();
}

// The tag decides what the strip does to the plane: "Runway" fills the parking gauge,
// "FalseRunway" fails the level.
GameObject* Runway(const std::string& name, const std::string& tag, const Vector3& groundPoint, float yawDegrees,
                   float width, float length) {
  auto* runway = GameObject::Create(name);
  runway->tag = tag;
  runway->transform.SetPosition(groundPoint + Vector3{0, 0.03f, 0});
  runway->transform.SetEulerAngles({0, yawDegrees, 0});
  TriggerBox(*runway, {width, 8, length});
  auto* asphalt = Block("Asphalt", runway, {0, 0, 0}, {width, 1, length}, PrimitiveMesh::Plane, {0.2f, 0.2f, 0.22f, 1});
  Unshadowed(asphalt);
  asphalt->GetComponent<engine::MeshRenderer>()->mainTexture = "concrete";
  // The texture scale grows with the size, so the pattern is not stretched: 40 by 400 units gives
  // 5 by 50.
  asphalt->GetComponent<engine::MeshRenderer>()->mainTextureScale = {width / 8, length / 8};
  // Here z is a stripe's near end and z + 6 its centre, giving 12 units of paint and 12 of gap. A
  // length of 200 starts stripes at -90, -66 and so on up to 78, eight in all; a length of 20 or
  // less gets none.
  for (float z = -length * 0.5f + 10; z < length * 0.5f - 10; z += 24)
    Unshadowed(
        Block("Stripe", runway, {0, 0.01f, z + 6}, {0.8f, 1, 12}, PrimitiveMesh::Plane, {0.95f, 0.95f, 0.95f, 1}));
  for (float side : {-1.0f, 1.0f})
    Unshadowed(Block("Edge", runway, {side * (width * 0.5f - 0.6f), 0.01f, 0}, {0.5f, 1, length}, PrimitiveMesh::Plane,
                     {0.95f, 0.85f, 0.3f, 1}));
  return runway;
}

GameObject* BriefPoint(const std::string& name, const Vector3& groundPoint, float width, float height) {
  auto* point = GameObject::Create(name);
  point->tag = "briefpoint";
  point->transform.SetPosition(groundPoint);
  TriggerBox(*point, {width, height, width});
  // Centred half way up because the trigger box stands on the origin, so the two cover the same
  // heights.
  Unshadowed(Block("Marker", point, {0, height * 0.5f, 0}, {width, height, width}, PrimitiveMesh::Cylinder,
                   {1, 0.85f, 0.2f, 0.18f}));
  return point;
}

transmove* Helicopter(const std::string& name, const Vector3& position, const std::vector<Vector3>& waypoints,
                      float speed) {
  const Color paint{0.25f, 0.4f, 0.28f, 1};
  auto* heli = GameObject::Create(name);
  heli->transform.SetPosition(position);
  auto* body = heli->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the body neither falls nor is pushed; the transmove added below
  // has the moving to do.
  body->isKinematic = true;
  body->useGravity = false;
  ModelPart("Airframe", heli, {0, 0, 0}, HelicopterMesh(paint));
  Spin(*ModelPart("Rotor", heli, {0, 1.55f, 0.3f}, RotorMesh(11, false)), 1, 900);
  Spin(*ModelPart("TailRotor", heli, {0.3f, 1.0f, -5.7f}, RotorMesh(1.7f, true)), 0, 1800);
  // The cable hangs from y = -1.2 and ends 1.2 above the full hook drop: a drop of 10 would give a
  // length of 7.6 centred at -5. The drop must exceed 2.4 for a positive length.
  Block("Cable", heli, {0, -1.2f - (kHookDrop - 2.4f) * 0.5f, 0}, {0.08f, kHookDrop - 2.4f, 0.08f},
        PrimitiveMesh::Cylinder, {0.1f, 0.1f, 0.1f, 1});
  RotorSound(*heli, 0.9f);
  auto* trigger = GameObject::Create("HeliTrigger", heli);
  trigger->tag = "helicopter";
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {3, 2.6f, 8};

  auto* mover = heli->AddComponent<transmove>();
  mover->speed = speed;
  // Waypoints are created without a parent, so they stay put while the helicopter flies. Their
  // order matters: helcopterlanding sends a helicopter off to index 1, so one that is to land
  // needs at least two.
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    auto* waypoint = GameObject::Create(name + "Waypoint" + std::to_string(i));
    waypoint->transform.SetPosition(waypoints[i]);
    mover->Target.emplace_back(waypoint);
  }
  if (!waypoints.empty()) heli->transform.LookAt(waypoints[0]);
  return mover;
}

GameObject* LandingZone(const std::string& name, const Vector3& groundPoint, float width, float height) {
  auto* zone = GameObject::Create(name);
  zone->transform.SetPosition(groundPoint + Vector3{0, 0.03f, 0});
  TriggerBox(*zone, {width, height, width});
  Unshadowed(Block("Pad", zone, {0, 0, 0}, {width, 1, width}, PrimitiveMesh::Plane, {0.3f, 0.3f, 0.32f, 1}));
  Unshadowed(
      Block("H", zone, {0, 0.01f, 0}, {width * 0.12f, 1, width * 0.6f}, PrimitiveMesh::Plane, {1, 0.85f, 0.2f, 1}));
  // This handler sits on the same object as the trigger box and answers to the "helicopter" tag
  // that Helicopter puts on its child trigger.
  zone->AddComponent<helcopterlanding>();
  return zone;
}

}  // namespace game::prefabs
