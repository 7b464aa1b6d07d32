#include "game/prefabs/vehicles.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/media/animator.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/camera_brain.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/mesh_deformation.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "engine/vehicles/virtual_camera.hpp"
#include "game/level/car_rotate.hpp"
#include "game/level/crash_feel.hpp"
#include "game/level/damage_look.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/ride_view.hpp"
#include "game/level/stuck_timer.hpp"
#include "game/opponents/enemy_pursuit.hpp"
#include "game/prefabs/effects.hpp"
#include "game/prefabs/sounds.hpp"
#include "game/prefabs/vehicle_models.hpp"
#include "game/prefabs/world.hpp"

namespace game::prefabs {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

struct Model {
  const char* kind;
  VehicleLook look;
  float cabinLength;
  float mass;
  float acceleration;
  float maxSpeed;
  BodyStyle style;
  Color rim;
  // Handling: the tyres' grip and how briskly the player's steering turns it at speed.
  float frontGrip, rearGrip, yawRate;
};

// The garage, in its order and with its looks: ROVER, HAULER, INTERCEPTOR, JUGGERNAUT.
constexpr std::array<Model, kGarageVehicles> kGarage{{
    {"Rover",
     {{0.2f, 0.7f, 0.35f, 1}, {0.15f, 0.2f, 0.25f, 1}, {1.8f, 0.6f, 3.8f}},
     1.6f,
     1300,
     6.5f,
     120,
     BodyStyle::Rover,
     {0.75f, 0.76f, 0.78f, 1},
     1.8f,
     2.1f,
     30},
    {"Hauler",
     {{0.95f, 0.55f, 0.1f, 1}, {0.9f, 0.9f, 0.85f, 1}, {2.0f, 0.8f, 4.6f}},
     1.7f,
     2000,
     7.5f,
     130,
     BodyStyle::Hauler,
     {0.85f, 0.85f, 0.8f, 1},
     2.0f,
     2.3f,
     26},
    {"Interceptor",
     {{0.15f, 0.35f, 0.9f, 1}, {0.95f, 0.95f, 0.97f, 1}, {1.9f, 0.5f, 4.2f}},
     1.8f,
     1400,
     9.0f,
     180,
     BodyStyle::Interceptor,
     {0.9f, 0.75f, 0.25f, 1},
     2.3f,
     2.5f,
     28},
    {"Juggernaut",
     {{0.8f, 0.12f, 0.12f, 1}, {0.25f, 0.25f, 0.28f, 1}, {2.3f, 0.9f, 4.8f}},
     2.0f,
     2600,
     9.5f,
     160,
     BodyStyle::Juggernaut,
     {0.35f, 0.35f, 0.38f, 1},
     2.1f,
     2.4f,
     25},
}};

constexpr float kBodyLift = 0.45f;  // the chassis' bottom above the vehicle's origin

// The chassis collider on its own child, so that hiding the body visuals keeps the vehicle solid.
GameObject* Chassis(GameObject& root, const Vector3& size, const std::string& name) {
  auto* chassis = GameObject::Create(name, &root);
  chassis->layer = kVehicleLayer;
  chassis->transform.SetLocalPosition({0, kBodyLift + size.y * 0.5f, 0});
  return chassis;
}

void Wheels(GameObject& root, engine::VehicleController& controller, const Vector3& body, const Color& rim) {
  auto* wheels = GameObject::Create("Wheel", &root);
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const auto mesh = WheelMesh(controller.wheelRadius, 0.35f, rim);
  for (int i = 0; i < 4; ++i) {
    auto* wheel = GameObject::Create(names[i], wheels);
    ModelPart("Tyre", wheel, {0, 0, 0}, mesh);
    controller.wheelModels[static_cast<std::size_t>(i)] = wheel;
  }
  controller.trackWidth = body.x - 0.1f;
  controller.wheelBase = body.z * 0.62f;
}

// Intact and wrecked looks, smoke, the revival sparkle: the visuals HealthScript switches.
void Looks(GameObject& root, HealthScript& health, const BodyShape& shape) {
  const Vector3 body = shape.body;
  const float top = kBodyLift + body.y;
  auto* intact = GameObject::Create("NotDestroyedObjects", &root);
  ModelPart("Hull", intact, {0, 0, 0}, BodyMesh(shape, false));
  health.NotDestroyedObjects = intact;

  // The wreck sits lower, on its rims, charred.
  auto* wreck = GameObject::Create("destroyedObjects", &root);
  ModelPart("Burnt", wreck, {0, -0.12f, 0}, BodyMesh(shape, true));
  wreck->SetActive(false);
  health.destroyedObjects = wreck;

  auto* smoke = GameObject::Create("SmokeParticle", &root);
  smoke->transform.SetLocalPosition({0, top + 0.5f, body.z * 0.35f});
  auto* puffs = smoke->AddComponent<engine::ParticleSystem>();
  puffs->startColor = {0.45f, 0.45f, 0.45f, 0.7f};
  puffs->colorOverLifetime = true;
  puffs->endColor = {0.12f, 0.12f, 0.12f, 0.5f};
  puffs->startSize = 0.6f;
  puffs->endSize = 2.8f;
  puffs->startSpeed = 1.2f;
  puffs->startLifetime = 2.5f;
  puffs->gravityModifier = -0.12f;  // it rises
  puffs->emissionRate = 25;
  smoke->SetActive(false);
  health.SmokeParticle = smoke;

  auto* revival = GameObject::Create("PartilcesRevival", &root);
  auto* sparkle = revival->AddComponent<engine::ParticleSystem>();
  sparkle->loop = false;
  sparkle->duration = 1.5f;
  sparkle->playOnAwake = false;
  sparkle->startColor = {0.4f, 1, 0.5f, 1};
  revival->SetActive(false);
  health.PartilcesRevival = revival;
}

}  // namespace

