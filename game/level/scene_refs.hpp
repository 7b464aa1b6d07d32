#pragma once
// Small helpers for the scene objects that level components hold: every one may be missing from
// a level (or already destroyed), which simply skips what would have been done with it.
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

inline void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
T* ComponentOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace game
