#pragma once
// The "DebugText" label says what the ad networks did ("Reward Given"): a developer's note, so a
// player sees it only in a --verbose run. The label is there either way, for the ads to write to.
#include <string>

namespace engine {
class GameObject;
}

namespace game::prefabs {

// Hides the text of `label` (or of its children) unless the run is verbose.
void ShowOnlyInVerboseRun(engine::GameObject& label);

}  // namespace game::prefabs
