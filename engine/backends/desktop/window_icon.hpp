#pragma once
// The window's icon, drawn in code after the installed one (data/desktop/missiondrive.svg): a red
// car on an orange-striped road under a dusk sky, a target ahead. Kept in step with that file by
// hand: the shapes below are its shapes, in its 128-unit square.
#include <cstdint>
#include <vector>

namespace engine::desktop {

// `size` × `size` pixels, 4 bytes each (red, green, blue, alpha), rows from the top; edges are
// smoothed by sampling each pixel 4 × 4 times.
std::vector<std::uint8_t> DrawWindowIcon(int size);

}  // namespace engine::desktop
