// The objects the menu scene brings into the run: the consent gate with its dialog, the rate-us
// manager with its prompt, the exit dialog (each kept for the whole run by its first copy), and
// the menu's store component with its notices.
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/panel_tween.hpp"
#include "game/ads/debug_text.hpp"
#include "game/effects/disable_me.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/prefabs/ads.hpp"
#include "game/prefabs/ui.hpp"
#include "game/rating/sc_manager.hpp"
#include "game/scenes/menu_parts.hpp"
#include "game/scenes/menu_style.hpp"
#include "game/startup/consent_script.hpp"
#include "game/startup/exit.hpp"

namespace game::menu_parts {

using engine::GameObject;

namespace {

// The panel comes back switched on and without buttons. Each caller adds its own controls first,
// then hides it and stores it in the matching store field.
GameObject* Notice(const std::string& name, GameObject* parent, const std::string& text) {
  // Tall enough to cover the raised level button behind it in the level selection.
  GameObject* notice = prefabs::Panel(name, parent, {{0.5f, 0.5f}, {0, 0}, {600, 300}}, prefabs::colors::notice);
  prefabs::Label("Text", notice, {{0.5f, 1}, {0, -40}, {560, 120}}, text, 30);
  return notice;
}

}  // namespace

// The store component sits on the canvas root, which stays switched on, while the three notices
// are children that are hidden one by one. Hiding a notice therefore never switches off the store.
// The caller needs the returned pointer, because the level selection is built against it.
PurchaseCoins* AddStore() {
  GameObject* root = prefabs::Canvas("PurchaseCoins", menu_style::kStoreCanvas);
  auto* store = root->AddComponent<PurchaseCoins>();

  GameObject* broke = Notice("NotEnouhCoins", root, "NOT ENOUGH COINS\nComplete missions to earn more.");
  // The call is bound to the notice itself rather than to the store, so OK only hides this one
  // panel and changes nothing in the store.
  prefabs::Button("CloseNotEnouhCoins", broke, {{0.5f, 0}, {0, 24}, {200, 64}}, "OK",
                  Call(broke, [](GameObject& n) { n.SetActive(false); }));
  // DisableMe sits on the notice, not on the root, and gets its time before the notice is hidden,
  // so the value is in place by the time the store first shows it.
  broke->AddComponent<DisableMe>()->time = 3.0f;
  broke->SetActive(false);
  store->NotEnouhCoins = broke;

  GameObject* offer = Notice("RewardVideoPOpup", root, "Watch a short video to unlock the next mission?");
  // Both answers go through WatchVideo and differ only in the string they pass, so a changed
  // string here needs the same change in PurchaseCoins. The buttons are 220 wide with offsets 240
  // apart, which leaves a gap of 20.
  prefabs::Button("WatchVideoShowAd", offer, {{0.5f, 0}, {-120, 24}, {220, 64}}, "WATCH",
                  Call(store, [](PurchaseCoins& p) { p.WatchVideo("showad"); }), prefabs::colors::good);
  prefabs::Button("WatchVideoHidePopup", offer, {{0.5f, 0}, {120, 24}, {220, 64}}, "NO THANKS",
                  Call(store, [](PurchaseCoins& p) { p.WatchVideo("hidePopup"); }), prefabs::colors::buttonDark);
  offer->SetActive(false);
  store->RewardVideoPOpup = offer;

  // Unlike the two notices above, this one gets neither a button nor a DisableMe; the store holds
  // it through its field.
  GameObject* none = Notice("VideoNotAvalible", root, "No video is available right now. Try again later.");
  none->SetActive(false);
  store->VideoNotAvalible = none;
  return store;
}

// The gate is created before the dialog because the four buttons bind their calls to it, and the
// dialog is handed to the gate once it is complete. The canvas has the highest order in
// menu_style, 40, so the question is drawn over the exit dialog (35) and the start-up fade (30).
void AddConsentGate() {
  GameObject* canvas = prefabs::Canvas("ConsentCanvas", menu_style::kConsentCanvas);
  prefabs::ShowOnlyInVerboseRun(
      prefabs::Label("DebugText", canvas, {{0.5f, 1}, {0, -10}, {800, 36}}, "", 20)->gameObject());
  auto* gate = prefabs::ConsentGate(canvas);

  // The dark layer is the parent of the box, so switching this one object hides or shows the whole
  // question.
  GameObject* dialog = prefabs::FullPanel("dialog", canvas, {0, 0, 0, 0.7f});
  GameObject* box = prefabs::Panel("ConsentBox", dialog, {{0.5f, 0.5f}, {0, 0}, {820, 440}});
  prefabs::Label("ConsentText", box, {{0.5f, 1}, {0, -30}, {760, 200}},
                 "Mission Drive is free because of ads. May our ad partners use data from this device to show you "
                 "ads that suit you? Our privacy policy explains how.",
                 26);
  // The three answers are 220 wide at offsets -250, 0 and 250, which leaves gaps of 30. The row
  // takes 720 of the box's 820, so a longer caption has little room to grow into.
  prefabs::Button("Yes", box, {{0.5f, 0}, {-250, 110}, {220, 70}}, "YES", Call(gate, [](ConsentScript& g) { g.Yes(); }),
                  prefabs::colors::good);
  prefabs::Button("No", box, {{0.5f, 0}, {0, 110}, {220, 70}}, "NO", Call(gate, [](ConsentScript& g) { g.No(); }),
                  prefabs::colors::buttonDark);
  prefabs::Button("Decline", box, {{0.5f, 0}, {250, 110}, {220, 70}}, "NOT NOW",
                  Call(gate, [](ConsentScript& g) { g.Decline(); }), prefabs::colors::buttonDark);
  prefabs::Button("openPrivacyPolicy", box, {{0.5f, 0}, {0, 24}, {300, 60}}, "PRIVACY POLICY",
                  Call(gate, [](ConsentScript& g) { g.openPrivacyPolicy(); }), prefabs::colors::buttonDark, 22);
  dialog->SetActive(false);  // the gate shows it while the question is open
  gate->dialog = dialog;
}

// The manager lives on the root and the prompt below it, so the manager stays active while its
// prompt is hidden.
void AddRateUsManager() {
  GameObject* root = prefabs::Canvas("SC_Manager", menu_style::kRateUsCanvas);
  auto* manager = root->AddComponent<SC_Manager>();
  GameObject* prompt = prefabs::FullPanel("RPU_Root", root, {0, 0, 0, 0.6f});
  GameObject* panel = prefabs::Panel("RPU_Panel", prompt, {{0.5f, 0.5f}, {0, 0}, {640, 320}});
  // The tween belongs to the inner panel, not to RPU_Root, so the dimming layer is not what it
  // animates.
  panel->AddComponent<engine::PanelTween>();
  prefabs::Label("RPU_Text", panel, {{0.5f, 1}, {0, -40}, {580, 120}},
                 "Having fun? A rating on the store helps us a lot.", 30);
  auto* rate = prefabs::Button("RPU_RateButton", panel, {{0.5f, 0}, {-130, 40}, {240, 72}}, "RATE",
                               Call(manager, [](SC_Manager& m) { m.RPU_RateUS(); }), prefabs::colors::good);
  auto* later = prefabs::Button("RPU_NotNowButton", panel, {{0.5f, 0}, {130, 40}, {240, 72}}, "NOT NOW",
                                Call(manager, [](SC_Manager& m) { m.RPU_NotNow(); }), prefabs::colors::buttonDark);
  prompt->SetActive(false);
  manager->RPU_Root = prompt;
  manager->RPU_Panel = panel;
  // Button returns the component, but these fields take the game object that carries it.
  manager->RPU_RateButton = &rate->gameObject();
  manager->RPU_NotNowButton = &later->gameObject();
}

void AddExitDialog() {
  GameObject* root = prefabs::Canvas("exit", menu_style::kExitCanvas);
  auto* dialog = root->AddComponent<exit>();
  // Cover and panel are siblings under the root, so switching the cover off leaves the panel as it
  // is. The dialog component gets a separate pointer to each and has to handle both.
  GameObject* cover = prefabs::FullPanel("ExitCover", root, prefabs::colors::dim);
  cover->SetActive(false);
  dialog->cover = cover;
  GameObject* panel = prefabs::Panel("ExitPanel", root, {{0.5f, 0.5f}, {0, 0}, {600, 300}});
  panel->AddComponent<engine::PanelTween>();
  prefabs::Label("ExitText", panel, {{0.5f, 1}, {0, -50}, {540, 80}}, "LEAVE MISSION DRIVE?", 36);
  prefabs::Button("Quit", panel, {{0.5f, 0}, {-130, 40}, {240, 72}}, "QUIT", Call(dialog, [](exit& e) { e.Quit(); }),
                  prefabs::colors::bad);
  // FocusFirst goes on the answer that stays in the game, not on QUIT.
  prefabs::Button("exitclose", panel, {{0.5f, 0}, {130, 40}, {240, 72}}, "KEEP PLAYING",
                  Call(dialog, [](exit& e) { e.exitclose(); }), prefabs::colors::good, 22)
      ->gameObject()
      .AddComponent<engine::FocusFirst>();
  dialog->ExitPanel = panel;
}

}  // namespace game::menu_parts
