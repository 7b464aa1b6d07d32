/*
 * Creates the ad manager and the consent gate, a new object on each call, and copies the current
 * build settings into them.
 */
#include "game/prefabs/ads.hpp"

#include "engine/core/game_object.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/build_settings.hpp"
#include "game/startup/consent_script.hpp"

namespace game::prefabs {

using engine::GameObject;

AdsManager* AdsManagerFromSettings() {
  const BuildSettings& s = CurrentBuildSettings();
  auto* manager = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  manager->adPlaceholdersList = s.adPlaceholdersList;
  // Assigns only the AdNetworkIds part of the manager; its members outside that base keep their
  // values.
  static_cast<AdNetworkIds&>(*manager) = s;
  manager->settingsSource = s.source;
  return manager;
}

ConsentScript* ConsentGate(GameObject* parent) {
  auto* gate = GameObject::Create("ConsentScript", parent)->AddComponent<ConsentScript>();
  gate->PrivacyPolicy = CurrentBuildSettings().PrivacyPolicy;
  return gate;
}

}  // namespace game::prefabs
