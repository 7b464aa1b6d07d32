#pragma once
// Steering from keys made into a wheel a person can hold a curve with. A key held does not throw
// the wheels to full lock: the steer moves out towards the key's side at an even pace, a little
// more slowly the faster the car goes, and comes back to the centre quickly when the keys are
// released (or both are held), so that the car straightens as soon as the key is up.
//
// A short tap steers a little, less than in proportion to its length (the wheel has only begun
// to move when it comes back): a fine correction. A key held longer gives the whole turn.
namespace engine {

class KeySteering {
 public:
  float rampTime = 0.1f;            // seconds from the centre to a full steer at a standstill
  float rampTimePerSpeed = 0.002f;  // extra seconds per m/s of speed
  float releaseTime = 0.025f;       // seconds of lag back towards the centre (a first-order lag)

  // One step of `dt` seconds: `keys` is -1 (left), 0 or 1 (right), `speed` in m/s. Returns the
  // steer, -1..1.
  float Step(float keys, float speed, float dt);
  float value() const { return value_; }
  void Reset() { value_ = 0; }

 private:
  float value_ = 0;
};

}  // namespace engine
