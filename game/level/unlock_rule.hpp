#pragma once
// Which levels a completion unlocks. Numbered levels are scenes named by their number in decimal;
// completing level L while "LevelsUnlocked" (missing: 0) is U stores L + 1 when L >= U and U <= 9,
// so play alone unlocks at most levels 1 to 10 and replays change nothing.
#include <optional>
#include <string>

namespace game {

// The level number of a scene name: plain decimal digits that fit an int ("7" → 7). Any other
// name (a stunt scene, "", "+3", "1a") has none.
std::optional<int> LevelNumberOf(const std::string& sceneName);

// The value the rule stores for level `level` completed at `unlocked`, or nothing when the rule
// leaves "LevelsUnlocked" as it is.
std::optional<int> UnlockedAfterCompleting(int level, int unlocked);

// Applies the rule to the store for the named scene; returns the value stored, if any.
std::optional<int> ApplyUnlockRule(const std::string& sceneName);

}  // namespace game
