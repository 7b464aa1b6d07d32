// A level file with something wrong in it is refused with one line that says where and what.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/level_file/embedded_levels.hpp"
#include "game/level_file/level_kinds.hpp"
#include "game/level_file/level_reader.hpp"

namespace {

using game::level_file::ReadLevel;
using nlohmann::json;

// The smallest sound level: a start, a checkpoint and a completion zone.
json SmallLevel() {
  // Parsed anew on each call, so a test may edit its copy freely. The cases below rely on the
  // order of the objects: 0 is the checkpoint, 1 the give zone, 2 the completion zone, and one
  // that is pushed becomes 3. No mission is named, and the reader then treats the level as a
  // transport mission, which is why the completion zone has to be there.
  return json::parse(R"({
    "settings": {"Level_clockTime": 60},
    "texts": {"title": "T", "objective": "O"},
    "start": {"at": [0, 0]},
    "intro": {"position": [0, 30, -30], "lookAt": [0, 0, 0]},
    "world": {"ground": {"size": 200}},
    "objects": [
      {"kind": "checkpoint", "name": "Checkpoint1", "at": [0, 20]},
      {"kind": "giveZone", "name": "GiveZone", "at": [0, 30], "coins": 20},
      {"kind": "completeZone", "name": "CompleteZone", "at": [0, 60]}
    ],
    "route": {"targets": ["CompleteZone"]}
  })");
}

// The baseline for the cases below: if this level were refused by itself, their messages would
// tell of the wrong fault. It also shows that "1.json" gives both the scene name "1" and the build
// index 1.
TEST(LevelFile, TheSmallLevelIsSound) {
  const auto outcome = ReadLevel("1.json", SmallLevel().dump());
  ASSERT_TRUE(outcome.plan) << outcome.error;
  EXPECT_EQ(outcome.plan->scene, "1");
  EXPECT_EQ(outcome.plan->buildIndex, 1);
  EXPECT_EQ(outcome.plan->objects.size(), 3u);
}

// The kinds of "objects" as the message lists them, in the table's order.
std::string ObjectKinds() {
  // Built from the reader's own list, so a new kind of object does not break the expected
  // messages. The argument false asks for objects, true for scenery. The separator goes before
  // each name but the first.
  std::string list;
  for (const auto& kind : game::level_file::KindNames(false)) list += (list.empty() ? "" : ", ") + kind;
  return list;
}

// One way to spoil the small level: a label for the failure output, the edit itself, and the
// complete error expected. The message is a std::string because some are put together at run time
// from ObjectKinds().
struct BadFile {
  const char* what;
  std::function<void(json&)> change;
  std::string message;
};

