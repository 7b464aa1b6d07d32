#pragma once
// The build settings shipped with the game (data/build_settings.json), built into the executable
// so that an installed game needs no file beside it, and where a run takes its settings from.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/build_settings.hpp"

namespace game {

// Names the built-in settings in every report about them.
inline constexpr const char* kShippedBuildSettingsName = "data/build_settings.json (built in)";

// The bytes of data/build_settings.json as it was when the game was built.
std::string_view ShippedBuildSettingsText();

// The settings of `file`, or the built-in ones when `file` is empty; faults go to `problems`.
BuildSettings LoadBuildSettings(const std::filesystem::path& file, std::vector<std::string>& problems);

}  // namespace game
