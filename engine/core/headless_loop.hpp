#pragma once
// The headless backend's clock: no window, no wall clock. Every frame passes exactly 1/fps of
// real time, so a run with the same seed, fps and input is the same run every time.
#include <cstdint>

namespace engine {

class Engine;

class HeadlessLoop {
 public:
  // fps below 1 is taken as 1.
  HeadlessLoop(Engine& engine, int fps);

  int fps() const { return fps_; }
  double frameSeconds() const { return 1.0 / fps_; }
  std::int64_t framesRun() const { return framesRun_; }

  void Frame();
  void Frames(std::int64_t count);
  // The number of frames that cover `seconds` of real time: at least that long, never a frame
  // more (a tiny tolerance keeps 0.5 s at 60 fps at 30 frames despite rounding); an absurd span
  // is capped at 4.6e18 frames rather than wrapping round.
  std::int64_t FramesFor(double seconds) const;
  void Advance(double seconds) { Frames(FramesFor(seconds)); }

 private:
  Engine* engine_;
  int fps_;
  std::int64_t framesRun_ = 0;
};

}  // namespace engine
