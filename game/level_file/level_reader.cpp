/*
 * Reads a level file's text into a LevelPlan, or into a one-line refusal. ReadLevel checks the
 * file name, parses the JSON and hands it to ReadPlan, which reads section by section and then
 * runs the checks that need the whole plan. A problem found in the content is thrown as
 * LevelFileError with the path of the offending key, and ReadLevel turns it into the message. The
 * mission is read early because later sections take defaults from it, and heighted points are
 * gathered in a list shared through HeightedPoints().
 */
#include "game/level_file/level_reader.hpp"

#include <cctype>
#include <map>

#include "game/level_file/height_grid.hpp"
#include "game/level_file/kind_readers.hpp"
#include "game/level_file/level_hooks.hpp"
#include "game/level_file/level_kinds.hpp"
#include "game/level_file/read_context.hpp"
#include "game/level_file/world_reader.hpp"

namespace game::level_file {

namespace {

constexpr std::size_t kMaxObjects = 2000;
constexpr float kMaxBelowGround = 10, kMaxAboveGround = 2000;  // metres, for a point with its own height

// Needs plan.mission already set: drift points default to on, except on stunt and landing
// missions.
void ReadSettings(CheckedObject& file, LevelPlan& plan) {
  auto settings = file.RequiredObject("settings");
  plan.setup.clockTime = settings.RequiredNumber("Level_clockTime", 1, 3600);
  plan.setup.allowTimer = settings.Bool("allowTimer", true);
  plan.setup.explode = settings.Bool("explode", false);
  plan.setup.clockWaitsForControl = settings.Bool("clockWaitsForControl", true);
  // 0 passes here even for a destroy mission; CheckMission refuses it once the mission and the
  // objects are known together.
  plan.setup.totalEnemies = settings.Integer("Total_Enemies", 0, 0, 100);
  plan.setup.driftPoints = settings.Bool("driftPoints", plan.mission != "stunt" && plan.mission != "landing");
  settings.Finish();
}

void ReadTexts(CheckedObject& file, LevelPlan& plan) {
  auto texts = file.RequiredObject("texts");
  plan.setup.ui.title = texts.RequiredString("title");
  plan.setup.ui.objective = texts.RequiredString("objective");
  if (texts.Has("briefing")) plan.setup.ui.briefing = texts.RequiredString("briefing");
  plan.setup.ui.tutorial = texts.Bool("tutorial", plan.mission != "stunt" && plan.mission != "landing");
  texts.Finish();
}

void ReadStartAndIntro(CheckedObject& file, LevelPlan& plan) {
  auto start = file.RequiredObject("start");
  // Kept as the file gives it, perhaps without a height; BuildLevel resolves it once the ground is
  // prepared.
  plan.start = start.RequiredGroundPoint("at");
  plan.setup.startYaw = start.Number("yaw", 0, -360, 360);
  start.Finish();
  auto intro = file.RequiredObject("intro");
  plan.setup.introPosition = intro.RequiredPoint("position");
  plan.setup.introLookAt = intro.RequiredPoint("lookAt");
  plan.introOnStart = intro.Bool("onStart", false);
  intro.Finish();
}

void ReadRoute(CheckedObject& file, LevelPlan& plan, ReadContext& names) {
  auto route = file.RequiredObject("route");
  plan.route.points = route.GroundPoints("points", 0, 500);
  plan.route.targets = route.Names("targets");
  // Each target is noted with its own index, such as targets[2], so a bad reference can be
  // reported at the exact entry. The names themselves are checked later, in CheckReferences.
  for (std::size_t i = 0; i < plan.route.targets.size(); ++i)
    names.Refer(route.PathOf("targets") + "[" + std::to_string(i) + "]", plan.route.targets[i]);
  if (plan.route.points.empty() && plan.route.targets.empty())
    throw LevelFileError(route.path(), "needs points to follow or targets to reach");
  route.Finish();
}

// The edges count as inside: with the default area, x = 200 passes.
bool Inside(const AreaPlan& area, float x, float z) {
  return x >= area.minX && x <= area.maxX && z >= area.minZ && z <= area.maxZ;
}

// What only the whole file can tell: a goal the mission can reach, a start inside the fences.
void CheckMission(const LevelPlan& plan) {
  // Indexing the map with a kind the level lacks yields 0, so the checks below need no separate
  // lookup. Only plan.objects is counted, not the scenery in world.props.
  std::map<std::string, int> count;
  for (const auto& object : plan.objects) ++count[object.kind];
  const int enemies = count["enemy"];
  if (plan.mission == "destroy" && plan.setup.totalEnemies < 1)
    throw LevelFileError("settings.Total_Enemies", "must be at least 1 on a destroy mission");
  // Only the kind "enemy" counts: a total of 5 with four enemies and one attackTruck is refused.
  if (plan.setup.totalEnemies > enemies)
    throw LevelFileError("settings.Total_Enemies",
                         "must be at most the " + std::to_string(enemies) + " enemies of this level");
  auto needs = [&](const char* kind) {
    if (count[kind] == 0)
      throw LevelFileError("objects", "a " + plan.mission + " mission needs an object of kind \"" + kind + "\"");
  };
  // Transport, stunt and drop missions end at a completeZone and landing needs a runway; a destroy
  // mission needs neither, as its goal is the enemy total checked above.
  if (plan.mission == "landing")
    needs("runway");
  else if (plan.mission != "destroy")
    needs("completeZone");
  if (plan.mission == "drop") {
    needs("landingZone");
    if (count["helicopter"] != 1)
      throw LevelFileError("objects",
                           "a drop mission needs exactly one object of kind \"helicopter\" (it carries "
                           "the player's vehicle)");
  }
  // A runway, a drop zone or a hunt lie far from the start: the player finds them by the radar.
  const bool far = plan.mission == "landing" || plan.mission == "drop" || plan.mission == "destroy";
  if (far && count["radar"] + count["enemyRadar"] == 0)
    throw LevelFileError(
        "objects", "a " + plan.mission + " mission needs a radar (an object of kind \"radar\" or \"enemyRadar\")");
  if (!Inside(plan.world.area, plan.start.x, plan.start.z))
    throw LevelFileError("start.at", "lies outside the playable area (world.area)");
}

// A point given its own height stands at most 10 m under the ground there (a cellar, a cutting)
// and at most 2 km over it: further is a slip of the order, x, height, z.
void CheckHeights(const LevelPlan& plan) {
  for (const auto& p : HeightedPoints()) {
    // Measured against the hills alone, since HillHeight is given no roads; without terrain the
    // ground is 0.
    const float ground = plan.world.terrain ? HillHeight(*plan.world.terrain, p.x, p.z) : 0.0f;
    // Exactly 10 m under still passes. The message cuts the depth to whole metres, so 12.7 m under
    // reads as 12.
    if (p.y < ground - kMaxBelowGround)
      throw LevelFileError(p.path, "lies " + std::to_string(static_cast<int>(ground - p.y)) +
                                       " m under the ground (points are [x, height, z])");
    if (p.y > ground + kMaxAboveGround)
      throw LevelFileError(p.path, "lies more than 2 km over the ground (points are [x, height, z])");
  }
}

LevelPlan ReadPlan(const std::string& fileName, const nlohmann::json& json) {
  // The list outlives a call, and a refused file leaves by exception without emptying it. Without
  // this, points of an earlier file would be checked against this level's hills.
  HeightedPoints().clear();
  CheckedObject file(json, "");
  ReadContext names;
  LevelPlan plan;
  plan.file = fileName;
  plan.scene = SceneNameOf(fileName);
  // ReadLevel has already refused names that give no scene, so scene[0] exists, and a name
  // starting with a digit is one or two digits that stoi can take. "12.json" gets build index 12;
  // "Stunt1.json" keeps -1.
  if (std::isdigit(static_cast<unsigned char>(plan.scene[0]))) plan.buildIndex = std::stoi(plan.scene);
  plan.mission = file.Choice("mission", "transport", {"transport", "destroy", "stunt", "landing", "drop"});
  plan.setup.type = plan.mission == "stunt" ? LevelType::Stunt : LevelType::Transport;
  file.String("notes", "");  // for the level's authors
  ReadSettings(file, plan);
  ReadTexts(file, plan);
  ReadStartAndIntro(file, plan);
  plan.world = ReadWorld(file.RequiredObject("world"), names);
  for (auto& entry : file.Objects("objects", kMaxObjects)) plan.objects.push_back(ReadObject(entry, false, names));
  ReadRoute(file, plan, names);
  auto plane = file.Object("plane");
  // Tested before the landing branch, so a stray "plane" on another mission is refused instead of
  // being ignored. A landing mission may leave the key out, and ReadPlane then gets null.
  if (plane && plan.mission != "landing") throw LevelFileError("plane", "only a landing mission has a plane");
  if (plan.mission == "landing") {
    plan.plane = ReadPlane(plane ? &*plane : nullptr, names);
    plan.setup.garageVehicles = false;
    plan.setup.ui.flight = true;
  }
  plan.hooks = file.Names("hooks");
  for (std::size_t i = 0; i < plan.hooks.size(); ++i)
    if (!IsLevelHook(plan.hooks[i]))
      throw LevelFileError("hooks[" + std::to_string(i) + "]", "\"" + plan.hooks[i] + "\" is not a hook of the game");
  file.Finish();
  // Waits until the sections that declare or refer to names have been read, so an object may refer
  // to one that comes later in the file.
  names.CheckReferences();
  CheckMission(plan);
  CheckHeights(plan);
  return plan;
}

}  // namespace

// "7.json" gives "7" and "Stunt1.json" gives "Stunt1", while "07.json", "100.json" and "7a.json"
// give "".
std::string SceneNameOf(const std::string& fileName) {
  const std::string suffix = ".json";
  // `<=` also refuses a bare ".json", so name[0] below is a real character.
  if (fileName.size() <= suffix.size() || fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0)
    return "";
  const std::string name = fileName.substr(0, fileName.size() - suffix.size());
  if (name.size() > 40) return "";
  // The cast matters for names with bytes outside ASCII: a negative char passed to isdigit is
  // undefined behaviour.
  if (std::isdigit(static_cast<unsigned char>(name[0]))) {
    if (name[0] == '0' || name.size() > 2) return "";
    for (char c : name)
      if (!std::isdigit(static_cast<unsigned char>(c))) return "";
    return name;
  }
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return "";
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "";
  return name;
}

ReadOutcome ReadLevel(const std::string& fileName, const std::string& text) {
  // Comes before parsing because ReadPlan relies on a valid scene name.
  if (SceneNameOf(fileName).empty())
    return {nullptr, fileName +
                         ": the name of a level file is its number (1 to 99) or a name of letters, digits "
                         "and _, then .json"};
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The parser says where ("at line 3, column 7"); keep its words after the library's prefix.
    std::string what = e.what();
    // The prefix ends in "] ", so skipping two characters from the bracket leaves the text that
    // starts with "parse error at line".
    if (const auto colon = what.find("]"); colon != std::string::npos) what = what.substr(colon + 2);
    return {nullptr, fileName + ": not valid JSON: " + what};
  }
  try {
    return {std::make_shared<const LevelPlan>(ReadPlan(fileName, json)), ""};
  } catch (const LevelFileError& e) {
    // The root object has an empty path, shown as "(the file)"; otherwise a line reads like
    // "3.json: start.at: lies outside the playable area (world.area)".
    return {nullptr, fileName + ": " + (e.path().empty() ? std::string("(the file)") : e.path()) + ": " + e.what()};
  }
}

}  // namespace game::level_file
