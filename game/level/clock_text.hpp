#pragma once
// How the level clock reads on screen: whole minutes and seconds, each at least two digits.
#include <string>

namespace game {

struct ClockReading {
  int minutes = 0;
  int seconds = 0;
};

// The time left cut down to whole seconds (toward zero), split into minutes and seconds. A clock
// that has run past zero reads 0:00; a time beyond the integer range reads as its largest value.
ClockReading ReadClock(float secondsLeft);
// "03:07" for 3 min 7 s, "125:00" for 125 min.
std::string FormatClock(const ClockReading& reading);
std::string FormatClock(float secondsLeft);

}  // namespace game
