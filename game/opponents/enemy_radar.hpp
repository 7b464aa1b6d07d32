#pragma once
// A second, independent radar (see RadarBlips), with its own tracked list, template and reach.
#include "game/opponents/radar_blips.hpp"

namespace game {

class EnemyRadar : public RadarBlips {};

}  // namespace game