const VehicleLook& GarageLook(int index) { return kGarage[static_cast<std::size_t>(index)].look; }
const char* GarageKind(int index) { return kGarage[static_cast<std::size_t>(index)].kind; }

void GarageVehicleModel(int index, GameObject* parent) {
  const Model& m = kGarage[static_cast<std::size_t>(index)];
  const Vector3 b = m.look.body;
  constexpr float radius = 0.36f;
  ModelPart("Body", parent, {0, 0, 0},
            BodyMesh({m.style, b, m.cabinLength, m.look.paint, m.look.cabin, kBodyLift}, false));
  const auto wheel = WheelMesh(radius, 0.35f, m.rim);
  for (int w = 0; w < 4; ++w) {
    const float x = (w % 2 == 0 ? -0.5f : 0.5f) * (b.x - 0.1f);
    const float z = (w < 2 ? 0.31f : -0.31f) * b.z;
    ModelPart(("Wheel" + std::to_string(w)).c_str(), parent, {x, radius, z}, wheel);
  }
}

void SetUpVehicleLayers() {
  engine::LayerMask::Define(kVehicleLayer, "Vehicle");
  engine::LayerMask::Define(HealthScript::kDestroyedLayer, "DestroyedEnemy");
  engine::Physics::IgnoreLayerCollision(kVehicleLayer, HealthScript::kDestroyedLayer, true);
}

GameObject* GarageVehicle(int index, const Vector3& groundPoint, float yawDegrees, engine::Image* healthBar) {
  const Model& m = kGarage[static_cast<std::size_t>(index)];
  auto* car = GameObject::Create("Vehicles" + std::to_string(index));
  car->layer = kVehicleLayer;
  car->transform.SetPosition(groundPoint + Vector3{0, kZoneHeight, 0});
  car->transform.SetEulerAngles({0, yawDegrees, 0});
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->mass = m.mass;
  body->centerOfMass = {0, 0.35f, 0};

  auto* chassis = Chassis(*car, m.look.body, "Chassis");
  auto* hull = chassis->AddComponent<engine::MeshCollider>();
  hull->vertices = engine::MeshCollider::BoxPoints(m.look.body + Vector3{0, 0.7f, 0});
  hull->center = {0, 0.35f, 0};

  auto* controller = car->AddComponent<engine::VehicleController>();
  controller->useInput = true;
  controller->autoReset = true;
  controller->acceleration = m.acceleration;
  controller->maxSpeed = m.maxSpeed;
  controller->maxReverseSpeed = 40;
  // Arcade tyres: a held turn at speed stays on them; the rear holds a little more than the
  // front, so the car runs wide rather than spinning, and the handbrake lets the rear go.
  controller->frontGrip = m.frontGrip;
  controller->rearGrip = m.rearGrip;
  controller->handbrakeGrip = 0.3f;
  controller->playerYawRate = m.yawRate;
  controller->crashClips = {"crash1", "crash2"};
  auto* crash = car->AddComponent<engine::AudioSource>();
  controller->crashSound = crash;
  Wheels(*car, *controller, m.look.body, m.rim);
  EngineSounds(*car, 0.7f, true);

  auto* health = car->AddComponent<HealthScript>();
  health->startingHealth = 100;
  health->fuelbar = healthBar;
  Looks(*car, *health, {m.style, m.look.body, m.cabinLength, m.look.paint, m.look.cabin, kBodyLift});
  health->Wheel = controller->wheelModels[0]->transform.parent()->gameObject();

  auto* mirror = GameObject::Create("BackCameraObject", car);
  mirror->transform.SetLocalPosition({0, 2.2f, -1});
  mirror->transform.SetLocalEulerAngles({10, 180, 0});
  auto* lens = mirror->AddComponent<engine::Camera>();
  lens->depth = 2;
  lens->rect = {0.36f, 0.69f, 0.28f, 0.15f};  // under the clock and the drift score, not behind them
  mirror->SetActive(false);
  health->BackCameraObject = mirror;

  car->AddComponent<CarRotate>();
  car->AddComponent<StuckTimer>();  // the reset control asks it whether the car is stuck
  // A crash shows, shakes the camera and, hard enough times, leaves the body scorched.
  controller->crashParticles = CrashSparks(*car);
  car->AddComponent<CrashFeel>();
  car->AddComponent<DamageLook>();
  car->SetActive(false);  // the level manager switches on the garage's choice
  return car;
}

