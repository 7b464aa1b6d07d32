#pragma once
// Gives a level's ground and roads their surface pictures once the level is built (on the first
// frame): grass over the terrain's own colours, asphalt on roads made to follow the ground.
// Scenery with a texture of its own keeps it.
#include "engine/core/component.hpp"

namespace game {

class SurfaceTextures : public engine::Component {
 public:
  float grassTile = 6;    // metres across one picture of grass
  float asphaltTile = 5;  // and of asphalt

  void Start() override;
};

}  // namespace game
