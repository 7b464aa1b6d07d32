#pragma once
// Shows a scenario's frames in the window while the scenario runner drives the run: after every
// frame (also while an ad keeps the game in the background) it handles the window's events, draws
// and presents, no faster than the scenario's frame rate so a person can follow. Closing the
// window stops the scenario.
#include <string>

#include "engine/core/engine_system.hpp"

namespace engine {
class Engine;
}

namespace engine::desktop {

class DesktopFrontend;
struct DesktopOptions;

class WindowPresenter : public EngineSystem {
 public:
  // What outlives one program run of the scenario (a `restart` starts another).
  struct Shared {
    double clock = 0;  // real seconds of the scenario so far, over every run
    bool screenshotTaken = false;
    std::string screenshotError;
  };

  WindowPresenter(Engine& engine, DesktopFrontend& frontend, const DesktopOptions& options, Shared& shared)
      : engine_(engine), frontend_(frontend), options_(options), shared_(shared) {}

  void EndOfFrame() override;
  void BackgroundTick(double realSeconds) override;

 private:
  void Show(double frameSeconds);

  Engine& engine_;
  DesktopFrontend& frontend_;
  const DesktopOptions& options_;
  Shared& shared_;
  double lastShown_ = -1;
};

}  // namespace engine::desktop
