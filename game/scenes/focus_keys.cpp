/*
 * Creates a FocusNavigator unless one exists, and gives it two callbacks: when it is enabled, and
 * when sideways input belongs to the garage.
 */
#include "game/scenes/focus_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "game/menu/swipejhaz.hpp"

namespace game::prefabs {

void AddFocusNavigator() {
  if (engine::FindObjectOfType<engine::FocusNavigator>(true)) return;
  auto* object = engine::GameObject::Create("FocusNavigator");
  auto* navigator = object->AddComponent<engine::FocusNavigator>();
  // Enabled while time stands still or while no object tagged as the player is found.
  navigator->enabledWhen = [] { return engine::Time::timeScale == 0 || !engine::GameObject::FindWithTag("Player"); };
  navigator->sidewaysTaken = [] {
    auto* garage = engine::FindObjectOfType<swipejhaz>();
    return garage && garage->ArrowsSlide();
  };
}

}  // namespace game::prefabs
