#pragma once
// The files that ship with the game beside its executable (fonts, sounds, textures): the folder
// share/missiondrive next to the executable's bin folder, as `cmake --install` lays it out. The
// build makes the same folder in the build tree (build/share/missiondrive beside build/app), so a
// built game and an installed one find their files alike, and neither needs the source tree.
#include <filesystem>

namespace engine::files {

// The folder, found from the running executable; empty when the executable cannot be located.
const std::filesystem::path& ShippedDir();

// `relative` inside ShippedDir() ("fonts/DejaVuSans.ttf"); empty when no such file is there.
std::filesystem::path ShippedFile(const std::filesystem::path& relative);

}  // namespace engine::files
