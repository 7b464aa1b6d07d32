#pragma once
// Reporting a fault of the game's build settings.
#include <string>

namespace game {

// The debug log, and standard error unless the log goes there already.
void ReportSettingsProblem(const std::string& line);

}  // namespace game
