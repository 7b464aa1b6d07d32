#pragma once
// Window tests: a private X display (Xvfb, Mesa's software renderer) for the whole test program,
// a game window on it, and a fresh program run. Without Xvfb every window test is skipped with
// a line that says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/core/engine.hpp"
#include "engine/media/color.hpp"

namespace desktop_testing {

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The window to open (1280 × 720, no vsync, unless a test wants another).
  virtual engine::desktop::DesktopOptions Options() const;

  // A bare run (input and the quality level only) or the whole game as the program starts it.
  void StartBareRun();
  void StartGame();
  // One frame of the window's loop: events, a step of 1/60 s, sound, drawing, presenting.
  void Frame(int n = 1);
  // Draws the current state and reads it back (before presenting it).
  engine::desktop::Picture Shot();
  void SavePicture(const engine::desktop::Picture& p, const std::string& name);

  engine::Engine& engine() { return *engine_; }
  engine::desktop::DesktopFrontend& frontend() { return *frontend_; }
  engine::Vector2 window() const { return frontend_->windowSize(); }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::desktop::DesktopFrontend> frontend_;
};

// How close two channels must be to count as the same colour (software rendering rounds).
inline constexpr int kColourTolerance = 6;

bool Near(const engine::desktop::Picture::Pixel& p, const engine::Color& c, int tolerance = kColourTolerance);
// How many different colours the picture holds (a blank window has one).
int DistinctColours(const engine::desktop::Picture& p);

}  // namespace desktop_testing
