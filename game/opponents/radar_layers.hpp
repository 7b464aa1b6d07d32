#pragma once
// The radar's layers: blips on "Radar" are seen by the radar camera only, blips on "Invisible"
// by no camera.
namespace game {

inline constexpr int kRadarLayer = 20;
inline constexpr int kInvisibleLayer = 21;

// Names the two layers (the same numbers every time; naming them again changes nothing).
void DefineRadarLayers();

}  // namespace game
