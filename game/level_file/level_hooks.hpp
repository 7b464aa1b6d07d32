#pragma once
// Named pieces of C++ for what a level needs once and no kind or action can say: a level file
// lists them under "hooks" and they run after the level's objects are built.
#include <string>

namespace game::level_file {

class LevelContext;

bool IsLevelHook(const std::string& name);
void RunLevelHook(const std::string& name, LevelContext& level);

}  // namespace game::level_file
