#include "app/damage_command.hpp"

#include "engine/core/game_object.hpp"
#include "engine/script/script_hooks.hpp"
#include "game/level/health_script.hpp"

namespace app {

void ConnectDamageCommand(engine::Engine& engine) {
  // The health of the vehicle the named object belongs to.
  engine::ScriptHooks::SetDamage(engine, [](engine::GameObject& target, float amount) {
    auto* health = target.GetComponentInParent<game::HealthScript>();
    if (!health) health = target.GetComponentInChildren<game::HealthScript>(true);
    if (!health) return false;
    health->Damage(amount);
    return true;
  });
}

}  // namespace app
