/*
 * Gives each test its own window and data folder on one display shared by the whole program. SetUp
 * opens only the window; a test must then call StartBareRun or StartGame before Frame or Shot,
 * which both use the engine. TearDown takes the run apart before the window, then deletes the
 * folder.
 */
#include "tests/desktop/window_fixture.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>

#include "app/run_setup.hpp"
#include "engine/backends/desktop/virtual_display.hpp"
#include "engine/services/input.hpp"
#include "engine/services/quality_settings.hpp"

namespace desktop_testing {
namespace {

// One display for the whole test program; nullptr (with the reason) when none could start.
struct Display {
  std::unique_ptr<engine::desktop::VirtualDisplay> display;
  std::string why;
};

// The static is filled on the first call, and a failed start is kept too, so later tests skip with
// the same reason instead of trying again.
Display& TheDisplay() {
  static Display d = [] {
    Display out;
    out.display = engine::desktop::VirtualDisplay::Start(out.why);
    return out;
  }();
  return d;
}

}  // namespace

void WindowRun::SetUp() {
  Display& d = TheDisplay();
  // The skip returns from here with no window open, so a derived SetUp must check IsSkipped()
  // before it goes on.
  if (!d.display) GTEST_SKIP() << "window tests skipped: no X server could be started (" << d.why << ")";
  std::random_device rd;
  dataDir_ = std::filesystem::temp_directory_path() / ("md-window-" + std::to_string(rd()) + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir_);
  std::string error;
  frontend_ = engine::desktop::DesktopFrontend::Open(Options(), error);
  ASSERT_TRUE(frontend_) << "the window did not open on " << d.display->name() << ": " << error;
}

engine::desktop::DesktopOptions WindowRun::Options() const {
  engine::desktop::DesktopOptions options;
  options.vsync = false;
  return options;
}

void WindowRun::TearDown() {
  // TearDown also runs after a skipped or failed SetUp, hence the checks for what was never made.
  if (engine_) engine_->Shutdown();
  engine_.reset();
  frontend_.reset();
  // With an error code, a folder that cannot be removed does not throw out of TearDown.
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void WindowRun::StartBareRun() {
  engine::EngineOptions options;
  options.dataDir = dataDir_;
  engine_ = std::make_unique<engine::Engine>(options);
  engine::Input::Install(*engine_);
  engine::QualitySettings::Install(*engine_);
}

void WindowRun::StartGame() {
  app::RunConfig config;
  config.dataDir = dataDir_;
  engine_ = app::StartRun(config);
}

void WindowRun::Frame(int n) {
  for (int i = 0; i < n; ++i) {
    frontend_->PumpEvents(*engine_, true);
    // A suspended window stops only the step; events, drawing and presenting go on.
    if (!frontend_->suspended()) engine_->Step(1.0 / 60);
    frontend_->AfterStep(*engine_);
    frontend_->Render(*engine_);
    frontend_->Present();
  }
}

engine::desktop::Picture WindowRun::Shot() {
  frontend_->Render(*engine_);
  // Captured before Present, because a swap may leave the back buffer's contents undefined. No
  // step runs, so game time stands still.
  auto p = frontend_->Capture();
  frontend_->Present();
  return p;
}

void WindowRun::SavePicture(const engine::desktop::Picture& p, const std::string& name) {
  if (const char* dir = std::getenv("MD_TEST_SHOTS")) engine::desktop::WritePng(std::filesystem::path(dir) / name, p);
}

bool Near(const engine::desktop::Picture::Pixel& p, const engine::Color& c, int tolerance) {
  // A wanted 0.8 becomes 204, so a tolerance of 6 accepts 198 to 210. Alpha is not compared.
  auto close = [&](std::uint8_t got, float want) {
    return std::abs(static_cast<int>(got) - static_cast<int>(std::lround(want * 255))) <= tolerance;
  };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

int DistinctColours(const engine::desktop::Picture& p) {
  std::set<std::uint32_t> colours;
  // Looks at every seventh pixel (28 bytes apart), so a colour found only between samples is not
  // counted.
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4 * 7)
    colours.insert(static_cast<std::uint32_t>(p.rgba[i]) << 16 | static_cast<std::uint32_t>(p.rgba[i + 1]) << 8 |
                   p.rgba[i + 2]);
  return static_cast<int>(colours.size());
}

}  // namespace desktop_testing
