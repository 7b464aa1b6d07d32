#pragma once
// The environment object: one lives for the whole program run. A later scene's copy deletes
// itself when it starts.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/state/session_values.hpp"

namespace game {

class Env : public engine::Component {
 public:
  static inline engine::Handle<Env>& instance = session::env.instance;

  void Start() override;
};

}  // namespace game
