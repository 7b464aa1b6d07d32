#pragma once
// Shows the player's input on the demo screen: the driving controls held, and the last swipe.
// Each control logs when it goes down and when it is let go (with how many frames it was held).
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/text.hpp"

namespace app {

class DemoInputReadout : public engine::Component {
 public:
  engine::Handle<engine::Text> label;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr std::size_t kControls = 5;
  std::array<int, kControls> heldFrames_{};
};

}  // namespace app
