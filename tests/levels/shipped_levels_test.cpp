// The level files the game ships with, and the authoring folder that replaces or joins them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"
#include "game/level/road_surface.hpp"
#include "game/level/ui_controller.hpp"
#include "game/level_file/embedded_levels.hpp"
#include "game/level_file/level_catalog.hpp"
#include "game/opponents/attackontruck.hpp"
#include "game/state/progress.hpp"
#include "tests/support/authoring_folder.hpp"
#include "tests/support/game_run.hpp"
#include "tests/support/script_harness.hpp"

namespace {

namespace fs = std::filesystem;
using game::level_file::EmbeddedLevels;
using game::level_file::LoadLevels;
using game::level_file::ReadEntry;
using nlohmann::json;

using testing_support::BuiltInLevel;
using testing_support::WriteFile;

// Loads the built-in levels and holds the running scenes against the plans and JSON they come
// from: objects, route, clock, recovery of a lost vehicle, bomb times and fires on the road. Later
// tests put an authoring folder in front of the built-in files, once in a restarted game and once
// through the command line check. The game tests load a scene and run frames before they look at
// its objects.
class ShippedLevels : public testing_support::GameRun {};

TEST_F(ShippedLevels, EveryFileIsSoundAndBuildsItsSceneWithEveryNamedObject) {
  const auto catalog = LoadLevels({});
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(catalog.errors.empty()) << catalog.errors.front();
  ASSERT_GE(catalog.levels.size(), 3u);
  for (const auto& entry : catalog.levels) {
    SCOPED_TRACE(entry.file);
    const auto plan = ReadEntry(entry).plan;
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(engine().LoadSceneNow(plan->scene));
    Frames(2);
    auto* gm = engine::FindObjectOfType<game::GameManagerScript>();
    ASSERT_NE(gm, nullptr);
    // Two frames have run and the clock must still equal the plan's value exactly, so the
    // countdown may not have begun by then.
    EXPECT_EQ(gm->Level_clockTime, plan->setup.clockTime);
    for (const auto& object : plan->objects) EXPECT_NE(Named(object.name), nullptr) << object.name;
    auto* route = engine::FindObjectOfType<game::LevelRoute>();
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->points.size(), plan->route.points.size());
    for (const auto& target : route->targets) EXPECT_TRUE(target);
    // A route may lead by points or by targets, and either list may be empty, but not both.
    EXPECT_FALSE(route->points.empty() && route->targets.empty());
  }
  // The scene index of a numbered level equals its number, so index 1 must give "1".
  for (const char* numbered : {"1", "2"}) EXPECT_EQ(engine().SceneNameAt(std::stoi(numbered)), numbered);
}