// Each edit should leave a single fault, or one that the reader reports ahead of the others,
// because an outcome carries one message. That message is the file name, the path to the value
// with list indexes counted from 0, then what is wrong there.
TEST(LevelFile, EachFaultGetsItsOneLineMessage) {
  const std::vector<BadFile> cases{
      {"an unknown key", [](json& f) { f["colour"] = 1; }, "1.json: colour: is not a known key here"},
      {"a misspelt key in an object", [](json& f) { f["objects"][1]["coin"] = 5; },
       "1.json: objects[1].coin: is not a known key here"},
      {"an unknown kind", [](json& f) { f["objects"][0]["kind"] = "spaceship"; },
       "1.json: objects[0].kind: \"spaceship\" is not a kind of object (" + ObjectKinds() + ")"},
      {"scenery among the objects", [](json& f) { f["objects"][0]["kind"] = "tree"; },
       "1.json: objects[0].kind: \"tree\" is not a kind of object (" + ObjectKinds() + ")"},
      {"a missing field", [](json& f) { f["settings"].erase("Level_clockTime"); },
       "1.json: settings.Level_clockTime: is missing"},
      {"a missing name", [](json& f) { f["objects"][0].erase("name"); }, "1.json: objects[0].name: is missing"},
      {"a clock of nothing", [](json& f) { f["settings"]["Level_clockTime"] = 0; },
       "1.json: settings.Level_clockTime: must be a number from 1 to 3600"},
      {"a number too large for any field", [](json& f) { f["settings"]["Level_clockTime"] = 1e300; },
       "1.json: settings.Level_clockTime: must be a number from 1 to 3600"},
      {"coins in pieces", [](json& f) { f["objects"][1]["coins"] = 2.5; },
       "1.json: objects[1].coins: must be a whole number from 0 to 100000"},
      {"a text for a number", [](json& f) { f["objects"][1]["coins"] = "20"; },
       "1.json: objects[1].coins: must be a whole number from 0 to 100000"},
      {"a section that is not an object", [](json& f) { f["texts"] = "hello"; },
       "1.json: texts: must be an object ({...})"},
      {"a point of four numbers",
       [](json& f) {
         // The braces make a JSON list of four numbers, one more than the longer form of a point
         // allows.
         f["objects"][0]["at"] = {1, 2, 3, 4};
       },
       "1.json: objects[0].at: must be a point [x, z] on the ground or [x, y, z]"},
      {"a point read as x, z, height: far under the ground",
       [](json& f) {
         // In a point of three numbers the second is the height, so -300 puts the checkpoint 300 m
         // down, the figure the message repeats.
         f["objects"][0]["at"] = {-250, -300, 60};
       },
       "1.json: objects[0].at: lies 300 m under the ground (points are [x, height, z])"},
      {"a point out in space",
       [](json& f) {
         // The height of 2500 m is over the limit of 2 km, while x and z stay where the completion
         // zone was.
         f["objects"][2]["at"] = {0, 2500, 60};
       },
       "1.json: objects[2].at: lies more than 2 km over the ground (points are [x, height, z])"},
      {"two objects of one name", [](json& f) { f["objects"][1]["name"] = "Checkpoint1"; },
       "1.json: objects[1].name: \"Checkpoint1\" names a second object"},
      {"a route to nothing", [](json& f) { f["route"]["targets"] = {"Nowhere"}; },
       "1.json: route.targets[0]: \"Nowhere\" names no object of this level"},
      {"an action on nothing", [](json& f) { f["objects"][1]["OnTrg"] = json::parse(R"([{"activate": "Lamp"}])"); },
       "1.json: objects[1].OnTrg[0].activate: \"Lamp\" names no object of this level"},
      {"an action the game does not have",
       [](json& f) { f["objects"][1]["OnTrg"] = json::parse(R"([{"explode": 1}])"); },
       "1.json: objects[1].OnTrg[0]: must be one action: {\"log\": ...}, {\"activate\": ...}, {\"deactivate\": ...} "
       "or {\"giveCoins\": ...}"},
      {"two actions in one",
       [](json& f) { f["objects"][1]["OnTrg"] = json::parse(R"([{"log": "a", "giveCoins": 5}])"); },
       "1.json: objects[1].OnTrg[0].giveCoins: is not a known key here"},
      {"a time of day the sky does not have", [](json& f) { f["world"]["sky"] = "midnight"; },
       "1.json: world.sky: must be one of \"noon\", \"morning\", \"dusk\", \"overcast\", not \"midnight\""},
      {"an unknown mission", [](json& f) { f["mission"] = "race"; },
       "1.json: mission: must be one of \"transport\", \"destroy\", \"stunt\", \"landing\", \"drop\", not \"race\""},
      {"a hook the game does not have", [](json& f) { f["hooks"] = {"fireworks"}; },
       "1.json: hooks[0]: \"fireworks\" is not a hook of the game"},
      {"a start beyond the fences",
       [](json& f) {
         // The small level gives no world.area, so the reader's own bounds apply here; z = 150 is
         // beyond them on a ground of size 200.
         f["start"]["at"] = {0, 150};
       },
       "1.json: start.at: lies outside the playable area (world.area)"},
      {"a transport mission without a goal",
       [](json& f) {
         // Removing the zone alone would leave the route with a target that names nothing, which
         // is a fault of its own.
         f["objects"].erase(2);
         f["route"]["targets"] = json::array();
         // A route with neither points nor targets is refused too, so it gets one point. The inner
         // pair starts with a number, so the library keeps it as a list and does not read it as a
         // key with its value.
         f["route"]["points"] = {{0, 10}};
       },
       "1.json: objects: a transport mission needs an object of kind \"completeZone\""},
      {"more enemies to destroy than there are", [](json& f) { f["settings"]["Total_Enemies"] = 2; },
       "1.json: settings.Total_Enemies: must be at most the 0 enemies of this level"},
      {"an empty route", [](json& f) { f["route"]["targets"] = json::array(); },
       "1.json: route: needs points to follow or targets to reach"},
      {"a road of one point",
       [](json& f) { f["world"]["roads"] = json::parse(R"([{"name": "Road", "points": [[0, 0]]}])"); },
       "1.json: world.roads[0].points: must be a list of 2 to 500 points"},
      {"a row of trees along no road",
       [](json& f) { f["world"]["props"] = json::parse(R"([{"kind": "roadside", "road": "Lane"}])"); },
       "1.json: world.props[0].road: \"Lane\" names no object of this level"},
      {"a negative size",
       [](json& f) { f["world"]["props"] = json::parse(R"([{"kind": "block", "at": [5, 5], "size": [1, -1, 1]}])"); },
       "1.json: world.props[0].size: must be three sizes above 0"},
      {"a ground too fine to hold", [](json& f) { f["world"]["terrain"] = json::parse(R"({"cellSize": 0.5})"); },
       "1.json: world.terrain.cellSize: must be a number from 1 to 20"},
      {"a truck aiming at the sky",
       [](json& f) {
         // Added behind the three objects of the small level, hence index 3 in the message. An
         // angle of -10 is below the lowest allowed, 1.
         f["objects"].push_back(json::parse(R"({"kind": "attackTruck", "name": "T", "at": [5, 5], "aimDown": -10})"));
       },
       "1.json: objects[3].aimDown: must be a number from 1 to 89"},
      {"a bomb without its delay",
       [](json& f) { f["objects"].push_back(json::parse(R"({"kind": "timedBomb", "name": "B", "at": [5, 5]})")); },
       "1.json: objects[3].TimeToInstantiateParticle: is missing"},
      {"a bomb with a negative delay",
       [](json& f) {
         // The key is present this time, so the range answers and not the check for a missing
         // field. A delay of 0 would be accepted.
         f["objects"].push_back(
             json::parse(R"({"kind": "timedBomb", "name": "B", "at": [5, 5], "TimeToInstantiateParticle": -1})"));
       },
       "1.json: objects[3].TimeToInstantiateParticle: must be a number from 0 to 3600"},
      {"a spawner of something unknown",
       [](json& f) {
         // For a value from a fixed set the message lists the choices and quotes the one that was
         // given.
         f["objects"].push_back(json::parse(R"({"kind": "spawner", "name": "S", "at": [5, 5], "spawn": "cow"})"));
       },
       "1.json: objects[3].spawn: must be one of \"crate\", \"barrel\", \"bullet\", not \"cow\""},
      {"a spawner that never waits",
       [](json& f) {
         // The shortest interval is 0.1, so 0 is out of range although it is a number.
         f["objects"].push_back(json::parse(R"({"kind": "spawner", "name": "S", "at": [5, 5], "spawntime": 0})"));
       },
       "1.json: objects[3].spawntime: must be a number from 0.1 to 600"},
      {"a misspelt spawner key",
       [](json& f) {
         // An unknown key is refused and not skipped, so the author learns of the typo instead of
         // finding the setting without effect.
         f["objects"].push_back(json::parse(R"({"kind": "spawner", "name": "S", "at": [5, 5], "distanceToSpawn": 9})"));
       },
       "1.json: objects[3].distanceToSpawn: is not a known key here"},
      {"a radar tracking nothing",
       [](json& f) { f["objects"].push_back(json::parse(R"({"kind": "radar", "name": "R"})")); },
       "1.json: objects[3].trackedObjects: must name at least one object"},
      {"a radar tracking what is not there",
       [](json& f) {
         // The list is not empty, so it passes the check of the case above; the path then points
         // at the entry within the list.
         f["objects"].push_back(json::parse(R"({"kind": "enemyRadar", "name": "R", "trackedObjects": ["Ghost"]})"));
       },
       "1.json: objects[3].trackedObjects[0]: \"Ghost\" names no object of this level"},
      {"a radar of no reach",
       [](json& f) {
         // Tracks an object that does exist, which leaves the distance as the sole fault.
         f["objects"].push_back(
             json::parse(R"({"kind": "radar", "name": "R", "trackedObjects": ["CompleteZone"], "switchDistance": 0})"));
       },
       "1.json: objects[3].switchDistance: must be a number from 10 to 2000"},
      {"a surface of an unknown texture",
       [](json& f) { f["world"]["props"] = json::parse(R"([{"kind": "surface", "at": [5, 5], "texture": "lava"}])"); },
       "1.json: world.props[0].texture: must be one of \"water\", \"conveyor\", \"clouds\", \"stripes\", not \"lava\""},
      {"a sign with a spin in pieces about z",
       [](json& f) { f["world"]["props"] = json::parse(R"([{"kind": "sign", "at": [5, 5], "rotateFactorZ": 2.5}])"); },
       "1.json: world.props[0].rotateFactorZ: must be a whole number from -10000 to 10000"},
      {"a landing mission without a runway", [](json& f) { f["mission"] = "landing"; },
       "1.json: objects: a landing mission needs an object of kind \"runway\""},
      {"a destroy mission without a radar",
       [](json& f) {
         // The one enemy replaces all three objects, so the rest has to follow: Total_Enemies may
         // not exceed the number of enemies, here 1, and the route must aim at "E" because
         // "CompleteZone" is gone. What remains wrong is the lack of a radar.
         f["mission"] = "destroy";
         f["settings"]["Total_Enemies"] = 1;
         f["objects"] = json::parse(R"([{"kind": "enemy", "name": "E", "at": [0, 60], "route": [[0, 60], [0, 80]]}])");
         f["route"]["points"] = json::array();
         f["route"]["targets"] = {"E"};
       },
       "1.json: objects: a destroy mission needs a radar (an object of kind \"radar\" or \"enemyRadar\")"},
      {"a plane on a transport mission", [](json& f) { f["plane"] = json::object(); },
       "1.json: plane: only a landing mission has a plane"},
      {"a plane's marker that is not there",
       [](json& f) {
         // A plane is accepted on a landing mission alone, and that mission needs a runway. The
         // runway takes the place of the completion zone, so the route's target is renamed with
         // it; otherwise that name would be a second fault.
         f["mission"] = "landing";
         f["objects"][2] = json::parse(R"({"kind": "runway", "name": "Runway", "at": [0, 60]})");
         f["route"]["targets"] = {"Runway"};
         f["plane"] = json::parse(R"({"RunwayRadarObject": "Lamp"})");
       },
       "1.json: plane.RunwayRadarObject: \"Lamp\" names no object of this level"},
      {"a misspelt key of the plane",
       [](json& f) {
         // The route still names "CompleteZone", which the runway has just replaced, yet the
         // misspelt key is what gets reported. The plane's keys must therefore be checked before
         // the route's targets are looked up.
         f["mission"] = "landing";
         f["objects"][2] = json::parse(R"({"kind": "runway", "name": "Runway", "at": [0, 60]})");
         f["plane"] = json::parse(R"({"briefng": "x"})");
       },
       "1.json: plane.briefng: is not a known key here"},
      {"a runway too narrow",
       [](json& f) { f["objects"][1] = json::parse(R"({"kind": "runway", "name": "R", "at": [0, 0], "width": 2})"); },
       "1.json: objects[1].width: must be a number from 5 to 200"},
      {"a helicopter with one waypoint",
       [](json& f) {
         // Takes the place of the give zone, to which nothing else in the small level refers. One
         // point is below the minimum of 2.
         f["objects"][1] = json::parse(R"({"kind": "helicopter", "name": "H", "at": [0, 0], "route": [[0, 10]]})");
       },
       "1.json: objects[1].route: must be a list of 2 to 100 points"},
      {"a drop without a helicopter",
       [](json& f) {
         // The landing zone is supplied, so the helicopter is the one thing the mission lacks.
         f["mission"] = "drop";
         f["objects"][1] = json::parse(R"({"kind": "landingZone", "name": "Pad", "at": [0, 0]})");
       },
       "1.json: objects: a drop mission needs exactly one object of kind \"helicopter\" (it carries the player's "
       "vehicle)"},
      {"a drop without a landing zone",
       [](json& f) {
         // The reverse of the case above: a helicopter with a valid route of two points, but
         // nowhere to land.
         f["mission"] = "drop";
         f["objects"][1] =
             json::parse(R"({"kind": "helicopter", "name": "H", "at": [0, 0], "route": [[0, 10], [0, 90]]})");
       },
       "1.json: objects: a drop mission needs an object of kind \"landingZone\""},
      {"a control character in a name", [](json& f) { f["objects"][0]["name"] = "Check\u001bpoint"; },
       "1.json: objects[0].name: must be a name of 1 to 64 printable characters"},
  };
  for (const auto& c : cases) {
    // Puts the label of the case into a failure's output. The checks below are EXPECTs, so one
    // wrong message does not hide the results of the cases after it.
    SCOPED_TRACE(c.what);
    json file = SmallLevel();
    c.change(file);
    const auto outcome = ReadLevel("1.json", file.dump());
    EXPECT_FALSE(outcome.plan);
    EXPECT_EQ(outcome.error, c.message);
  }
}

