// A level file's time of day (world.sky) sets the level's sun and sky.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/media/light.hpp"
#include "engine/media/sky.hpp"
#include "game/level_file/embedded_levels.hpp"
#include "tests/support/game_run.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Writes copies of built-in level 1 that differ in their sky key, restarts the game on that
// folder, then loads the copies one by one and compares the sun direction and sky look each leaves
// behind. WriteLevels must run before Open, because Open finds the scenes by file number.
class LevelSky : public testing_support::GameRun {
 protected:
  void TearDown() override {
    GameRun::TearDown();
    // The folder lies beside the data directory, so it is removed here; the path stays empty when
    // a test wrote no levels.
    if (!levels.empty()) fs::remove_all(levels);
  }
  // Level 1 as shipped, under each time of day: file N+1 has the Nth of `times` ("" for no key).
  void WriteLevels(const std::vector<std::string>& times) {
    levels = dataDir().string() + "-levels";
    fs::create_directories(levels);
    json level;
    for (const auto& l : game::level_file::EmbeddedLevels())
      if (l.file == "1.json") level = json::parse(l.text);
    for (std::size_t i = 0; i < times.size(); ++i) {
      json copy = level;
      if (times[i].empty())
        copy["world"].erase("sky");
      else
        copy["world"]["sky"] = times[i];
      // With "noon" first, index 0 becomes 1.json, which Open(1) loads. The temporary stream
      // closes at the end of the statement, so the text is written out before Restart.
      std::ofstream(levels / (std::to_string(i + 1) + ".json")) << copy.dump();
    }
    config.levelsDir = levels;
    Restart();
  }
  struct Day {
    engine::Vector3 sunTravels;
    engine::SkyLook sky;
  };
  Day Open(int level) {
    EXPECT_TRUE(engine().LoadSceneNow(std::to_string(level)));
    Frames(1);
    const engine::Light* sun = engine::Light::main();
    EXPECT_TRUE(sun);
    return {sun ? sun->direction() : engine::Vector3{}, engine::Sky::Current()};
  }
  fs::path levels;
};

}  // namespace

TEST_F(LevelSky, EachTimeOfDayHasItsOwnSunAndSky) {
  WriteLevels({"noon", "morning", "dusk", "overcast", ""});
  const Day noon = Open(1), morning = Open(2), dusk = Open(3), overcast = Open(4), unsaid = Open(5);
  EXPECT_LT(morning.sunTravels.x, 0) << "the morning sun shines from the east";
  EXPECT_GT(dusk.sunTravels.x, 0) << "the evening sun from the west";
  // A sun shining down has a negative y, so a greater value is a flatter ray: -0.4 is lower in the
  // sky than -0.9.
  EXPECT_GT(dusk.sunTravels.y, noon.sunTravels.y) << "and lower than at noon (longer shadows)";
  EXPECT_GT(morning.sunTravels.y, noon.sunTravels.y);
  EXPECT_EQ(noon.sky.fogDistance, 0) << "a clear noon sees to the end of the view";
  EXPECT_GT(overcast.sky.fogDistance, 0);
  // Zero means no haze, so the check above must hold before a smaller distance can count as
  // nearer.
  EXPECT_LT(overcast.sky.fogDistance, dusk.sky.fogDistance) << "the grey haze is the nearest";
  const engine::Color horizons[] = {noon.sky.horizon, morning.sky.horizon, dusk.sky.horizon, overcast.sky.horizon};
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(horizons[a], horizons[b]) << a << " and " << b << " look alike";
  EXPECT_EQ(unsaid.sky.horizon, noon.sky.horizon) << "no key is noon";
  EXPECT_EQ(unsaid.sunTravels, noon.sunTravels);
}
