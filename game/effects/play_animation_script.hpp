#pragma once
// Drives an animator's layers into named states each time its object is shown.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animator;
}

namespace game {

class PlayAnimationScript : public engine::Component {
 public:
  // Replaced by the object's own animator when it has one.
  engine::Handle<engine::Animator> animator;
  // The state for each layer, by layer number; "" plays the layer's "Null" state.
  std::vector<std::string> stateNames;

  void OnEnable() override;
  void PlayAnims();
  void PlayAnims(const std::vector<std::string>& stateAnims);
};

}  // namespace game
