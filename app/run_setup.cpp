/*
 * Turns a RunConfig into a ready Engine that the caller owns. The settings are split up on the
 * way: the engine takes the data directory, seed and verbosity, while the ads, build and level
 * paths go to the installers that read them. `fps` is not used here; the front ends are given it
 * separately.
 */
#include "app/run_setup.hpp"

#include "app/damage_command.hpp"
#include "app/demo_scene.hpp"
#include "engine/ads_sdk/simulated_networks.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/application.hpp"
#include "engine/services/input.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/services/settings_store.hpp"
#include "game/install.hpp"

namespace app {

using engine::Analytics;
using engine::Application;
using engine::Engine;
using engine::EngineOptions;
using engine::Input;
using engine::KeyBindings;
using engine::PhysicsWorld;
using engine::SettingsStore;

std::unique_ptr<Engine> StartRun(const RunConfig& config) {
  EngineOptions options;
  options.dataDir = config.dataDir;
  options.seed = config.seed;
  options.verbose = config.verbose;
  auto engine = std::make_unique<Engine>(options);
  SettingsStore::Install(*engine);
  Analytics::Install(*engine);
  Application::Install(*engine);
  Input::Install(*engine);
  KeyBindings::Load(config.dataDir, config.verbose);
  PhysicsWorld::Install(*engine);
  engine::ads::InstallSimulatedNetworks(*engine, config.adsFile);
  // The level folders go from weakest to strongest: a scenario's folder comes after --levels.
  game::InstallGame(*engine, {config.buildSettingsFile, {config.levelsDir, config.scriptLevelsDir}});
  ConnectDamageCommand(*engine);
  RegisterDemoScene(*engine);
  return engine;
}

}  // namespace app
