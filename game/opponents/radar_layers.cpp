/*
 * Registers both layer numbers under their names; RadarBlips calls it before making its blips.
 */
#include "game/opponents/radar_layers.hpp"

#include "engine/physics/layers.hpp"

namespace game {

void DefineRadarLayers() {
  engine::LayerMask::Define(kRadarLayer, "Radar");
  engine::LayerMask::Define(kInvisibleLayer, "Invisible");
}

}  // namespace game