TEST(LevelFile, TextThatIsNotJsonOrNotALevelsNameIsRefused) {
  // The text breaks off after 13 characters, so the parser stops at column 14. Just the start of
  // the message is compared, since the wording after it comes from the JSON library.
  const auto broken = ReadLevel("2.json", "{\"settings\": ");
  EXPECT_FALSE(broken.plan);
  EXPECT_EQ(broken.error.rfind("2.json: not valid JSON: parse error at line 1, column 14", 0), 0u) << broken.error;
  EXPECT_EQ(broken.error.find('\n'), std::string::npos);

  // The content is sound, so the name alone causes the refusal. The names have a space, the number
  // 0, a leading zero, a number above 99, an underscore in front, another extension, and nothing
  // before the extension.
  for (const char* name : {"level one.json", "0.json", "01.json", "100.json", "_x.json", "1.txt", ".json"}) {
    SCOPED_TRACE(name);
    const auto outcome = ReadLevel(name, SmallLevel().dump());
    EXPECT_FALSE(outcome.plan);
    EXPECT_EQ(outcome.error, std::string(name) +
                                 ": the name of a level file is its number (1 to 99) or a name of "
                                 "letters, digits and _, then .json");
  }
  // A name that is not a number is allowed as well; such a level has no build index and gets -1.
  const auto stunt = ReadLevel("Stunt_2.json", SmallLevel().dump());
  ASSERT_TRUE(stunt.plan) << stunt.error;
  EXPECT_EQ(stunt.plan->scene, "Stunt_2");
  EXPECT_EQ(stunt.plan->buildIndex, -1);
}

