#include "game/level/clock_text.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace game {

ClockReading ReadClock(float secondsLeft) {
  // NaN and negatives read 0; huge values are held at the integer limit before the cast.
  const double limit = static_cast<double>(std::numeric_limits<int>::max());
  const double t = std::isnan(secondsLeft) ? 0.0 : std::trunc(static_cast<double>(secondsLeft));
  const int whole = t <= 0 ? 0 : t >= limit ? std::numeric_limits<int>::max() : static_cast<int>(t);
  return {whole / 60, whole % 60};
}

std::string FormatClock(const ClockReading& reading) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", reading.minutes, reading.seconds);
  return buffer;
}

std::string FormatClock(float secondsLeft) { return FormatClock(ReadClock(secondsLeft)); }

}  // namespace game
