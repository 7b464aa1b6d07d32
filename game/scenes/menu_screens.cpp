// The screens that cover a wait or ask the player something: the loading overlay, the splash with
// its disclaimer and fade, and the star rating panels.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "game/effects/play_ui_anim.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/prefabs/ui.hpp"
#include "game/rating/rating.hpp"
#include "game/scenes/menu_parts.hpp"
#include "game/scenes/menu_style.hpp"
#include "game/startup/hint_loading.hpp"
#include "game/startup/hint_starter.hpp"
#include "game/startup/loading.hpp"
#include "game/startup/rotate_loading.hpp"

namespace game::menu_parts {

using engine::GameObject;

// The overlay is a child of the menu object and so shares its canvas and its lifetime, unlike the
// splash, which has a canvas of its own. It is hidden only at the end, and the menu reaches it
// through its loading field.
void AddLoadingOverlay(MMController& menu) {
  GameObject* overlay = prefabs::FullPanel("loading", &menu.gameObject(), {0.03f, 0.04f, 0.07f, 1});
  menu.loading = overlay;
  prefabs::Label("LoadingText", overlay, {{0.5f, 0.5f}, {0, 60}, {600, 80}}, "LOADING...", 48);
  // The caption is 80 high and centred 60 above the middle, so it ends at 20. The spinner is 70
  // high and centred 40 below, so it starts at -5, which leaves 25 between them.
  GameObject* spinner =
      prefabs::Panel("RotateLoading", overlay, {{0.5f, 0.5f}, {0, -40}, {70, 70}}, menu_style::accent);
  spinner->AddComponent<RotateLoading>();
  // This tip is the label's text until something replaces it, and it is not among the hints listed
  // below.
  auto* hintText = prefabs::Label("hint_text", overlay, {{0.5f, 0}, {0, 60}, {1000, 50}},
                                  "Tip: the clock is your enemy. Keep moving.", 24, engine::TextAnchor::MiddleCenter,
                                  menu_style::muted);
  auto* hints = overlay->AddComponent<hintLoading>();
  hints->hint_text = &hintText->gameObject();
  hints->isLinear = true;
  // The texts are plain literals. The 100 coins are not read from the reward code, so a changed
  // reward means changing this line too.
  hints->hints = {
      "Tip: checkpoints let you revive where you reached them.",
      "Tip: buy extra time with coins when the clock runs low.",
      "Tip: every completed mission pays 100 coins.",
      "Tip: heavier vehicles take more hits before they fall apart.",
  };
  // The starter keeps a pointer to the hint component on the same overlay, so both go away
  // together. It is added after the list has been filled.
  overlay->AddComponent<HintStarter>()->hints = hints;
  overlay->SetActive(false);
}

// All three panels start hidden while the root with the Rating component stays active. The builder
// stores the returned pointer in the menu controller.
Rating* AddRatingPanels() {
  GameObject* root = prefabs::Canvas("Rating", menu_style::kRatingCanvas);
  auto* rating = root->AddComponent<Rating>();

  GameObject* enjoying = prefabs::Panel("enjoyingPanel", root, {{0.5f, 0.5f}, {0, 0}, {700, 380}});
  rating->enjoyingPanel = enjoying;
  prefabs::Label("EnjoyingTitle", enjoying, {{0.5f, 1}, {0, -40}, {640, 60}}, "ENJOYING MISSION DRIVE?", 38);
  prefabs::Label("EnjoyingText", enjoying, {{0.5f, 1}, {0, -95}, {640, 40}}, "Tap the stars to rate us.", 24,
                 engine::TextAnchor::MiddleCenter, menu_style::muted);
  // Stars count from 1 to 5 for Star_Rate_Work, but their images count from 0 to 4. The offsets
  // come out as -240, -120, 0, 120 and 240; at a width of 96 that leaves gaps of 24. The call
  // captures the star number by value, since the loop variable is gone by the time a star is
  // clicked.
  for (int star = 1; star <= 5; ++star) {
    auto* button =
        prefabs::Button("Star" + std::to_string(star), enjoying,
                        {{0.5f, 0.5f}, {-240.0f + 120.0f * static_cast<float>(star - 1), 0}, {96, 96}}, "",
                        Call(rating, [star](Rating& r) { r.Star_Rate_Work(star); }), menu_style::starOff, 36);
    // The control is a grey star; the lit star covers it without catching the pointer.
    button->gameObject().GetComponent<engine::Image>()->sprite = engine::sprites::kStar;
    GameObject* lit =
        prefabs::FullPanel("star_Img" + std::to_string(star - 1), &button->gameObject(), menu_style::coin);
    auto* litImage = lit->GetComponent<engine::Image>();
    // The lit star fills the button as its child, so if it took the pointer, a star that is
    // already lit could block clicks meant for the button below.
    litImage->raycastTarget = false;
    litImage->sprite = engine::sprites::kStar;
    lit->SetActive(false);
    // Appending in loop order keeps star_Img[n - 1] matched to star n: the image for Star3 is
    // star_Img2 at index 2.
    rating->star_Img.emplace_back(lit);
  }
  prefabs::Button("notNowRatingStars", enjoying, {{0.5f, 0}, {0, 30}, {220, 64}}, "NOT NOW",
                  Call(rating, [](Rating& r) { r.notNowRating(); }), prefabs::colors::buttonDark);
  enjoying->SetActive(false);

  GameObject* thanks = prefabs::Panel("thankuPanel", root, {{0.5f, 0.5f}, {0, 0}, {700, 340}});
  rating->thankuPanel = thanks;
  prefabs::Label("ThanksTitle", thanks, {{0.5f, 1}, {0, -50}, {640, 60}}, "THANK YOU!", 44);
  prefabs::Label("ThanksText", thanks, {{0.5f, 0.5f}, {0, 20}, {640, 40}}, "Would you rate us on the store?", 26);
  prefabs::Button("RatingSTar", thanks, {{0.5f, 0}, {-130, 40}, {240, 72}}, "RATE NOW",
                  Call(rating, [](Rating& r) { r.RatingSTar(); }), prefabs::colors::good);
  // LATER makes the same call as NOT NOW on the first panel, so notNowRating has to cope with
  // either panel being open.
  prefabs::Button("notNowRating", thanks, {{0.5f, 0}, {130, 40}, {240, 72}}, "LATER",
                  Call(rating, [](Rating& r) { r.notNowRating(); }), prefabs::colors::buttonDark);
  thanks->SetActive(false);

  // This panel has no button, so the player gets no control on it for closing it.
  GameObject* feedback = prefabs::Panel("feedpanel", root, {{0.5f, 0.5f}, {0, 0}, {600, 200}});
  rating->feedpanel = feedback;
  prefabs::Label("FeedbackText", feedback, {{0.5f, 0.5f}, {0, 0}, {560, 120}},
                 "Thanks! We read every rating and keep improving.", 28);
  feedback->SetActive(false);
  return rating;
}

void AddSplash(MMController& menu) {
  GameObject* splash = prefabs::Canvas("Splash", menu_style::kSplashCanvas);
  // The opaque background is on the canvas object itself, not in the disclaimer group, so hiding
  // the disclaimer still leaves the menu covered.
  splash->AddComponent<engine::Image>()->color = {0.02f, 0.03f, 0.06f, 1};  // the splash background
  // Everything drawn on the splash belongs to the disclaimer, which the direct ways in hide.
  GameObject* disclaimer = prefabs::FullGroup("disclaimer", splash);
  prefabs::Label("Text", disclaimer, {{0.5f, 0}, {0, 60}, {1100, 120}},
                 "All missions, vehicles and places in this game are fictional. Drive safely in real life.", 24,
                 engine::TextAnchor::MiddleCenter, menu_style::muted);
  prefabs::Label("SplashTitle", disclaimer, {{0.5f, 0.5f}, {0, 60}, {1000, 120}}, "MISSION DRIVE", 96,
                 engine::TextAnchor::MiddleCenter, menu_style::accent);

  // Covers the screen when the scene opens; each toggle uncovers or covers it again.
  GameObject* fade = prefabs::Canvas("fadePanel", menu_style::kStartFadeCanvas);
  fade->AddComponent<engine::Image>()->color = engine::Color::black;
  auto* tween = fade->AddComponent<engine::PanelTween>(true);
  tween->animation = engine::PanelTween::Animation::Fade;
  tween->duration = 0.8f;
  fade->AddComponent<PlayUIAnim>();

  // This component type is separate from the overlay held in menu.loading. It gets the whole menu
  // object as Mainmenu, so switching that object also affects the panels under it, the loading
  // overlay included.
  auto* screen = splash->AddComponent<loading>();
  screen->Mainmenu = &menu.gameObject();
  screen->fadePanel = fade;
  screen->disclaimer = disclaimer;
}

}  // namespace game::menu_parts
