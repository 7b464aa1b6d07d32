/*
 * Finds objects by scanning the current engine's objects for an exact name, or by tag for the
 * player.
 */
#include "engine/script/script_lookup.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine::script {

GameObject* FindNamed(const std::string& name) {
  GameObject* best = nullptr;
  // Activity outranks age: an active object with serial 9 beats an inactive one with serial 2.
  auto better = [](const GameObject& a, const GameObject& b) {
    if (a.activeInHierarchy() != b.activeInHierarchy()) return a.activeInHierarchy();
    return a.serial() < b.serial();
  };
  Engine::Current().ForEachObject([&](GameObject& o) {
    if (o.name == name && (!best || better(o, *best))) best = &o;
  });
  return best;
}

GameObject* FindPlayer() { return GameObject::FindWithTag("Player"); }

}  // namespace engine::script
