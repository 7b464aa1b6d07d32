// The window as a desktop program's: full screen by F11 (the test display has no window manager),
// a smallest size, and the settings the game asks for applied at once.
#include <gtest/gtest.h>

#include "engine/backends/desktop/drawable_size.hpp"
#include "engine/backends/desktop/sdl_window.hpp"
#include "engine/services/display_settings.hpp"
#include "tests/desktop/window_fixture.hpp"

namespace desktop_testing {
namespace {

using engine::DisplaySettings;
using engine::KeyCode;
using engine::desktop::SdlWindow;

class WindowBasics : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    if (IsSkipped()) return;
    StartBareRun();
    Frame();
  }
};

TEST_F(WindowBasics, F11FillsTheDisplayWithoutAWindowManagerAndComesBackToTheWindow) {
  const engine::Vector2 windowed = window();
  for (int press = 1; press <= 4; ++press) {
    frontend().PushKey(KeyCode::F11, true);
    frontend().PushKey(KeyCode::F11, false);
    Frame(2);
    const bool full = press % 2 == 1;
    EXPECT_EQ(frontend().fullscreen(), full) << press;
    EXPECT_EQ(DisplaySettings::fullscreen(), full) << "the settings panel sees the window's state";
    EXPECT_EQ(window(), full ? engine::Vector2(1920, 1080) : windowed) << press;
    EXPECT_EQ(Shot().width, full ? 1920 : static_cast<int>(windowed.x)) << "drawn at the window's size";
    const auto server = engine::desktop::ServerDrawableSize();
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(server->x, full ? 1920 : static_cast<int>(windowed.x)) << "the X server's window " << press;
  }
}

// Opened full screen (--fullscreen): the window covers the display from its first frame.
class FullScreenStart : public WindowBasics {
 protected:
  engine::desktop::DesktopOptions Options() const override {
    auto options = WindowBasics::Options();
    options.fullscreen = true;
    options.width = 800;  // well short of the display both ways
    options.height = 450;
    return options;
  }
};

TEST_F(FullScreenStart, CoversTheWholeDisplayWithoutAWindowManager) {
  EXPECT_TRUE(frontend().fullscreen());
  EXPECT_EQ(window(), engine::Vector2(1920, 1080));
  // What the X server holds, not only what SDL believes (the two differed, and the picture was
  // cut at the old width).
  const auto server = engine::desktop::ServerDrawableSize();
  ASSERT_TRUE(server.has_value());
  EXPECT_EQ(server->x, 1920);
  EXPECT_EQ(server->y, 1080);
}

TEST_F(WindowBasics, TheWindowIsNeverSmallerThanItsMinimum) {
  frontend().ResizeWindow({200, 100});
  Frame(2);
  EXPECT_GE(window().x, SdlWindow::kMinimumWidth);
  EXPECT_GE(window().y, SdlWindow::kMinimumHeight);
}

TEST_F(WindowBasics, FullScreenAndVsyncAskedForByTheGameApplyOnTheNextFrame) {
  DisplaySettings::SetFullscreen(true);
  Frame();
  EXPECT_TRUE(frontend().fullscreen());
  EXPECT_EQ(window(), engine::Vector2(1920, 1080));
  DisplaySettings::SetFullscreen(false);
  DisplaySettings::SetVsync(true);
  Frame();
  EXPECT_FALSE(frontend().fullscreen());
  // The software renderer may refuse vsync; the setting then says what the window does.
  EXPECT_EQ(DisplaySettings::vsync(), frontend().vsync());
  DisplaySettings::SetVsync(false);
  Frame();
  EXPECT_FALSE(frontend().vsync());
  EXPECT_FALSE(DisplaySettings::vsync());
}

}  // namespace
}  // namespace desktop_testing
