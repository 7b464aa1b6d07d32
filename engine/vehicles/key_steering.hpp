#pragma once
// Steering from keys made into a wheel a person can hold a curve with. A key held does not throw
// the wheels to full lock: the steer ramps towards the key's side, more slowly the faster the car
// goes, and lets go back to the centre when the keys are released (or both are held).
//
// The ramp is a first-order lag, so short taps add up in proportion to how long they are held:
// tapping a key steers a little, as a tapping driver (or the autoplay bot) expects.
namespace engine {

class KeySteering {
 public:
  float rampTime = 0.08f;          // seconds of lag at a standstill
  float rampTimePerSpeed = 0.02f;  // extra seconds of lag per m/s of speed

  // One step of `dt` seconds: `keys` is -1 (left), 0 or 1 (right), `speed` in m/s. Returns the
  // steer, -1..1.
  float Step(float keys, float speed, float dt);
  float value() const { return value_; }
  void Reset() { value_ = 0; }

 private:
  float value_ = 0;
};

}  // namespace engine
