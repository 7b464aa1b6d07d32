#pragma once
// How the autoplay bot hunts in a destroy level: a ram hurts by the speed the player's car keeps
// through the blow, so every blow needs a run at the enemy and should take its edge, not its
// middle. The hunter picks the enemy it can reach soonest (a wounded one first), turns tightly
// towards it, charges flat out at where it will be, past its side, and after the blow (or a
// miss) runs on into open ground until there is room for the next run-up. It goes round what
// stands in the way, backs away from a wall it faces, and backs out when it stops moving. It
// holds only the player's controls: the pedals, and the steering as a gamepad's stick gives it
// (a held key turns a fast car too gently to follow a moving enemy).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "game/autoplay/drive_keys.hpp"
#include "game/autoplay/stuck_watch.hpp"

namespace game::autoplay {

struct EnemyView {
  int id = 0;  // the same for one enemy from frame to frame
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 velocity{0, 0, 0};  // m/s
  engine::Vector3 forward{0, 0, 1};   // its nose
  float health = 100;                 // as its health bar shows
};

// How far a car at `from` could drive along `direction` (on the ground) before it meets a wall
// or other fixed scenery, at most `range` metres.
using Clearance = std::function<float(const engine::Vector3& from, const engine::Vector3& direction, float range)>;

class HuntDriver {
 public:
  enum class Phase { Turn, Charge, RunOn, Reverse };

  explicit HuntDriver(Clearance clearance = {});

  // One frame of `dt` game seconds against the enemies still standing (none: stop).
  Controls Hunt(const CarView& car, const std::vector<EnemyView>& enemies, float dt);

  // Starts over from a turn towards whichever enemy suits best (after a drive to a repair, say).
  void Regroup();

  Phase phase() const { return phase_; }
  int target() const { return target_; }  // id of the enemy hunted, -1 none

 private:
  // What the hunter makes of the enemy it goes for, this frame.
  struct Sight {
    const EnemyView* enemy = nullptr;
    bool struck = false;            // its health dropped since last frame: a blow landed
    float v = 0;                    // the car's speed, m/s
    float distance = 0;             // to the enemy, on the ground
    engine::Vector3 lead{0, 0, 0};  // where the car would meet it
    float error = 0;                // degrees off the way to `lead`
    bool turning = false;           // slow enough for the tight turn
    float braking = 0;              // metres to slow to turning pace
    bool wallAhead = false;         // closer than that and some room
  };

  Controls Step(const CarView& car, const std::vector<EnemyView>& enemies, float dt, int depth);
  // The enemy hunted (a new pick when the last one is gone); none left: null.
  const EnemyView* Track(const CarView& car, const std::vector<EnemyView>& enemies);
  Sight Look(const CarView& car, const EnemyView& enemy);
  // A back-out that has run its time, a charge that struck or missed.
  void EndSpell(const Sight& s);
  // Running on: whether there is room for the next run-up now (the phase turns).
  bool RoomForRunUp(const Sight& s);
  Controls RunOn(const CarView& car, const Sight& s);
  // Turning: the way round whatever stands between the car and the enemy, if something does.
  std::optional<Controls> GoRound(const CarView& car, const Sight& s, float dt);
  // Turning with a clear way in: charge, back off a wall, get room, or go on turning.
  void ChooseFromTurn(const CarView& car, const Sight& s);
  Controls Back() const;
  // Turning towards the enemy or charging it.
  Controls CloseIn(const CarView& car, const Sight& s, float dt);
  // Backing out, the nose swinging towards the side of `error`.
  void BackOut(float error);
  const EnemyView* Pick(const CarView& car, const std::vector<EnemyView>& enemies) const;
  float Ahead(const CarView& car, float range) const;
  void Enter(Phase phase);
  void EnterRunOn();
  engine::Vector3 OpenWay(const CarView& car, const engine::Vector3& enemy) const;
  engine::Vector3 Detour(const CarView& car, const engine::Vector3& toward) const;

  Clearance clearance_;
  DriveKeys keys_;
  Phase phase_ = Phase::Turn;
  int target_ = -1;
  float targetHealth_ = 0;  // its health last frame: a drop is a blow landed
  float phaseFor_ = 0;      // seconds in this phase
  float reverseSteer_ = 0;
  float side_ = 1;                // which side of the enemy the charge strikes
  engine::Vector3 way_{0, 0, 1};  // where the run on goes
  float nextLook_ = 0;            // when (phase time) to look for open ground again
  bool cornered_ = false;         // a wall cut the last run short: turn where the car is
  bool detouring_ = false;        // the way to the enemy is blocked: going round
  StuckWatch stuck_{3, 1.5f};     // metres a driving car must leave behind within seconds
};

}  // namespace game::autoplay
