#pragma once
// How the person bot hunts in a destroy level, from the radar and what the camera shows. It picks
// the enemy whose blip is nearest, watches the blip move for a moment (turned to the ground by
// the radar's "N", less the car's own way at the speedometer's speed) to see where the enemy is
// going, turns tightly towards it, charges where it will be, and after the blow runs on for room
// before it comes again. A ram hurts by the speed the car keeps through it: every blow needs a run
// at the enemy. Walls are seen in the view: a charge that meets one before the enemy heads off to
// the open side to come at it another way, and a car nose to a wall backs round; walls are judged
// from the car's nose as drawn, not from the camera behind it. Hurt, it breaks off for a repair it
// sees (turning round to find one), and hunts on once mended. Once it has seen its car on its side it goes for a
// repair whatever the bar says (a roll costs more than a full bar: a car that lives through one is badly hurt).
// A car seen heeling over (up an enemy's flank, onto a pile) is set back on its wheels with RESET
// before it goes over. An enemy it has gone at for long without landing a blow (pinned behind a
// pile, say) is left for another one for a while.
#include <functional>

#include "engine/core/math.hpp"
#include "game/autoplay/player_view.hpp"

namespace game::autoplay {

struct Intent;

class PersonHunt {
 public:
  enum class Phase { Turn, Charge, RunOn, Round, Back, Repair };

  using Clear = std::function<float(float degrees, float range)>;
  using Repair = std::function<bool(float& degrees, float& metres)>;
  using Tipped = std::function<bool()>;
  using Gauge = std::function<float()>;
  static constexpr float kRepairAt = 0.6f, kMended = 0.9f;  // the health bar's fill

  // `clear`: metres clear at `degrees` right of the view, as far as `range` (the camera's rays);
  // `repair`: the nearest repair in the view; `tipped`: the car shows on its side; `heel`: degrees
  // the car heels over; `reach`: metres from the camera to the car's nose.
  explicit PersonHunt(Clear clear = {}, Repair repair = {}, Tipped tipped = {}, Gauge heel = {}, Gauge reach = {});

  Intent Hunt(const PlayerView& view, float dt);
  // Starts over from a turn (after backing out of something, say).
  void Regroup();

  Phase phase() const { return phase_; }
  int target() const { return target_; }  // the blip hunted, -1 none

 private:
  // The enemy hunted as the radar shows it this frame, on the ground's axes (x east, y north).
  struct Sight {
    bool seen = false;
    engine::Vector2 at{0, 0};    // metres from the car
    engine::Vector2 lead{0, 0};  // where the car would meet it
    float distance = 0;
    float bearing = 0;  // degrees right of the nose to `lead`
  };

  Sight Look(const PlayerView& view, float dt);
  // To the repair in sight, or round to find one.
  Intent GoForRepair(const PlayerView& view, float wall);
  void Enter(Phase phase);

  Clear clear_;
  Repair repair_;
  Tipped tipped_;
  Gauge heel_, reach_;
  bool rolled_ = false;  // seen on its side since the last repair
  Phase phase_ = Phase::Turn;
  float phaseFor_ = 0;
  int target_ = -1;
  bool tracked_ = false;  // `last_` holds the target's place of the frame before
  engine::Vector2 last_{0, 0}, velocity_{0, 0};
  float watchedFor_ = 0;      // seconds the blip's way has been watched
  float lastSpeed_ = 0;       // the speedometer a moment ago: a sudden drop is a blow
  float speedAge_ = 0;        // seconds since `lastSpeed_` was read
  float backSteer_ = 0;       // the steer backing round
  float runSide_ = 0;         // which way the run on bends off a wall, + right
  bool afterBlow_ = false;    // running on from a blow, the enemy still at the nose
  bool backToRound_ = false;  // backing off what it was going round, to go on round it after
  float sinceBlow_ = 0;       // seconds hunting this target without a blow landed
  float seekingFor_ = 0;      // seconds gone for a repair while hurt
  float noRepairFor_ = 0;     // seconds left hunting on before a repair is looked for again
  int shunned_ = -1;          // a blip given up on for a while, -1 none
  float shunnedFor_ = 0;      // seconds left of leaving it be
};

}  // namespace game::autoplay
