/*
 * Holds a run's input in two sets of fields: what the feeders have asked for and what the readers
 * see in this frame. BeforeUpdate carries the first into the second, then settles the press kind
 * and hands the swipes to the listeners. Input, as a friend, reads and writes the fields itself.
 */
#pragma once
// The per-run input state behind the Input facade.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"
#include "engine/services/input.hpp"

namespace engine {

class Component;

class InputSystem : public EngineSystem {
 public:
  static InputSystem& Install(Engine& engine);

  void BeforeUpdate() override;

 private:
  friend class Input;
  static constexpr std::size_t kKeyCount = kKeyCodeCount;
  static constexpr std::size_t kControlCount = kDriveControlCount;

  struct KeyState {
    bool down = false, held = false, up = false;
    bool heldByFeeder = false;  // SetKeyHeld; a queued press holds the key for its one frame only
  };
  struct SwipeListener {
    // Lets DeliverSwipes, which walks a copy of the list, tell whether an entry has been removed
    // meanwhile.
    std::uint64_t id;
    const Component* owner;
    Handle<const Component> alive;
    std::function<void(SwipeDirection)> fn;
  };

  void ApplyKeys();
  void DeliverSwipes();
  void NotePressKind();

  std::array<KeyState, kKeyCount> keys_{};
  // Two quick presses of one key give down, up, down in three successive frames.
  std::deque<KeyCode> pendingPresses_;
  std::array<bool, kGamepadButtonCount> buttonsDown_{};
  std::array<bool, kGamepadButtonCount> pendingButtons_{};
  std::array<bool, kControlCount> controls_{};
  // Copied each frame, not emptied: a control stays held until a feeder clears it.
  std::array<bool, kControlCount> pendingControls_{};
  std::array<float, kControlCount> amounts_{};  // analog amounts, 0 where none is given
  std::array<float, kControlCount> pendingAmounts_{};
  ControlLayout layout_ = ControlLayout::Driving;
  InputKind lastPressKind_ = InputKind::None;
  bool pendingFinger_ = false;
  bool touchScreen_ = false;
  int touchCount_ = 0;
  int pendingTouchCount_ = 0;
  std::deque<SwipeDirection> pendingSwipes_;
  std::vector<SwipeListener> listeners_;
  std::uint64_t nextListenerId_ = 1;
};

}  // namespace engine
