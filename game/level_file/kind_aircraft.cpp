// The objects of the flown and the helicopter levels, and the player's plane of a landing mission.
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/follow_camera.hpp"
#include "game/effects/stick_to_player.hpp"
#include "game/effects/transmove.hpp"
#include "game/level/ui_controller.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_context.hpp"
#include "game/level_file/level_plan.hpp"
#include "game/opponents/plane_collisions.hpp"
#include "game/prefabs/aircraft.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/prefabs/world.hpp"

namespace game::level_file {

using engine::GameObject;
using engine::Vector3;

namespace {

// Serves both runway readers, which differ only in the tag. The entry is read and checked at once,
// while the returned builder runs later on copies of the values, so it does not need the entry any
// more.
Builder RunwayOf(CheckedObject& entry, const std::string& name, const char* tag) {
  const auto at = entry.RequiredGroundPoint("at");
  const float yaw = entry.Number("yaw", 0, -360, 360);
  const float width = entry.Number("width", 30, 5, 200);
  const float length = entry.Number("length", 220, 20, 2000);
  // Copied into a string so that the builder owns the text instead of holding the caller's
  // pointer.
  const std::string tagName = tag;
  return [=](LevelContext& level) {
    level.Name(name, prefabs::Runway(name, tagName, level.OnGround(at), yaw, width, length));
  };
}

// The vehicles of the garage hang under the helicopter, carried (kinematic) until it drops them.
void Carry(GameObject& helicopter, LevelContext& level) {
  for (const auto& car : level.level.gm->Vehicles) {
    if (!car) continue;
    car->transform.SetParent(&helicopter.transform, false);
    // Each vehicle gets the same place, kHookDrop below the helicopter's origin, and no turn of
    // its own.
    car->transform.SetLocalPosition({0, -prefabs::kHookDrop, 0});
    car->transform.SetLocalRotation(engine::QuaternionIdentity());
    // Gravity and forces do not move a kinematic body, so the car stays with its parent; it cannot
    // fall until the flag is cleared.
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  }
}

}  // namespace

Builder ReadRunway(CheckedObject& entry, const std::string& name, ReadContext&) {
  return RunwayOf(entry, name, "Runway");
}

Builder ReadFalseRunway(CheckedObject& entry, const std::string& name, ReadContext&) {
  return RunwayOf(entry, name, "FalseRunway");
}

Builder ReadBriefPoint(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float width = entry.Number("width", 80, 5, 1000);
  const float height = entry.Number("height", 150, 5, 2000);
  // The height of the ground is asked for inside the builder because only there is a LevelContext
  // at hand.
  return [=](LevelContext& level) { level.Name(name, prefabs::BriefPoint(name, level.OnGround(at), width, height)); };
}

Builder ReadHelicopter(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float height = entry.Number("height", 25, 2, 500);
  // The minimum of 2 also makes the route compulsory: GroundPoints throws when the key is missing.
  const auto route = entry.GroundPoints("route", 2, 100);
  const float speed = entry.Number("speed", 15, 0.1f, 200);
  return [=](LevelContext& level) {
    // A point without its own height flies `height` above the ground there.
    auto inAir = [&](const CheckedObject::GroundPoint& p) {
      // With height 25, a point [10, 40] over ground at 3 m ends up at y = 28, while [10, 50, 40]
      // gets nothing added.
      return p.y ? level.OnGround(p) : level.OnGround(p) + Vector3{0, height, 0};
    };
    std::vector<Vector3> waypoints;
    for (const auto& point : route) waypoints.push_back(inAir(point));
    transmove* mover = prefabs::Helicopter(name, inAir(at), waypoints, speed);
    level.Name(name, &mover->gameObject());
    // The cars are taken from the game manager's list as it stands when the builder runs, so it
    // must be filled by then.
    if (level.mission == "drop") Carry(mover->gameObject(), level);
  };
}

Builder ReadLandingZone(CheckedObject& entry, const std::string& name, ReadContext&) {
  const auto at = entry.RequiredGroundPoint("at");
  const float width = entry.Number("width", 16, 4, 200);
  const float height = entry.Number("height", 40, 2, 500);
  return [=](LevelContext& level) { level.Name(name, prefabs::LandingZone(name, level.OnGround(at), width, height)); };
}

// A null plane leaves the default briefing and empty marker names. Names that are given go to
// Refer with their path, and BuildPlane looks the objects up later.
PlanePlan ReadPlane(CheckedObject* plane, ReadContext& names) {
  PlanePlan out;
  out.briefing = "The runway ahead is a decoy!\nThe real one is on your radar now.";
  if (!plane) return out;
  // Pairs each key with the field it fills. Has comes first because RequiredName throws on a
  // missing key, and both markers may be left out.
  for (auto [key, field] : {std::pair{"FalseRadarpoint", &out.falseMarker}, {"RunwayRadarObject", &out.runwayMarker}}) {
    if (!plane->Has(key)) continue;
    *field = plane->RequiredName(key);
    names.Refer(plane->PathOf(key), *field);
  }
  if (plane->Has("briefing")) out.briefing = plane->RequiredString("briefing");
  // Has to follow the reads above, as a key not yet asked for would count as unknown.
  plane->Finish();
  return out;
}

// The marker objects must already be built and named, since they are looked up by name here. All
// kGarageVehicles slots of the vehicle list end up holding the one plane, so code that walks the
// list meets the same object again and again.
void BuildPlane(const PlanePlan& plan, const Vector3& start, float yawDegrees, LevelContext& level) {
  GameManagerScript& gm = *level.level.gm;
  PlaneCollisions* rules = prefabs::PlayerPlane(start, yawDegrees);
  GameObject* plane = &rules->gameObject();
  // Whichever vehicle the garage chose, the plane flies.
  gm.Vehicles.assign(prefabs::kGarageVehicles, engine::Handle<GameObject>(plane));

  const prefabs::LevelUi& ui = level.level.ui;
  rules->parkingSplash = ui.parkingGauge;
  rules->LFailWrong = ui.wrongRunway;
  rules->MidBriefPanel = ui.ui->MideBriefPanel;
  if (ui.ui->MideBriefPanel)
    for (auto* text : ui.ui->MideBriefPanel->GetComponentsInChildren<engine::Text>(true))
      if (text->gameObject().name == "MideBriefText") text->text = plan.briefing;
  // The orders' last line says where to go now; it stays on the HUD once the panel is closed.
  if (ui.canvas)
    for (auto* text : ui.canvas->GetComponentsInChildren<engine::Text>(true))
      if (text->gameObject().name == "ObjectiveLine") rules->objectiveLine = text;
  // Takes the text after the last line break. Without a break, rfind returns npos, adding 1 wraps
  // it to 0 and the whole briefing is used; a briefing that ends in a break gives an empty
  // objective.
  rules->ordersObjective = plan.briefing.substr(plan.briefing.rfind('\n') + 1);
  // An empty name means the file gave no marker, and the field is then left as it is.
  if (!plan.falseMarker.empty()) rules->FalseRadarpoint = level.Named(plan.falseMarker);
  if (!plan.runwayMarker.empty()) rules->RunwayRadarObject = level.Named(plan.runwayMarker);

  auto* blast = prefabs::Explosion(start);
  blast->name = "PlaneExplosion";
  blast->AddComponent<StickToPlayer>();
  rules->explosionParticle = blast;

  // The main camera follows the plane with a plain follow rig instead of the car's chase rig.
  if (gm.rccamera) {
    GameObject& camera = gm.rccamera->gameObject();
    // Both rigs sit on the same camera object, so with the chase rig left on the two would compete
    // for its position.
    gm.rccamera->SetEnabled(false);
    auto* follow = camera.AddComponent<engine::FollowCamera>();
    follow->offset = {0, 5, -18};
    follow->lookOffset = {0, 2, 0};
    follow->lookAhead = 25;  // the plane low in the picture, the horizon and the ground ahead above it
    follow->moveSpeed = 4;
    follow->turnSpeed = 4;
    follow->SetTarget(plane);
    // Places the camera behind the plane at once, so it does not have to travel there from its old
    // position. The offset is turned with the plane, which keeps it behind the tail at whatever
    // yaw the plane starts.
    camera.transform.SetPosition(start + plane->transform.rotation() * follow->offset);
    rules->MCamera = &camera;
  }
}

}  // namespace game::level_file