// No vehicle is lost off any level: one that has jumped the fences or fallen out of the world is
// back on the road within 2 s, stopped, with nothing else changed.
TEST_F(ShippedLevels, ACarOutsideTheLevelOrBelowItIsBackOnTheRoadWithin2sWithNothingLost) {
  const auto catalog = LoadLevels({});
  int levelsTried = 0;
  for (const auto& entry : catalog.levels) {
    const auto plan = ReadEntry(entry).plan;
    ASSERT_NE(plan, nullptr);
    if (plan->plane || plan->mission == "drop") continue;  // flown, or carried in by a helicopter
    game::UIController::tut = false;
    ASSERT_TRUE(engine().LoadSceneNow(plan->scene));
    Frames(1);
    // Not every level has to show this button, so a missing one is passed over.
    if (auto* start = Named("StartLevel")) start->GetComponent<engine::Button>()->Click();
    Wait(6);  // past the intro overview some levels show
    auto* gm = engine::FindObjectOfType<game::GameManagerScript>();
    ++levelsTried;
    engine::GameObject& car = *gm->Vehicle;
    const auto& area = plan->world.area;
    // The first place is 30 beyond the fence at mid-depth, the second is 60 below the ground but
    // within the fences, so each breaks a different bound of the test in the loop below.
    for (const engine::Vector3& lost : {engine::Vector3{area.maxX + 30, 5, (area.minZ + area.maxZ) / 2},
                                        engine::Vector3{(area.minX + area.maxX) / 2, -60, area.minZ + 5}}) {
      SCOPED_TRACE(plan->file + (lost.y < 0 ? ": below the world" : ": beyond the fence"));
      engine::Debug::Clear();
      const float health = car.GetComponent<game::HealthScript>()->currentHealth;
      const int coins = game::progress::Coins();
      car.transform.SetPosition(lost);
      // Read before the first frame of the recovery, so the difference checked later covers just
      // the time the car was lost.
      const float clock = gm->Level_clockTime;
      double back = -1;
      // At 60 frames a second, 120 frames are the 2 s allowed. The loop stops at the first frame
      // back inside, so frame 30 gives 0.5, while -1 remains if the car never returns.
      for (int frame = 1; frame <= 120 && back < 0; ++frame) {
        Frames(1);
        const auto p = car.transform.position();
        if (p.x > area.minX && p.x < area.maxX && p.z > area.minZ && p.z < area.maxZ && p.y > -5) back = frame / 60.0;
      }
      EXPECT_GT(back, 0) << "still lost after 2 s";
      EXPECT_TRUE(Logged("back on the road"));
      EXPECT_TRUE(Active("BackOnRoad"));
      EXPECT_LT(glm::length(car.GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
      EXPECT_EQ(car.GetComponent<game::HealthScript>()->currentHealth, health);
      EXPECT_EQ(game::progress::Coins(), coins);
      // The clock keeps running during the recovery: a car back after 0.5 s leaves 50 at about
      // 49.5, with no further time taken as a penalty.
      EXPECT_NEAR(gm->Level_clockTime, clock - static_cast<float>(back), 0.1f);
      EXPECT_FALSE(gm->hasEnded());
      Wait(1);
    }
  }
  // Levels are skipped above, so this keeps the test from passing with hardly any tried.
  EXPECT_GE(levelsTried, 3);
}

// A briefing tells the player what the level holds: bombs that go off before the clock runs out,
// at the times it names; fires on the road where it says the trucks set them. The notes name the
// player's decision.
TEST_F(ShippedLevels, BombsGoOffWithinTheClockAtTheTimesTheBriefingNamesAndTheNotesNameADecision) {
  for (const auto& level : EmbeddedLevels()) {
    SCOPED_TRACE(level.file);
    const json file = json::parse(level.text);
    const float clock = file["settings"]["Level_clockTime"];
    // A multiset keeps duplicates: two bombs with the same delay must be named twice in the
    // briefing.
    std::multiset<int> delays;
    for (const auto& object : file.value("objects", json::array()))
      if (object["kind"] == "timedBomb") {
        const float delay = object["TimeToInstantiateParticle"];
        EXPECT_LT(delay, clock) << object["name"];
        delays.insert(static_cast<int>(delay));
      }
    // Every level asks for more than following the arrow, and its notes say what.
    EXPECT_NE(file.value("notes", "").find("The decision: "), std::string::npos);
    const std::string briefing = file["texts"].value("briefing", "");
    const auto said = briefing.find("go off");
    // Without the phrase there are no times to compare; the delays have already been held against
    // the clock.
    if (said == std::string::npos) continue;
    std::multiset<int> named;
    // Takes the text from "go off" to the next full stop, or to the end if there is none. From "go
    // off at 20, 35 and 50 s." the words starting with a digit give 20, 35 and 50, as stoi stops
    // at the comma.
    std::istringstream words(briefing.substr(said, briefing.find('.', said) - said));
    for (std::string word; words >> word;)
      if (std::isdigit(static_cast<unsigned char>(word[0]))) named.insert(std::stoi(word));
    EXPECT_EQ(named, delays);
  }
}

TEST_F(ShippedLevels, TheAttackTrucksOfTheConvoyRunSetFiresOnTheRoad) {
  ASSERT_TRUE(engine().LoadSceneNow("5"));
  Frames(2);
  auto* road = engine::FindObjectOfType<game::RoadSurface>();
  ASSERT_NE(road, nullptr);
  const auto trucks = engine::FindObjectsOfType<game::attackontruck>();
  ASSERT_EQ(trucks.size(), 3u);
  // A fixed seed makes the scatter of the shots, and so the counts below, the same on each run.
  engine::Random::Seed(5);
  for (auto* truck : trucks) {
    SCOPED_TRACE(truck->gameObject().name);
    // Fires lit by an earlier truck may still be in the scene, so the objects present before this
    // truck shoots are remembered and left out of its count.
    std::set<const engine::GameObject*> before;
    engine::Engine::Current().ForEachObject([&](engine::GameObject& o) { before.insert(&o); });
    // No frame runs between the shots, so the truck fires all sixty from one spot.
    for (int shot = 0; shot < 60; ++shot) truck->AimAndFire();
    int fires = 0, onRoad = 0;
    engine::Engine::Current().ForEachObject([&](engine::GameObject& o) {
      if (o.name != "BonFire(Clone)" || before.contains(&o)) return;
      ++fires;
      onRoad += road->OnRoad(o.transform.position()) ? 1 : 0;
    });
    EXPECT_GT(fires, 40);
    // Aimed across the road, a swing within about 50 degrees of the aim lands on it.
    EXPECT_GT(onRoad, fires / 4);
    // Some shots must also miss: with 48 fires, 13 to 47 on the road pass, and 48 would mean there
    // is no scatter.
    EXPECT_LT(onRoad, fires);
  }
}

using AuthoringFolder = testing_support::AuthoringFolder;

TEST_F(AuthoringFolder, AFileReplacesTheBuiltInOneABadOneIsLeftOutAndANewOneJoins) {
  json first = BuiltInLevel("1.json");
  first["settings"]["Level_clockTime"] = 45;
  WriteFile(levels / "1.json", first.dump());
  WriteFile(levels / "2.json", "{ not a level");
  json seventh = BuiltInLevel("Stunt1.json");
  seventh["mission"] = "transport";
  // A name no built-in level uses adds a scene instead of replacing one. The content is a stunt
  // level with its mission changed, and the scene is named after the file, "7".
  WriteFile(levels / "7.json", seventh.dump());
  WriteFile(levels / "notes.txt", "not a level file, and not looked at");
  config.levelsDir = levels;
  Restart();

  EXPECT_TRUE(engine().HasScene("Stunt1"));
  EXPECT_FALSE(engine().HasScene("2")) << "a refused file is left out";
  // Level 7 keeps index 7 even though level 2 was left out, so a gap does not shift the later
  // numbers.
  EXPECT_EQ(engine().SceneNameAt(7), "7");
  bool warned = false;
  // rfind from position 0 can match only at the start of the line, which makes it a prefix test;
  // the rest of the parser's message is left open.
  for (const auto& line : engine::Debug::Lines())
    warned |= line.rfind("Warning: Level left out: 2.json: not valid JSON", 0) == 0;
  EXPECT_TRUE(warned);

  // The replaced level must also play with the folder's value, 45, not just be listed.
  ASSERT_TRUE(engine().LoadSceneNow("1"));
  Frames(1);
  EXPECT_EQ(engine::FindObjectOfType<game::GameManagerScript>()->Level_clockTime, 45);
}

class CheckLevels : public script_test::ScriptHarness {};

TEST_F(CheckLevels, SaysWhichFilesAreRefusedAndExitsTwo) {
  // Without a folder the check covers the built-in levels alone, and these must give exit code 0
  // and no error output.
  const auto shipped = RunArgs("--check-levels");
  EXPECT_EQ(shipped.exitCode, 0) << shipped.err;
  EXPECT_EQ(shipped.err, "");
  EXPECT_NE(shipped.out.find(" level files checked, "), std::string::npos);
  EXPECT_NE(shipped.out.find(", 0 refused"), std::string::npos);

  const fs::path folder = dir_ / "levels";
  fs::create_directories(folder);
  json level = BuiltInLevel("2.json");
  // An empty list breaks just the lower bound of 1 to 100 points, while the file stays valid JSON,
  // so the refusal must come from the rules for a level and name the exact field.
  level["objects"][1]["route"] = json::array();
  WriteFile(folder / "2.json", level.dump());
  const auto bad = RunArgs("--check-levels " + folder.string());
  EXPECT_EQ(bad.exitCode, 2);
  // The whole error output is compared, so a second complaint about the same file would fail here
  // too.
  EXPECT_EQ(bad.err, "2.json: objects[1].route: must be a list of 1 to 100 points\n");
  EXPECT_NE(bad.out.find(", 1 refused"), std::string::npos);
}

}  // namespace
