#include "game/scenes/damage_command.hpp"

#include "engine/core/game_object.hpp"
#include "engine/script/script_hooks.hpp"
#include "game/level/health_script.hpp"

namespace game {

void ConnectDamageCommand(engine::Engine& engine) {
  // The health of the vehicle the named object belongs to.
  engine::ScriptHooks::SetDamage(engine, [](engine::GameObject& target, float amount) {
    auto* health = target.GetComponentInParent<HealthScript>();
    if (!health) health = target.GetComponentInChildren<HealthScript>(true);
    if (!health) return false;
    health->Damage(amount);
    return true;
  });
}

}  // namespace game
