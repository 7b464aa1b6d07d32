/*
 * Stores a new value and notifies listeners only if the stored result differs from before.
 */
#include "engine/ui/scrollbar.hpp"

namespace engine {

void Scrollbar::SetValue(float newValue) {
  const float before = value;
  value = newValue;
  if (value != before) onValueChanged.Invoke(value);
}

}  // namespace engine
