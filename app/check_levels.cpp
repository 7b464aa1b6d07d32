/*
 * Loads the level catalog once and reports from it, refusals before the count; a single refused
 * file is enough to make the exit code 2.
 */
#include "app/check_levels.hpp"

#include "game/level_file/level_catalog.hpp"

namespace app {

int CheckLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  const auto catalog = game::level_file::LoadLevels({dir});
  for (const auto& error : catalog.errors) err << error << "\n";
  out << catalog.filesRead << " level files checked, " << catalog.levels.size() << " sound, " << catalog.errors.size()
      << " refused" << std::endl;
  return catalog.errors.empty() ? 0 : 2;
}

}  // namespace app
