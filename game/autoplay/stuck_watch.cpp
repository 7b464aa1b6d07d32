/*
 * Measures how long a throttling car stays within `radius_` of an anchor point; leaving that
 * circle or releasing the throttle moves the anchor and restarts the count.
 */
#include "game/autoplay/stuck_watch.hpp"

namespace game::autoplay {

bool StuckWatch::Stuck(const CarView& car, bool throttling, float dt) {
  if (!throttling || FlatLength(car.position - at_) > radius_) {
    at_ = car.position;
    slowFor_ = 0;
    return false;
  }
  slowFor_ += dt;
  if (slowFor_ < seconds_) return false;
  // The anchor stays put, so a car still held there is reported again after another full
  // `seconds_`.
  slowFor_ = 0;
  return true;
}

}  // namespace game::autoplay
