/*
 * Turns one JSON entry into a PlannedObject: the entry's kind picks a row of a constant table, and
 * that row's reader consumes the remaining keys and returns the builder. Lookup and error messages
 * draw on the same table, so the list of kinds in a message matches what is accepted. Nothing is
 * built here; the builder is kept for BuildLevel to call.
 */
#include "game/level_file/level_kinds.hpp"

#include <array>

#include "game/level_file/kind_readers.hpp"

namespace game::level_file {

namespace {

// One row of the table; `scenery` says which of the two lists the kind may stand in.
struct Kind {
  const char* name;
  bool scenery;
  KindReader read;
};

constexpr std::array kKinds{
    Kind{"checkpoint", false, ReadCheckpoint},
    Kind{"completeZone", false, ReadCompleteZone},
    Kind{"giveZone", false, ReadGiveZone},
    Kind{"healthPickup", false, ReadHealthPickup},
    Kind{"explosiveBarrel", false, ReadExplosiveBarrel},
    Kind{"gateZone", false, ReadGateZone},
    Kind{"tweenZone", false, ReadTweenZone},
    Kind{"prop", false, ReadProp},
    Kind{"enemy", false, ReadEnemy},
    Kind{"beacon", false, ReadBeacon},
    Kind{"attackTruck", false, ReadAttackTruck},
    Kind{"timedBomb", false, ReadTimedBomb},
    Kind{"spawner", false, ReadSpawner},
    Kind{"radar", false, ReadRadar},
    Kind{"enemyRadar", false, ReadEnemyRadar},
    Kind{"runway", false, ReadRunway},
    Kind{"falseRunway", false, ReadFalseRunway},
    Kind{"briefPoint", false, ReadBriefPoint},
    Kind{"helicopter", false, ReadHelicopter},
    Kind{"landingZone", false, ReadLandingZone},
    Kind{"block", true, ReadBlock},
    Kind{"ramp", true, ReadRamp},
    Kind{"tree", true, ReadTree},
    Kind{"house", true, ReadHouse},
    Kind{"cone", true, ReadCone},
    Kind{"roadside", true, ReadRoadside},
    Kind{"chevrons", true, ReadChevrons},
    Kind{"surface", true, ReadSurface},
    Kind{"sign", true, ReadSign},
};

std::string KindList(bool scenery) {
  std::string list;
  for (const auto& name : KindNames(scenery)) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

std::vector<std::string> KindNames(bool scenery) {
  std::vector<std::string> names;
  for (const auto& kind : kKinds)
    if (kind.scenery == scenery) names.emplace_back(kind.name);
  return names;
}

PlannedObject ReadObject(CheckedObject& entry, bool scenery, ReadContext& names) {
  PlannedObject object;
  object.kind = entry.RequiredString("kind");
  const Kind* found = nullptr;
  // Both name and list must match, so a "tree" under "objects" is refused just like an unknown
  // kind, with the object kinds listed in the message.
  for (const auto& kind : kKinds)
    if (object.kind == kind.name && kind.scenery == scenery) found = &kind;
  if (!found)
    throw LevelFileError(entry.PathOf("kind"), "\"" + object.kind + "\" is not a kind of " +
                                                   (scenery ? "scenery" : "object") + " (" + KindList(scenery) + ")");
  // A game object without a name is refused here, while scenery may leave it out; its name then
  // stays "" and nothing is declared.
  if (!scenery || entry.Has("name")) {
    object.name = entry.RequiredName("name");
    names.Declare(entry.PathOf("name"), object.name);
  }
  // The reader runs now, so mistakes in the keys surface while the file is read, not when the
  // level is built.
  object.build = found->read(entry, object.name, names);
  entry.Finish();
  return object;
}

}  // namespace game::level_file
