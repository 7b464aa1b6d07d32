/*
 * Steps the engine by one fixed frame time after another and converts spans of seconds into frame
 * counts.
 */
#include "engine/core/headless_loop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace engine {

HeadlessLoop::HeadlessLoop(Engine& engine, int fps) : engine_(&engine), fps_(std::max(1, fps)) {}

void HeadlessLoop::Frame() {
  engine_->Step(frameSeconds());
  ++framesRun_;
}

void HeadlessLoop::Frames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) Frame();
}

std::int64_t HeadlessLoop::FramesFor(double seconds) const {
  // Negated so that NaN, too, gives 0 frames; a plain `seconds <= 0` would let it through to the
  // integer cast.
  if (!(seconds > 0)) return 0;
  const double frames = std::ceil(seconds * fps_ - 1e-6);
  // Beyond 2^62 frames no run would ever end anyway; converting more would overflow.
  constexpr double kMostFrames = 4.6e18;
  return frames >= kMostFrames ? static_cast<std::int64_t>(kMostFrames) : static_cast<std::int64_t>(frames);
}

}  // namespace engine
