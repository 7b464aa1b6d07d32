#pragma once
// The wiring a level file can ask for: what happens when an object's event list fires (a give
// zone is entered, an enemy is destroyed, ...). A closed set, each action one small JSON object:
//   {"log": "LINE"}        a debug line
//   {"activate": "NAME"}   switch the named object on
//   {"deactivate": "NAME"} switch it off
//   {"giveCoins": N}       pay N coins through the level's interface (counted and shown at once)
#include <functional>
#include <string>
#include <vector>

#include "game/level_file/checked_json.hpp"
#include "game/level_file/read_context.hpp"

namespace game::level_file {

class LevelContext;

struct Action {
  enum class Kind { Log, Activate, Deactivate, GiveCoins } kind = Kind::Log;
  std::string text;  // the line, or the object's name
  int coins = 0;
};

// The list under `key` (missing: none).
std::vector<Action> ReadActions(CheckedObject& object, const std::string& key, ReadContext& names);
// One listener that runs the actions in order; named objects are looked up now, so this is
// called once every object exists (LevelContext::Later).
std::function<void()> BindActions(const std::vector<Action>& actions, const LevelContext& level);

}  // namespace game::level_file
