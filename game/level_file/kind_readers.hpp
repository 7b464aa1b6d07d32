#pragma once
// The readers behind the kinds table, one per kind: each reads its keys from the entry (the
// entry's "kind" and "name" are read by the table) and returns the builder of the object.
#include <functional>
#include <string>

#include "game/level_file/checked_json.hpp"
#include "game/level_file/read_context.hpp"

namespace game::level_file {

class LevelContext;
using Builder = std::function<void(LevelContext&)>;
using KindReader = Builder (*)(CheckedObject& entry, const std::string& name, ReadContext& names);

// Game objects (kind_objects.cpp).
Builder ReadCheckpoint(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadCompleteZone(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadGiveZone(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadHealthPickup(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadExplosiveBarrel(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadGateZone(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadTweenZone(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadProp(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadEnemy(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadBeacon(CheckedObject& entry, const std::string& name, ReadContext& names);

// Hazards and radars (kind_opponents.cpp).
Builder ReadAttackTruck(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadTimedBomb(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadSpawner(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadRadar(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadEnemyRadar(CheckedObject& entry, const std::string& name, ReadContext& names);

// Scenery (kind_scenery.cpp).
Builder ReadBlock(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadRamp(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadTree(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadHouse(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadCone(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadRoadside(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadChevrons(CheckedObject& entry, const std::string& name, ReadContext& names);

// Scenery that moves (kind_motion.cpp).
Builder ReadSurface(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadSign(CheckedObject& entry, const std::string& name, ReadContext& names);

// Aircraft (kind_aircraft.cpp): runways, the briefing point, helicopters and their landing zones,
// and the player's plane of a landing mission (the file's "plane" key).
Builder ReadRunway(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadFalseRunway(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadBriefPoint(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadHelicopter(CheckedObject& entry, const std::string& name, ReadContext& names);
Builder ReadLandingZone(CheckedObject& entry, const std::string& name, ReadContext& names);
struct PlanePlan;
PlanePlan ReadPlane(CheckedObject* plane, ReadContext& names);  // nullptr: the key is missing
void BuildPlane(const PlanePlan& plane, const engine::Vector3& start, float yawDegrees, LevelContext& level);

}  // namespace game::level_file
