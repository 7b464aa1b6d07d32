#pragma once
// Where the game plugs into the scenario harness for what the engine cannot do by itself.
#include <functional>

namespace engine {

class GameObject;

struct ScriptHooks {
  // `damage NAME N`: applies N damage through the object's health component; returns false when
  // the object has none. Set by the game once it has vehicle health.
  static inline std::function<bool(GameObject&, float)> damage;
};

}  // namespace engine
