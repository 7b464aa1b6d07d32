/*
 * Both engine hooks lead to Show, which handles events, advances the shared clock, draws, takes
 * the one requested screenshot when due, presents and then waits out the rest of the frame.
 */
#include "engine/backends/desktop/window_presenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backends/desktop/desktop_frontend.hpp"
#include "engine/core/time.hpp"

namespace engine::desktop {
namespace {

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void WindowPresenter::EndOfFrame() { Show(Time::unscaledDeltaTime); }

void WindowPresenter::BackgroundTick(double realSeconds) { Show(realSeconds); }

void WindowPresenter::Show(double frameSeconds) {
  // The exception is what ends the scenario, before anything more is drawn.
  if (!frontend_.PumpEvents(engine_, false)) throw std::runtime_error("the window was closed");
  shared_.clock += frameSeconds;
  frontend_.AfterStep(engine_);
  frontend_.Render(engine_);
  // The small tolerance lets a clock summed from many rounded steps still reach its mark on the
  // intended frame.
  if (!options_.screenshot.empty() && !shared_.screenshotTaken && shared_.clock >= options_.screenshotAfter - 1e-9) {
    // Set whatever WritePng returns, so a failed screenshot is not tried again, not even after a
    // restart, since the flag is shared.
    shared_.screenshotTaken = true;
    shared_.screenshotError = WritePng(options_.screenshot, frontend_.Capture());
  }
  frontend_.Present();
  const double frame = 1.0 / std::max(1, options_.fps);
  // Negative until the first frame has been shown, which therefore does not wait.
  if (lastShown_ >= 0) {
    const double wait = lastShown_ + frame - Seconds();
    // Cut to whole milliseconds: at 60 fps with 10 ms used, 6.7 ms remain and the delay asks for
    // 6.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  // Taken after the delay, so a late frame moves the schedule on instead of making later ones
  // hurry.
  lastShown_ = Seconds();
}

}  // namespace engine::desktop
