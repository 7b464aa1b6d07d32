#pragma once
// The shape of the screen the canvases are fitted to (the window, in pixels), for this program
// run. A canvas keeps its proportions on a screen of another shape: it is scaled evenly until it
// fits, and widened (or heightened) by the rest, so what is anchored to an edge stays at that
// edge and nothing is stretched (Canvas::size). Headless runs set none: the canvases keep their
// reference resolution exactly.
#include "engine/core/engine_system.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Engine;

class UiScreen : public EngineSystem {
 public:
  static UiScreen& Install(Engine& engine);
  static void SetPixels(Vector2 pixels);  // zero in either axis: no screen
  static Vector2 pixels();

 private:
  Vector2 pixels_{0, 0};
};

}  // namespace engine
