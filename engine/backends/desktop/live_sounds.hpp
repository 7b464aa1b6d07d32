#pragma once
// The sounds the mixer makes sample by sample because they follow the game as it plays: how hard a
// car's engine revs, how loud its tyres squeal, a helicopter's blades. Pure functions of the
// game's readings and of the voice's phase, so they can be checked without a sound device.
#include <cstdint>

namespace engine::desktop {

// The engine's pitch (1 = idle) at `speedKmh` with the throttle at `throttle` (0..1): it climbs
// through each of five gears and drops back at the change, and a pressed throttle lifts it a little.
float EngineRevs(float speedKmh, float throttle);

// How loud the tyres squeal (0..1) for a drift of `sideSlipDegrees` (heading to motion, any sign;
// backing straight up is no drift) at `speedKmh`, with a wheel on the ground or not.
float SkidLevel(float sideSlipDegrees, float speedKmh, bool grounded);

// A fixed noise sequence, so every run sounds the same.
struct NoiseSource {
  std::uint32_t state = 0x2545F491u;
  float Next();  // -1..1
};

// One sample of a squeal `seconds` into it (the voice's time, scaled by its pitch), roughened by
// `noise`: a high note that wobbles, over a hiss.
float SkidSample(double seconds, NoiseSource& noise);
// One sample of a rotor `seconds` into it: the chop of the blades over a low turbine whine.
float RotorSample(double seconds, NoiseSource& noise);

}  // namespace engine::desktop
