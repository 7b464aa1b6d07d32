/*
 * All draws advance one shared state, so a result depends on the seed and on how many draws came
 * before.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {
// splitmix64: small, fast and fully specified.
std::uint64_t g_state = 0x9E3779B97F4A7C15ull;

std::uint64_t Next() {
  std::uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) { g_state = seed; }

// Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number makes
// both 0 and 1 reachable.
float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  // Returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  // Widened first, since max - min can overflow int. Range(3, 7) has span 4 and gives 3 to 6.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
