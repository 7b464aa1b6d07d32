#pragma once
// Scrolls the main texture of its object's renderer: the offset is (offsetX, offsetY) times minus
// the game time, worked out from the clock each frame (not added up), so it stands still while
// the game is paused and never drifts.
#include "engine/core/component.hpp"

namespace game {

class OffsetTexture : public engine::Component {
 public:
  float offsetX = 0;  // texture widths per second
  float offsetY = 0;

  void Update() override;
};

}  // namespace game