HealthScript* EnemyVehicle(const std::string& name, const Vector3& groundPoint, float yawDegrees,
                           const std::vector<Vector3>& route) {
  const Vector3 size{2.1f, 1.0f, 4.6f};
  auto* car = GameObject::Create(name);
  car->tag = "Enemy";
  car->layer = kVehicleLayer;
  car->transform.SetPosition(groundPoint + Vector3{0, kZoneHeight, 0});
  car->transform.SetEulerAngles({0, yawDegrees, 0});
  car->AddComponent<engine::Rigidbody>()->mass = 1800;

  // The chassis stays with the wreck (on layer 19 it lets live vehicles pass); the hit box
  // "Collider" goes when the enemy is destroyed.
  auto* chassis = car->AddComponent<engine::BoxCollider>();
  chassis->size = size;
  chassis->center = {0, kBodyLift + size.y * 0.5f, 0};
  auto* hitBox = Chassis(*car, size, "Collider");
  hitBox->tag = "Enemy";
  hitBox->AddComponent<engine::BoxCollider>()->size = size + Vector3{0.1f, 0.5f, 0.1f};

  auto* controller = car->AddComponent<engine::VehicleController>();
  controller->maxSpeed = 60;
  Wheels(*car, *controller, size, {0.3f, 0.3f, 0.3f, 1});
  EngineSounds(*car, 0.45f, true);
  car->AddComponent<engine::MeshDeformation>();
  // The pursuit rules come before the driver, so that each step drives at this step's goal.
  car->AddComponent<EnemyPursuit>();
  auto* ai = car->AddComponent<engine::AiDriver>();
  ai->waypoints = route;
  ai->loop = true;
  ai->cruiseSpeed = 35;

  auto* health = car->AddComponent<HealthScript>();
  health->startingHealth = 100;
  health->ActionAfterHit = EnemyAi::Attack;
  // Light grey with orange warning stripes: the dark grey of before was lost on a dusk ground.
  Looks(*car, *health, {BodyStyle::Enemy, size, 1.8f, {0.74f, 0.75f, 0.78f, 1}, {1, 0.42f, 0.06f, 1}, kBodyLift});
  health->Wheel = controller->wheelModels[0]->transform.parent()->gameObject();

  auto* bar = GameObject::Create("HealthBar", car);
  bar->transform.SetLocalPosition({0, 3.2f, 0});
  // It shines (a colour above 1) as the light bar does: a mark over the enemy in any light.
  Block("HealthBarFill", bar, {0, 0, 0}, {0.3f, 0.3f, 3}, PrimitiveMesh::Box, {3.5f, 0.5f, 0.35f, 1});
  health->HealthBar = bar;
  controller->crashParticles = CrashSparks(*car);
  car->AddComponent<DamageLook>();
  return health;
}

void LevelCameras(GameManagerScript& gm, const Vector3& introPosition, const Vector3& introLookAt) {
  auto* main = GameObject::Create("MainCamera");
  main->tag = "MainCamera";
  main->AddComponent<engine::Camera>()->farClipPlane = 600;
  main->AddComponent<engine::AudioListener>();
  Music(*main, kLevelMusic);
  // The rig drives the camera; while a virtual camera is live (the completion view) the brain,
  // added after it, has the last word.
  gm.rccamera = main->AddComponent<engine::CameraRig>();
  auto* ride = main->AddComponent<RideView>();  // a vehicle carried by a helicopter is watched from below it
  ride->rig = gm.rccamera;
  ride->gm = &gm;
  main->AddComponent<engine::CameraBrain>();

  auto* driving = GameObject::Create("CarVirtualCamera");
  gm.CarVirtualCamera = driving->AddComponent<engine::VirtualCamera>();
  driving->SetActive(false);  // a spare driving view; the rig is the level's driving camera

  auto* finish = GameObject::Create("CompleteVirtualCamera");
  auto* finishView = finish->AddComponent<engine::VirtualCamera>();
  finishView->priority = 20;
  // It rides along beside the car's nose (the manager gives it the car to follow), so that a car
  // still rolling through the finish is not left behind.
  finishView->followOffset = {5, 3, 7};
  finishView->positionDamping = 0.6f;
  gm.CompleteVirtualCamera = finishView;
  finish->SetActive(false);

  auto* intro = GameObject::Create("ShowCam");
  intro->transform.SetPosition(introPosition);
  intro->transform.LookAt(introLookAt);
  auto* lens = intro->AddComponent<engine::Camera>();
  lens->depth = 5;
  lens->farClipPlane = 800;
  intro->SetActive(false);
  gm.ShowCam = intro;

  // The manager's "Complete" state brings in the completion view from where the camera stands.
  if (auto* animator = gm.GetComponent<engine::Animator>()) {
    engine::Handle<GameObject> finishObject(finish);
    engine::Handle<GameObject> camera(main);
    animator->AddEvent("Complete", 0, [finishObject, camera] {
      if (!finishObject || !camera) return;
      finishObject->transform.SetPosition(camera->transform.position() + Vector3{0, 4, 0});
      finishObject->SetActive(true);
    });
  }
}

}  // namespace game::prefabs
