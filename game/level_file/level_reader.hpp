#pragma once
// Reading one level file: JSON text in, a checked LevelPlan out, or one line saying what is wrong
// and where ("3.json: objects[4].coins: must be a whole number from 0 to 100000").
#include <memory>
#include <string>

#include "game/level_file/level_plan.hpp"

namespace game::level_file {

struct ReadOutcome {
  std::shared_ptr<const LevelPlan> plan;  // null when the file was refused
  std::string error;                      // "FILE: path: what is wrong" when it was
};

// `fileName` is the file's own name ("1.json", "Stunt1.json"): it gives the scene's name and, for
// a numbered level, its build index.
ReadOutcome ReadLevel(const std::string& fileName, const std::string& text);

// The scene a level file stands for ("1" for "1.json"), or "" when the name cannot be a level's:
// a number from 1 to 99 without leading zeros, or a letter followed by letters, digits and "_".
std::string SceneNameOf(const std::string& fileName);

}  // namespace game::level_file
