#pragma once
// The game in a web page: the desktop front end's frame (events, step, draw, present) once per
// animation frame of the browser, through emscripten's main loop. The page (web/index.html)
// reads what the loop reports: `Module.mdFirstFrame` (ms since the page began, at the first
// frame shown), `Module.mdFrameMs` (the mean time spent in a frame over the last second),
// `Module.mdFps`, and `Module.mdQuit()` is called when the game quits.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backends/desktop/desktop_options.hpp"

namespace engine {
class Engine;
}

namespace engine::web {

// Opens the canvas's window and starts the loop; returns at once (the browser calls the frames).
// Returns 1 when no window could be opened (the reason goes to the console), else 0.
// `afterFrame` (if any) runs after each frame's step.
int RunInPage(const desktop::DesktopOptions& options, std::function<std::unique_ptr<Engine>()> startRun,
              std::filesystem::path dataDir, std::function<void(Engine&)> afterFrame = nullptr);

}  // namespace engine::web
