#pragma once
// The frame's clocks. Game time runs at real time × timeScale; nothing in game time moves while
// timeScale is 0, real ("unscaled") time always does. Values are set by the engine once per frame,
// so every reader in a frame sees the same clock.

namespace engine {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0.0f;                // game seconds of this frame (fixedDeltaTime in FixedUpdate)
  static inline float unscaledDeltaTime = 0.0f;        // real seconds of this frame
  static inline double time = 0.0;                     // game seconds since the run started
  static inline double unscaledTime = 0.0;             // real seconds since the run started
  static inline double fixedTime = 0.0;                // game time of the last fixed step
  static inline float fixedDeltaTime = 0.02f;          // the fixed physics step
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // a long frame is clamped to this
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime); }

  // Back to the values a program run starts with.
  static void Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = fixedTime = 0.0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};

}  // namespace engine