// Shipped files damaged at random (bytes changed, cut short, values swapped for others): every
// outcome is a sound level or one printable line naming the file, never a crash or an exception.
TEST(LevelFile, DamagedFilesAlwaysGetOneLineAndNeverCrash) {
  // A fixed seed gives the same damage on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps around by design, and the shift keeps the upper bits because the low bits of
  // such a generator repeat after few steps.
  std::uint64_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>(seed >> 33);
  };
  // Values of the wrong type, out of range or empty; 1e400 does not even fit a double. The % 10
  // below must match the number of entries.
  const char* const pieces[] = {"-1", "1e400", "\"\"", "[]", "{}", "null", "true", "0.5", "\"x\"", "99999999999"};
  int refused = 0;
  for (const auto& level : game::level_file::EmbeddedLevels()) {
    // The remainder by 3 picks the kind of damage, so each level gets 100 rounds of each.
    for (int round = 0; round < 300; ++round) {
      std::string text(level.text);
      switch (round % 3) {
        case 0:  // a few bytes changed
          for (int n = 0; n < 3; ++n) text[next() % text.size()] = static_cast<char>(next() % 256);
          break;
        case 1:  // cut short
          // The new length is from 0 to one less than the old, so at least one byte goes and the
          // text may end up empty.
          text.resize(next() % text.size());
          break;
        default: {  // a value swapped for another
          const std::size_t colon = text.find(':', next() % text.size());
          // No colon after the random starting point: the text stays whole for this round and
          // should simply be read as sound.
          if (colon == std::string::npos) break;
          const std::size_t end = text.find_first_of(",}]", colon);
          // The swap ends at the first comma or closing bracket, which for a list is inside the
          // value: "at": [0, 20] with -1 becomes "at":-1, 20]. So some rounds break the syntax and
          // others leave valid JSON with a bad value. Without such an end nothing is removed and
          // the piece is inserted after the colon.
          text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1, pieces[next() % 10]);
        }
      }
      const auto outcome = ReadLevel(std::string(level.file), text);
      // Damage can miss everything that matters, for example by changing a letter in a text, so a
      // plan is a valid outcome too.
      if (outcome.plan) continue;
      ++refused;
      ASSERT_EQ(outcome.error.rfind(std::string(level.file) + ": ", 0), 0u) << outcome.error;
      ASSERT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
    }
  }
  // Keeps the test from passing emptily: had nearly all the damaged texts been accepted, the
  // checks on the message would hardly have run.
  EXPECT_GT(refused, 100);
}

}  // namespace
