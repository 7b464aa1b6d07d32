#include "game/level_file/level_hooks.hpp"

#include <functional>
#include <map>

#include "game/level_file/level_context.hpp"

namespace game::level_file {

namespace {

using Hook = std::function<void(LevelContext&)>;

// Empty while every shipped level says all it needs with kinds and actions; a hook is added here
// by name, with a line on what it does, when a level needs something only once.
const std::map<std::string, Hook>& Hooks() {
  static const std::map<std::string, Hook> hooks;
  return hooks;
}

}  // namespace

bool IsLevelHook(const std::string& name) { return Hooks().contains(name); }

void RunLevelHook(const std::string& name, LevelContext& level) {
  if (const auto it = Hooks().find(name); it != Hooks().end()) it->second(level);
}

}  // namespace game::level_file
