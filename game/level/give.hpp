#pragma once
// A zone that runs its scene-configured event list each time a "Player" collider enters it (a
// coin gift, say). A vehicle whose several colliders are tagged "Player" fires it once for each.
#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"

namespace game {

using tg = engine::EventList;

class Give : public engine::Component {
 public:
  tg OnTrg;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
