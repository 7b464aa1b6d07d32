#pragma once
// The level files shipped with the game (data/levels/*.json), built into the executable.
#include <string_view>
#include <vector>

namespace game::level_file {

struct EmbeddedLevel {
  std::string_view file;  // "1.json"
  std::string_view text;
};

// In file-name order.
const std::vector<EmbeddedLevel>& EmbeddedLevels();

}  // namespace game::level_file
