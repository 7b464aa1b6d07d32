#pragma once
// The level's radar (see RadarBlips): the player's view of the enemies and the goal.
#include "game/opponents/radar_blips.hpp"

namespace game {

class Radar : public RadarBlips {};

}  // namespace game
