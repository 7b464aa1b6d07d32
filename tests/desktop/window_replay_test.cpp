// A scenario replayed in the window runs on its own clock to its end, whatever happens to the
// window's focus (another window opening over it), as a recorded session does.
#include <fstream>
#include <sstream>

#include "app/run_setup.hpp"
#include "engine/backends/desktop/run_window.hpp"
#include "engine/core/engine_system.hpp"
#include "tests/desktop/window_fixture.hpp"

namespace desktop_testing {
namespace {

// Takes the focus away from the window half a second into the scenario (once the window has
// its own focus from the display), as another window opening over it would.
class FocusThief : public engine::EngineSystem {
 public:
  explicit FocusThief(engine::desktop::DesktopFrontend& pusher) : pusher_(pusher) {}
  void EndOfFrame() override {
    if (++frames_ == 30) pusher_.PushFocusChange(false);  // events reach every window of the program
  }

 private:
  engine::desktop::DesktopFrontend& pusher_;
  int frames_ = 0;
};

TEST_F(WindowRun, AScenarioReplayedInTheWindowRunsOnWhenTheWindowLosesTheFocus) {
  const std::filesystem::path script = dataDir_ / "countdown.scn";
  std::ofstream(script) << "scene Demo\nclick StartCountdown\nframes 5\n"
                           "until text CountdownText \"Go!\" within 4\nexpect timescale 1\n";
  engine::desktop::DesktopOptions options = Options();
  options.script = script;
  options.sound = false;
  app::RunConfig config;
  config.dataDir = dataDir_ / "data";
  std::ostringstream out, err;
  const int code = engine::desktop::RunWindow(
      options,
      [&](const std::filesystem::path&) {
        auto engine = app::StartRun(config);
        engine->AddSystem<FocusThief>(frontend());
        return engine;
      },
      out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n") << err.str();
}

}  // namespace
}  // namespace desktop_testing
