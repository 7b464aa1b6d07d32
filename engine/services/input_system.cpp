#include "engine/services/input_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace engine {

InputSystem& InputSystem::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<InputSystem>()) return *existing;
  return *engine.AddSystem<InputSystem>();
}

void InputSystem::BeforeUpdate() {
  ApplyKeys();
  buttonsDown_ = std::exchange(pendingButtons_, {});
  controls_ = pendingControls_;
  amounts_ = pendingAmounts_;
  touchCount_ = pendingTouchCount_;
  NotePressKind();
  DeliverSwipes();
}

void InputSystem::NotePressKind() {
  const bool key = std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
  const bool button = std::find(buttonsDown_.begin(), buttonsDown_.end(), true) != buttonsDown_.end();
  const bool stick = std::any_of(amounts_.begin(), amounts_.end(), [](float a) { return a > 0; });
  if (key || button || stick) lastPressKind_ = InputKind::KeysOrPad;
  // A finger in the same frame as a key wins: the hand on the screen is the one that moved last.
  if (std::exchange(pendingFinger_, false)) lastPressKind_ = InputKind::Touch;
}

void InputSystem::ApplyKeys() {
  for (KeyState& k : keys_) {
    k.down = k.up = false;
    // A queued press is held for its one frame; after that only the feeder's hold counts.
    const bool wanted = k.heldByFeeder;
    if (wanted != k.held) (wanted ? k.down : k.up) = true;
    k.held = wanted;
  }
  // One press per key and frame; a press of a key that is down or just went up waits its turn.
  std::deque<KeyCode> later;
  for (KeyCode code : pendingPresses_) {
    KeyState& k = keys_[static_cast<std::size_t>(code)];
    if (k.heldByFeeder) continue;  // held meanwhile: the press adds nothing
    if (k.held || k.up) {
      later.push_back(code);
      continue;
    }
    k.down = k.held = true;
  }
  pendingPresses_ = std::move(later);
}

void InputSystem::DeliverSwipes() {
  std::erase_if(listeners_, [](const SwipeListener& l) { return l.owner && !l.alive; });
  while (!pendingSwipes_.empty()) {
    const SwipeDirection direction = pendingSwipes_.front();
    pendingSwipes_.pop_front();
    // A listener may add or remove listeners; walk a copy and skip the ones removed meanwhile.
    const auto snapshot = listeners_;
    for (const SwipeListener& l : snapshot) {
      const bool stillListening =
          std::any_of(listeners_.begin(), listeners_.end(), [&](const SwipeListener& x) { return x.id == l.id; });
      if (stillListening && (!l.owner || l.alive)) l.fn(direction);
    }
  }
}

}  // namespace engine
