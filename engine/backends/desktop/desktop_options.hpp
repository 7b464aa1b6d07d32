#pragma once
// How the game window is opened and run (the command line's window options).
#include <filesystem>
#include <string>

namespace engine::desktop {

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Losing the window's focus puts the game in the background until the focus comes back.
  bool suspendOnFocusLoss = true;
  // Write a PNG of the window after this many seconds of real time, then end the run.
  std::filesystem::path screenshot;
  double screenshotAfter = 0;
  // Replay this scenario in the window (on the script's own clock) instead of playing.
  std::filesystem::path script;
  int fps = 60;  // the scenario clock's frames per second
  // Play on the scenario clock too: every frame passes 1/fps, paced to that rate (a recording).
  bool fixedStep = false;
  bool verbose = false;
  bool sound = true;
  // Smooth edges at High quality on a software renderer too, where they more than double the frame.
  bool softwareMultisample = false;
  std::string title = "Mission Drive";
};

}  // namespace engine::desktop
