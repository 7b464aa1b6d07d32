/*
 * Turns a completed scene's name into a level number, asks the rule for a new value, and writes
 * the store only when there is one, so an unnumbered scene or a replay leaves it untouched.
 */
#include "game/level/unlock_rule.hpp"

#include <charconv>
#include <limits>

#include "game/state/progress.hpp"

namespace game {

std::optional<int> LevelNumberOf(const std::string& sceneName) {
  if (sceneName.empty()) return std::nullopt;
  for (char c : sceneName)
    if (c < '0' || c > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(sceneName.data(), sceneName.data() + sceneName.size(), value);
  // Digits too many for an int end here.
  if (error != std::errc{} || end != sceneName.data() + sceneName.size()) return std::nullopt;
  return value;
}

std::optional<int> UnlockedAfterCompleting(int level, int unlocked) {
  // Level 3 completed at 3 gives 4; level 2 at 3 gives nothing. The last test keeps level + 1 from
  // overflowing.
  if (level >= unlocked && unlocked <= 9 && level < std::numeric_limits<int>::max()) return level + 1;
  return std::nullopt;
}

std::optional<int> ApplyUnlockRule(const std::string& sceneName) {
  const auto level = LevelNumberOf(sceneName);
  if (!level) return std::nullopt;
  const auto stored = UnlockedAfterCompleting(*level, progress::LevelsUnlockedForUnlockRule());
  if (stored) progress::SetLevelsUnlocked(*stored);
  return stored;
}

}  // namespace game
