#include "game/scenes/start_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ad_placeholder.hpp"
#include "game/ads/ads_call.hpp"
#include "game/scenes/debug_text.hpp"
#include "game/scenes/prefabs_ads.hpp"
#include "game/scenes/ui_prefabs.hpp"
#include "game/startup/consent_script.hpp"

namespace game {

using engine::GameObject;

namespace {

GameObject* AddConsentDialog(GameObject* canvas, ConsentScript& gate) {
  GameObject* dialog = ui::Panel("dialog", canvas, {760, 420}, {0.1f, 0.1f, 0.15f, 0.95f});
  ui::Label("ConsentText", dialog, {0, 90}, {700, 160},
            "Mission Drive is free because of ads. May our ad partners use data from this device "
            "to show you ads that suit you? You can read how in our privacy policy.",
            24);
  ui::ButtonWithLabel("Yes", dialog, {-240, -60}, "Yes", [&gate] { gate.Yes(); });
  ui::ButtonWithLabel("No", dialog, {0, -60}, "No", [&gate] { gate.No(); });
  ui::ButtonWithLabel("Decline", dialog, {240, -60}, "Not now", [&gate] { gate.Decline(); });
  ui::ButtonWithLabel("openPrivacyPolicy", dialog, {0, -160}, "Privacy policy", [&gate] { gate.openPrivacyPolicy(); });
  dialog->SetActive(false);  // the gate shows it when the question is open
  return dialog;
}

}  // namespace

void BuildStartScene(engine::Scene& /*scene*/) {
  prefabs::AdsManagerFromSettings();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;  // the dialog covers everything
  prefabs::ShowOnlyInVerboseRun(*ui::Label("DebugText", canvas, {0, 320}, {800, 40}, "", 20));
  // Until the menu requests its own: the level-loading interstitial on demand.
  auto* adsCall = GameObject::Create("AdsCall", canvas)->AddComponent<AdsCall>();
  ui::ButtonWithLabel("Addscall", canvas, {0, -300}, "Show an ad",
                      [adsCall] { adsCall->Addscall(static_cast<int>(AdPlaceholder::AdScene::Loading2)); });
  auto* gate = prefabs::ConsentGate(canvas);
  gate->dialog = AddConsentDialog(canvas, *gate);
}

}  // namespace game
