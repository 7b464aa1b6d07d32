#pragma once
// The rule every run-long object follows when a scene creates it: the first one records itself in
// its class-wide instance and survives scene loads; a later one destroys itself (at the end of the
// frame). Returns whether `self` is the one kept.
#include "engine/core/game_object.hpp"

namespace game {

template <class T>
bool ClaimRunLongInstance(engine::Handle<T>& instance, T& self, engine::GameObject& object) {
  if (instance && instance.get() != &self) {
    engine::Destroy(&object);
    return false;
  }
  instance = &self;
  engine::DontDestroyOnLoad(&object);
  return true;
}

}  // namespace game
