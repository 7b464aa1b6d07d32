#pragma once
// The pieces the menu scene is built from, in the order the builder puts them together. Each
// piece fills in the fields of the components it wires to.
#include "game/prefabs/ui.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MMController;
class PurchaseCoins;
class Rating;
class swipejhaz;

namespace menu_parts {

using prefabs::Call;

// The camera the menu is seen through.
void AddMenuCamera();
// The root menu object with the menu controller, the main-menu panel and the level-type panel;
// returns the controller.
MMController* AddMenu();
// Over the menu's panels: the coin display, the settings and reward panels, and the fade.
void AddMenuOverlays(MMController& menu);
// The level selection with the ten level buttons, the level slider and the unlock-by-video offer.
void AddLevelSelection(MMController& menu, PurchaseCoins& store);
// The garage panel with its vehicles on a turntable.
void AddGarage(MMController& menu);
// The loading overlay with its spinner and hints.
void AddLoadingOverlay(MMController& menu);
// The star rating panels; the menu opens the first one.
Rating* AddRatingPanels();
// The splash, disclaimer and start-up fade, with the loading component.
void AddSplash(MMController& menu);
// The store component with the not-enough-coins notice and the level-unlock offer.
PurchaseCoins* AddStore();
// The run-long objects (the ad manager is prefabs::AdsManagerFromSettings).
void AddConsentGate();
void AddRateUsManager();
void AddExitDialog();

}  // namespace menu_parts
}  // namespace game
