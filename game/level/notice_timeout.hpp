#pragma once
// Puts a notice away by itself: the object switches itself off `seconds` of real time after it
// was switched on (the checkpoint notice, say), so it also goes while the level is paused.
#include "engine/core/component.hpp"

namespace game {

class NoticeTimeout : public engine::Component {
 public:
  float seconds = 2.0f;

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
