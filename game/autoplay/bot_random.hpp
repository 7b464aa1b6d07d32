#pragma once
// The bot's own random numbers, apart from the game's: a bot run with seed N leaves the world's
// randomness (an attack truck's aim, a spawner's timing) as a player with seed N meets it.
#include <cstdint>

namespace game::autoplay {

class BotRandom {
 public:
  explicit BotRandom(std::uint64_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // Uniform in [min, max].
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) / 16777215.0f; }

 private:
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace game::autoplay
