#pragma once
// Marks a screen's main action (PLAY, START, GO, KEEP PLAYING): the keys' focus lands on it first
// when its screen comes up (FocusNavigator), and Return presses it before any focus was shown.
// Switched off, it marks nothing.
#include "engine/core/component.hpp"

namespace engine {

class FocusFirst : public Component {};

}  // namespace engine
