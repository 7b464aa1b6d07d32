#pragma once
// `missiondrive --check-levels [DIR]`: reads and checks every level file (the built-in ones, or
// the built-in ones with DIR's over them) without starting the game.
#include <filesystem>
#include <ostream>

namespace app {

// Writes each refused file's message to `err` and a count to `out`; returns 0 when every file
// is sound, else 2.
int CheckLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

}  // namespace app
