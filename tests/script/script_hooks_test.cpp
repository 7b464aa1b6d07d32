// The harness's hooks belong to one program run: the game's `damage` reaches its vehicles in a
// run of the game, and a later run without the game has no such hook left over.
#include <functional>
#include <memory>
#include <sstream>

#include "app/demo_scene.hpp"
#include "app/run_setup.hpp"
#include "engine/script/script_runner.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

class ScriptHooksRun : public testing_support::FreshRun {
 protected:
  int Run(const std::string& text, std::function<std::unique_ptr<engine::Engine>()> start) {
    EndRun();
    engine::script::RunnerOptions options;
    options.startRun = [start = std::move(start)](const std::filesystem::path&) { return start(); };
    out.str("");
    err.str("");
    return engine::script::RunScript("hooks.scn", text, options, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(ScriptHooksRun, DamageReachesTheGamesVehiclesOnlyInARunOfTheGame) {
  app::RunConfig config;
  config.dataDir = dataDir();
  ASSERT_EQ(Run("scene 1\nframes 2\ndamage player 10\n", [config] { return app::StartRun(config); }), 0)
      << out.str() << err.str();

  const int code = Run("scene Demo\ndamage PlayerCar 10\n", [dir = dataDir()] {
    engine::EngineOptions options;
    options.dataDir = dir;
    auto bare = std::make_unique<engine::Engine>(options);
    app::RegisterDemoScene(*bare);
    return bare;
  });
  EXPECT_EQ(code, 2) << out.str();
  EXPECT_EQ(err.str(), "hooks.scn:2: damage needs the game's vehicle health, which this build does not have\n");
}

}  // namespace
