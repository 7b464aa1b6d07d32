#include "game/scenes/focus_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/focus_navigator.hpp"

namespace game::prefabs {

void AddFocusNavigator() {
  if (engine::FindObjectOfType<engine::FocusNavigator>(true)) return;
  auto* object = engine::GameObject::Create("FocusNavigator");
  auto* navigator = object->AddComponent<engine::FocusNavigator>();
  navigator->enabledWhen = [] { return engine::Time::timeScale == 0 || !engine::GameObject::FindWithTag("Player"); };
}

}  // namespace game::prefabs
