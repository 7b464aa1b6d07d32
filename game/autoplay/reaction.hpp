#pragma once
// A person acts a reaction time after deciding: each new intent is carried out once its time has
// come, drawn per decision between kReactMin and kReactMax and never before the intent decided
// earlier (the hands keep the order the eyes saw things in).
#include <algorithm>
#include <deque>

#include "game/autoplay/bot_random.hpp"

namespace game::autoplay {

inline constexpr float kReactMin = 0.2f, kReactMax = 0.35f;  // seconds from seeing to acting

template <class Intent>
class Reaction {
 public:
  explicit Reaction(BotRandom& random) : random_(random) {}

  // What was decided now, `dt` game seconds after the last step; then acting() is what the hands
  // carry out.
  void Step(const Intent& decided, float dt) {
    now_ += dt;
    if (!(decided == decided_)) {
      decided_ = decided;
      lastDue_ = std::max(lastDue_, now_ + random_.Range(kReactMin, kReactMax));
      pending_.push_back({lastDue_, decided});
    }
    while (!pending_.empty() && pending_.front().due <= now_) {
      acting_ = pending_.front().intent;
      pending_.pop_front();
    }
  }

  const Intent& decided() const { return decided_; }  // the last intent decided
  const Intent& acting() const { return acting_; }    // the one the hands carry out

 private:
  struct Pending {
    float due;
    Intent intent;
  };
  BotRandom& random_;
  std::deque<Pending> pending_;
  Intent decided_{}, acting_{};
  float now_ = 0, lastDue_ = 0;
};

}  // namespace game::autoplay
