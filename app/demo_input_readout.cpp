/*
 * Turns the polled state of the driving controls into press and release log lines and a label of
 * what is held. The frame count kept for each control does two jobs: leaving 0 marks a press, and
 * its value at the release is the length of the hold. Swipes come through a listener that captures
 * this, so what Start registers OnDestroy has to remove.
 */
#include "app/demo_input_readout.hpp"

#include <string>

#include "engine/core/debug.hpp"

namespace app {

using engine::Debug;
using engine::DriveControl;
using engine::Input;
using engine::SwipeDirection;
using engine::SwipeDirectionName;

namespace {

constexpr DriveControl kAll[] = {DriveControl::Throttle, DriveControl::Brake, DriveControl::Left, DriveControl::Right,
                                 DriveControl::Handbrake};
// Must keep the order and length of kAll, because Update reads both with the same index.
constexpr const char* kNames[] = {"throttle", "brake", "left", "right", "handbrake"};

}  // namespace

void DemoInputReadout::Start() {
  Input::AddSwipeListener(this, [this](SwipeDirection direction) {
    const std::string line = std::string("Swipe ") + SwipeDirectionName(direction);
    if (label) label->text = line;
    Debug::Log(line);
  });
}

void DemoInputReadout::Update() {
  std::string held;
  for (std::size_t i = 0; i < kControls; ++i) {
    int& frames = heldFrames_[i];
    if (Input::GetDriveControl(kAll[i])) {
      if (frames++ == 0) Debug::Log(std::string("Hold ") + kNames[i]);
      held += held.empty() ? kNames[i] : std::string(" ") + kNames[i];
    } else if (frames > 0) {
      Debug::Log(std::string("Release ") + kNames[i] + " after " + std::to_string(frames) + " frames");
      frames = 0;
    }
  }
  // With nothing held the label keeps its text, so the last swipe or control stays readable.
  if (label && !held.empty()) label->text = held;
}

void DemoInputReadout::OnDestroy() { Input::RemoveSwipeListeners(this); }

}  // namespace app
