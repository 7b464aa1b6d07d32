/*
 * Creates the one focus navigator and gives it two callbacks that decide when the keys belong to
 * the screens and when Left and Right are already in use.
 */
#include "game/menu/focus_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "game/menu/level_select_keys.hpp"
#include "game/menu/swipejhaz.hpp"

namespace game::prefabs {

void AddFocusNavigator() {
  if (engine::FindObjectOfType<engine::FocusNavigator>(true)) return;
  auto* object = engine::GameObject::Create("FocusNavigator");
  auto* navigator = object->AddComponent<engine::FocusNavigator>();
  // Asked every frame: the player found last time answers while it is still the player.
  navigator->enabledWhen = [player = engine::Handle<engine::GameObject>()]() mutable {
    // A stopped clock hands the keys to the screens even while a player exists.
    if (engine::Time::timeScale == 0) return true;
    if (!player || !player->activeInHierarchy() || !player->CompareTag("Player"))
      player = engine::Handle<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
    return !player;
  };
  // The garage claims Left and Right only while its arrows can slide, the mission select whenever
  // it is active.
  navigator->sidewaysTaken = [] {
    auto* garage = engine::FindObjectOfType<swipejhaz>();
    auto* missions = engine::FindObjectOfType<LevelSelectKeys>();
    return (garage && garage->ArrowsSlide()) || (missions && missions->isActiveAndEnabled());
  };
}

}  // namespace game::prefabs
