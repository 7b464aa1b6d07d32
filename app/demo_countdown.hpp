#pragma once
// The demo's countdown: "3", "2", "1", "Go!" one second of game time apart, with a bar that runs
// down as it counts, so a paused game visibly stops it.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace app {

class DemoCountdown : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Image> bar;
  engine::Handle<engine::Button> startButton;  // not interactable while counting
  int seconds = 3;

  // Starts a count unless one is running.
  void Begin();

  void Update() override;

 private:
  engine::Routine Count();

  bool counting_ = false;
  double endsAt_ = 0;  // game time
};

}  // namespace app
