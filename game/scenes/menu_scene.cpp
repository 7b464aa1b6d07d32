#include "game/scenes/menu_scene.hpp"

#include "engine/core/engine.hpp"
#include "game/menu/focus_keys.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/prefabs/ads.hpp"
#include "game/rating/rating.hpp"
#include "game/scenes/menu_parts.hpp"

namespace game {

using namespace menu_parts;

void BuildMenuScene(engine::Scene& /*scene*/) {
  prefabs::AdsManagerFromSettings();  // before the consent gate, which hands it the consent
  AddMenuCamera();
  PurchaseCoins* store = AddStore();
  MMController* menu = AddMenu();
  AddLevelSelection(*menu, *store);
  AddGarage(*menu);
  AddLoadingOverlay(*menu);
  AddMenuOverlays(*menu);
  menu->rating = AddRatingPanels();
  AddRateUsManager();
  AddExitDialog();
  prefabs::AddFocusNavigator();
  AddSplash(*menu);
  // Last, so that its start decides the time scale while the consent question is open.
  AddConsentGate();
}

void RegisterMenuScene(engine::Engine& engine) { engine.RegisterScene(kMenuSceneName, BuildMenuScene, 0); }

}  // namespace game
