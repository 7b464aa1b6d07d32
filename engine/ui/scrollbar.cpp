/*
 * Moves a bar and, if its stored value changed, tells one process-wide observer first, then the
 * bar's own listeners.
 */
#include "engine/ui/scrollbar.hpp"

#include <utility>

namespace engine {
namespace {

std::function<void(const Scrollbar&)>& ValueObserver() {
  static std::function<void(const Scrollbar&)> observer;
  return observer;
}

}  // namespace

void Scrollbar::SetValueObserver(std::function<void(const Scrollbar&)> observer) {
  ValueObserver() = std::move(observer);
}

void Scrollbar::SetValue(float newValue) {
  const float before = value;
  value = newValue;
  // Compared after clamping: with the bar at 1, SetValue(1.5f) stores 1 again and notifies nobody.
  if (value == before) return;
  if (const auto& observer = ValueObserver()) observer(*this);
  onValueChanged.Invoke(value);
}

}  // namespace engine
