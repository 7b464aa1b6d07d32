#pragma once
// The run's keyboard and gamepad focus for the screens (engine::FocusNavigator), made once and
// kept across scene loads. The keys work the screens unless the player is driving: while a level
// runs, the arrows and Space steer and brake instead. In the garage Left/Right slide the vehicles.
namespace game::prefabs {

void AddFocusNavigator();

}  // namespace game::prefabs
