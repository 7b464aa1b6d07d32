#pragma once
// The run-long ad objects every opening scene brings: the ad manager and the consent gate, both
// filled in from the build settings. Each scene lays out its own consent dialog.
namespace engine {
class GameObject;
}

namespace game {
class AdsManager;
class ConsentScript;
}  // namespace game

namespace game::prefabs {

// "AdsManager" with the placement table and the networks' ids and keys.
AdsManager* AdsManagerFromSettings();
// "ConsentScript" under `parent`, pointing at the privacy policy; its dialog is the caller's.
ConsentScript* ConsentGate(engine::GameObject* parent);

}  // namespace game::prefabs
