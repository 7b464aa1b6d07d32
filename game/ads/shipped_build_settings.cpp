/*
 * Chooses where settings come from: a given path is read from disk, an empty one selects the
 * built-in text.
 */
#include "game/ads/shipped_build_settings.hpp"

namespace game {

BuildSettings LoadBuildSettings(const std::filesystem::path& file, std::vector<std::string>& problems) {
  if (!file.empty()) return ReadBuildSettings(file, problems);
  return ParseBuildSettings(std::string(ShippedBuildSettingsText()), kShippedBuildSettingsName, problems);
}

}  // namespace game
