#pragma once
// The game in a window: what `missiondrive` does without --headless.
//
// Plays the run that `startRun` builds, from the scene at build index 0, in real time (frames
// measured, a long one counted as at most 0.1 s; with `fixedStep`, 1/fps each) until the player
// closes the window or the game quits. With a scenario it replays it in the window on the scenario's own clock instead
// (the program's exit code is then the scenario's). With a screenshot file it writes a PNG of the window after
// `screenshotAfter` seconds of real time (the scenario's clock in a replay) and, when playing, ends the run there.
//
// Returns the program's exit code: 0, the scenario's code, or 1 (no window could be opened — one
// line says why and points to --headless — or the screenshot could not be written).
#include <functional>
#include <iosfwd>
#include <memory>

#include "engine/backends/desktop/desktop_options.hpp"
#include "engine/script/script_runner.hpp"

namespace engine {
class Engine;
}

namespace engine::desktop {

// `startRun` is given a scenario's own levels folder (empty when playing, or when it has none).
int RunWindow(const DesktopOptions& options, const script::StartRun& startRun, std::ostream& out, std::ostream& err);

}  // namespace engine::desktop
