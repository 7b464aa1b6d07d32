#pragma once
// A scrollbar: a handle of `size` (fraction of the track) at `value` (0 at the start of the
// track, 1 at the end). Both stay within 0..1.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/unit_value.hpp"

namespace engine {

// Listeners that receive the new value, invoked in the order they were added.
class ValueChangedEvent {
 public:
  using Listener = std::function<void(float)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  void Invoke(float value) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) listener(value);
  }

 private:
  std::vector<Listener> listeners_;
};

class Scrollbar : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Assigning `value` moves the handle without telling anyone (game code that glides the bar
  // every frame); SetValue moves it and notifies when it changed (a drag by the player).
  UnitValue value = 0.0f;
  UnitValue size = 0.2f;
  Direction direction = Direction::LeftToRight;
  ValueChangedEvent onValueChanged;

  void SetValue(float newValue);

  // Told of every change made through SetValue (the session recorder); nullptr to stop.
  static void SetValueObserver(std::function<void(const Scrollbar&)> observer);
};

}  // namespace engine
