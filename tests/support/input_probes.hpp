#pragma once
// Components through which tests meet input as a game script does.
#include <string>

#include "engine/core/component.hpp"
#include "engine/services/input.hpp"

namespace testing_support {

// What Update saw of one key, frame by frame: "D" down, "H" held, "U" up, "-" nothing.
struct KeyWatcher : engine::Component {
  engine::KeyCode key = engine::KeyCode::Escape;
  std::string seen;
  void Update() override {
    using engine::Input;
    std::string frame;
    if (Input::GetKeyDown(key)) frame += "D";
    if (Input::GetKey(key)) frame += "H";
    if (Input::GetKeyUp(key)) frame += "U";
    seen += (frame.empty() ? "-" : frame) + " ";
  }
};

// An owner for swipe listeners: they go with it.
struct SwipeOwner : engine::Component {};

}  // namespace testing_support
