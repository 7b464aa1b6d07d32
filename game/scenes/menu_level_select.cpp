// The level selection: ten level buttons as the thumbnails of the level slider, the slider's
// scrollbar and arrows, and the offer to unlock a level by watching a video.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/menu/level_select_keys.hpp"
#include "game/menu/lock_badge.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/slider_menu.hpp"
#include "game/prefabs/icons.hpp"
#include "game/prefabs/ui.hpp"
#include "game/scenes/menu_parts.hpp"
#include "game/scenes/menu_style.hpp"

namespace game::menu_parts {

using engine::GameObject;

namespace {

constexpr int kLevelCount = 10;

void AddLevelButtons(MMController& menu, SliderMenu& slider, GameObject* content) {
  for (int level = 1; level <= kLevelCount; ++level) {
    auto* button = prefabs::Button("LoadLevel" + std::to_string(level), content, {{0, 0.5f}, {0, 0}, {200, 200}},
                                   std::to_string(level), Call(&menu, [level](MMController& m) { m.LoadLevel(level); }),
                                   prefabs::colors::button, 72);
    button->interactable = false;  // the menu unlocks the stored number of levels
    auto* badge = button->gameObject().AddComponent<LockBadge>();
    badge->control = button;
    badge->lock = prefabs::Icon("LockIcon", &button->gameObject(), {{1, 1}, {-14, -14}, {56, 56}},
                                engine::sprites::kLock, {0.95f, 0.95f, 0.97f, 1});
    // A level still to come keeps its place on the strip; the tag tells the player why it waits.
    if (!engine::Engine::Current().HasScene(std::to_string(level)))
      prefabs::Label("ComingSoon", &button->gameObject(), {{0.5f, 0}, {0, 28}, {200, 36}}, "COMING SOON", 20);
    // Centred on the position the slider gives it.
    button->gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    button->gameObject().AddComponent<engine::FocusFirst>()->SetEnabled(level == 1);
    menu.allLevels.emplace_back(&button->gameObject());
    slider.LevelThumbnails.emplace_back(&button->gameObject());
  }
}

void AddSlider(MMController& menu, GameObject* panel) {
  auto* slider = panel->AddComponent<SliderMenu>();
  slider->Element_Width = 200;
  slider->Element_Height = 200;
  slider->Element_Margin = 20;
  slider->Element_Scale = 1.25f;
  slider->Transition_In = 0.2f;
  slider->Transition_Out = 0.2f;
  slider->DesktopPlatform = false;

  // Three slots wide: the current level in the middle, its neighbours beside it.
  GameObject* viewport = prefabs::Group("Viewport", panel, {{0.5f, 0.5f}, {0, 10}, {720, 260}});
  GameObject* content = prefabs::Group("ScrollContent", viewport, {{0, 0.5f}, {0, 0}, {720, 200}});
  slider->ScrollContent = content;
  AddLevelButtons(menu, *slider, content);

  GameObject* barObject =
      prefabs::Panel("HorizontalScrollBar", panel, {{0.5f, 0}, {0, 150}, {700, 20}}, {0, 0, 0, 0.5f});
  auto* bar = barObject->AddComponent<engine::Scrollbar>();
  bar->size = 1.0f / kLevelCount;
  // A drag of the bar by the player hands the carousel over to the finger.
  bar->onValueChanged.AddListener([s = engine::Handle<SliderMenu>(slider)](float) {
    if (s) s->ContentDrag();
  });
  slider->HorizontalScrollBar = bar;

  prefabs::Button("PreviousButton", panel, {{0.5f, 0}, {-430, 120}, {80, 80}}, "<",
                  Call(slider, [](SliderMenu& s) { s.PreviousButton(); }), prefabs::colors::buttonDark, 44);
  prefabs::Button("NextSlot", panel, {{0.5f, 0}, {430, 120}, {80, 80}}, ">",
                  Call(slider, [](SliderMenu& s) { s.NextSlot(); }), prefabs::colors::buttonDark, 44);
}

}  // namespace

void AddLevelSelection(MMController& menu, PurchaseCoins& store) {
  GameObject* panel = prefabs::FullPanel("TransportMissionPanel", &menu.gameObject(), menu_style::background);
  menu.TransportMissionPanel = panel;
  prefabs::Label("LevelSelectTitle", panel, {{0.5f, 1}, {0, -50}, {800, 80}}, "SELECT A MISSION", 56);
  AddSlider(menu, panel);
  auto* keys = panel->AddComponent<LevelSelectKeys>();
  keys->slider = panel->GetComponent<SliderMenu>();
  keys->levelButtons = menu.allLevels;
  prefabs::Button("BackFromLevelToCarSelection", panel, {{0, 1}, {30, -30}, {180, 64}}, "BACK",
                  Call(&menu, [](MMController& m) { m.BackFromLevelToCarSelection(); }), prefabs::colors::buttonDark);
  menu.WatchVideoShowPopup = prefabs::Button(
      "WatchVideoShowPopup", panel, {{0.5f, 0}, {0, 40}, {420, 72}}, "UNLOCK A LEVEL FOR FREE",
      Call(&store, [](PurchaseCoins& p) { p.WatchVideo("showpopup"); }), prefabs::colors::buttonDark, 24);
  panel->SetActive(false);
}

}  // namespace game::menu_parts
