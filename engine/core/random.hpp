#pragma once
// Seeded random numbers. The generator and the ranges are our own arithmetic, not the standard
// library's distributions, so a seed gives the same run on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [min, max] for floats.
  static float Range(float min, float max);
  // Uniform in [min, max) for ints: the upper bound is excluded; min when max <= min.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float value();
};

}  // namespace engine
