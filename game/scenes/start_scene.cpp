/*
 * Builds a small start scene on a single canvas: a button that requests an ad and a consent dialog
 * that begins hidden. The ad manager comes first, then the canvas, the ad call and the consent
 * gate. Gate and dialog refer to each other, so the gate is created first, the dialog's buttons
 * are bound to it, and the finished dialog is then stored in the gate.
 */
#include "game/scenes/start_scene.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_placeholder.hpp"
#include "game/ads/ads_call.hpp"
#include "game/ads/debug_text.hpp"
#include "game/prefabs/ads.hpp"
#include "game/prefabs/ui.hpp"
#include "game/startup/consent_script.hpp"

namespace game {

using engine::GameObject;

namespace {

// The start screen's buttons: blue, where the menu's are orange.
constexpr engine::Color kButtonColor{0.2f, 0.45f, 0.85f, 1};
// The consent answers sit 240 apart, so a width of 200 leaves gaps of 40; at 240 they would touch.
constexpr engine::Vector2 kButtonSize{200, 64};

engine::Button* StartButton(const std::string& name, GameObject* parent, engine::Vector2 position,
                            const std::string& caption, std::function<void()> onClick) {
  return prefabs::Button(name, parent, {{0.5f, 0.5f}, position, kButtonSize}, caption, std::move(onClick),
                         kButtonColor);
}

// The buttons keep a reference to the caller's gate object, which must live as long as they can be
// clicked.
GameObject* AddConsentDialog(GameObject* canvas, ConsentScript& gate) {
  GameObject* dialog = prefabs::Panel("dialog", canvas, {{0.5f, 0.5f}, {0, 0}, {760, 420}}, {0.1f, 0.1f, 0.15f, 0.95f});
  prefabs::Label("ConsentText", dialog, {{0.5f, 0.5f}, {0, 90}, {700, 160}},
                 "Mission Drive is free because of ads. May our ad partners use data from this device "
                 "to show you ads that suit you? You can read how in our privacy policy.",
                 24);
  StartButton("Yes", dialog, {-240, -60}, "Yes", [&gate] { gate.Yes(); });
  StartButton("No", dialog, {0, -60}, "No", [&gate] { gate.No(); });
  StartButton("Decline", dialog, {240, -60}, "Not now", [&gate] { gate.Decline(); });
  // At 160 below the centre and 64 high, this button ends at -192, 18 above the panel's lower edge
  // at -210.
  StartButton("openPrivacyPolicy", dialog, {0, -160}, "Privacy policy", [&gate] { gate.openPrivacyPolicy(); });
  dialog->SetActive(false);  // the gate shows it when the question is open
  return dialog;
}

}  // namespace

void BuildStartScene(engine::Scene& /*scene*/) {
  prefabs::AdsManagerFromSettings();
  GameObject* canvas = prefabs::Canvas("Canvas", 10);  // the dialog covers everything
  prefabs::ShowOnlyInVerboseRun(
      prefabs::Label("DebugText", canvas, {{0.5f, 0.5f}, {0, 320}, {800, 40}}, "", 20)->gameObject());
  // Until the menu requests its own: the level-loading interstitial on demand.
  auto* adsCall = GameObject::Create("AdsCall", canvas)->AddComponent<AdsCall>();
  // The pointer is captured by value because the local variable ends with this function.
  StartButton("Addscall", canvas, {0, -300}, "Show an ad",
              [adsCall] { adsCall->Addscall(static_cast<int>(AdPlaceholder::AdScene::Loading2)); });
  auto* gate = prefabs::ConsentGate(canvas);
  gate->dialog = AddConsentDialog(canvas, *gate);
}

}  // namespace game
