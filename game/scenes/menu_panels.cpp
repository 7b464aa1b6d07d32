// The menu's own panels: main menu, level type, coin display, settings, reward and fade.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "game/effects/play_ui_anim.hpp"
#include "game/menu/controls_panel.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/player_settings.hpp"
#include "game/prefabs/icons.hpp"
#include "game/prefabs/sounds.hpp"
#include "game/prefabs/ui.hpp"
#include "game/rating/pop_up_counter.hpp"
#include "game/scenes/menu_parts.hpp"
#include "game/scenes/menu_style.hpp"
#include "game/scenes/stunt_scene.hpp"

namespace game::menu_parts {

using engine::GameObject;
using prefabs::UiBox;

namespace {

// A decorative piece of the main menu that plays its entrance each time the menu calls it.
GameObject* MenuItem(const std::string& name, GameObject* parent, const UiBox& box, const engine::Color& color,
                     float delay) {
  GameObject* item = prefabs::Panel(name, parent, box, color);
  auto* tween = item->AddComponent<engine::PanelTween>(true);
  tween->duration = 0.4f;
  // The delays stagger the entrances: the line under the title starts at 0.1 and runs for 0.4, so
  // the tagline, starting at 0.3, sets in while the line is still moving.
  item->AddComponent<PlayUIAnim>()->delay = delay;
  return item;
}

// Builds the title, the animated pieces, PLAY with MODES below it, and the bottom row. The garage
// later finds "PlayButton" under MMPanel by that name, so a rename here would quietly cut the link
// that puts the key focus back on START.
void AddMainMenuPanel(MMController& menu, GameObject* root) {
  GameObject* panel = prefabs::FullPanel("MMPanel", root, menu_style::background);
  panel->AddComponent<PopUpCounter>();
  menu.MMPanel = panel;

  prefabs::Label("GameTitle", panel, {{0.5f, 1}, {0, -50}, {900, 110}}, "MISSION DRIVE", 76);
  menu.MMItems.push_back(MenuItem("MMItems0", panel, {{0.5f, 1}, {0, -165}, {520, 10}}, menu_style::accent, 0.1f));
  // A clear panel that only carries the text. The entrance acts on the panel, and the label comes
  // along as its child.
  GameObject* tagline = MenuItem("MMItems1", panel, {{0.5f, 1}, {0, -190}, {620, 40}}, engine::Color::clear, 0.3f);
  prefabs::Label("Text", tagline, {{0.5f, 0.5f}, {0, 0}, {620, 40}}, "Missions. Vehicles. No time to lose.", 26,
                 engine::TextAnchor::MiddleCenter, menu_style::muted);
  menu.MMItems.push_back(tagline);

  prefabs::Button("PlayButton", panel, {{0.5f, 0.5f}, {0, 10}, {380, 120}}, "PLAY",
                  Call(&menu, [](MMController& m) { m.PlayButton(); }), prefabs::colors::button, 48)
      ->gameObject()
      .AddComponent<engine::FocusFirst>();
  prefabs::Button("OpenLevelTypePanel", panel, {{0.5f, 0.5f}, {0, -110}, {300, 72}}, "MODES",
                  Call(&menu, [](MMController& m) { m.OpenLevelTypePanel(); }), prefabs::colors::buttonDark);

  // Each entry pairs a button with the menu method it calls, so a further button is one more line
  // in the table, as long as its method takes no arguments and returns nothing.
  struct Extra {
    const char* name;
    const char* caption;
    void (MMController::*handler)();
  };
  const Extra extras[] = {
      {"SettingsOpen", "SETTINGS", &MMController::Settings},
      {"More", "MORE GAMES", &MMController::More},
      {"Rate", "RATE US", &MMController::Rate},
      {"PrivacyPolicy", "PRIVACY", &MMController::PrivacyPolicy},
      {"ExitFromMain", "EXIT", &MMController::ExitFromMain},
  };
  // Buttons 220 wide in steps of 240 leave gaps of 20, with middles at -480, -240, 0, 240 and 480.
  // A sixth button would need a start of -600 to keep the row centred.
  float x = -480;
  for (const Extra& e : extras) {
    // The method pointer is copied into the handler, because the table is a local array that is
    // gone by the time a button is pressed.
    prefabs::Button(e.name, panel, {{0.5f, 0}, {x, 40}, {220, 64}}, e.caption,
                    Call(&menu, [handler = e.handler](MMController& m) { (m.*handler)(); }),
                    prefabs::colors::buttonDark, 22);
    x += 240;
  }
  panel->SetActive(false);  // the loading screen decides when the main menu shows
}

// The garage looks under LevelTypePanel for "SelectLevelType" and hangs the showing of its STUNT
// button on it. Both the field and the object name must therefore be in place before the garage is
// built, or STUNT would stay hidden.
void AddLevelTypePanel(MMController& menu, GameObject* root) {
  GameObject* panel = prefabs::FullPanel("LevelTypePanel", root, menu_style::background);
  menu.LevelTypePanel = panel;
  prefabs::Label("LevelTypeTitle", panel, {{0.5f, 1}, {0, -60}, {800, 80}}, "CHOOSE A MODE", 56);
  prefabs::Label("StuntInfo", panel, {{0.5f, 0.5f}, {0, 110}, {800, 40}},
                 "Ramps, jumps and a finish gate. Pick your vehicle, then hit STUNT in the garage.", 22,
                 engine::TextAnchor::MiddleCenter, menu_style::muted);
  // The garage adds its own listener: choosing the stunt park shows its stunt start.
  auto* stunt = prefabs::Button("SelectLevelType", panel, {{0.5f, 0.5f}, {0, 0}, {380, 120}}, "STUNT PARK",
                                Call(&menu, [](MMController& m) { m.SelectLevelType(kStuntSceneName); }),
                                prefabs::colors::button, 40);
  stunt->gameObject().AddComponent<engine::FocusFirst>();  // the keys start on the choice, not on BACK
  prefabs::Button("BackToMMfromLeveltypePanel", panel, {{0, 1}, {30, -30}, {180, 64}}, "BACK",
                  Call(&menu, [](MMController& m) { m.BackToMMfromLeveltypePanel(); }), prefabs::colors::buttonDark);
  panel->SetActive(false);
}

// One row of the settings panel: its name on the left, its controls placed by the caller.
void RowLabel(GameObject* panel, const std::string& name, float y, const std::string& caption) {
  // y counts down from the panel's top edge, and the row's controls take the same value, which
  // keeps label and controls level.
  prefabs::Label(name + "Label", panel, {{0, 1}, {50, y}, {280, 52}}, caption, 28, engine::TextAnchor::MiddleLeft);
}

// The last parameter names the member of PlayerSettings that receives this row's figure, so one
// function serves all three volumes. The figure is left empty here. The parts, 70, 130 and 70 wide
// with middles at 40, 150 and 260, leave gaps of 10.
void AddVolumeRow(PlayerSettings& settings, GameObject* panel, const std::string& name, float y,
                  const std::string& caption, PlayerSettings::Volume which,
                  engine::Handle<engine::Text> PlayerSettings::*value) {
  RowLabel(panel, name, y, caption);
  prefabs::Button(name + "Down", panel, {{0.5f, 1}, {40, y}, {70, 52}}, "-",
                  Call(&settings, [which](PlayerSettings& s) { s.Quieter(which); }), prefabs::colors::buttonDark, 32);
  settings.*value = prefabs::Label(name + "Value", panel, {{0.5f, 1}, {150, y}, {130, 52}}, "", 28);
  prefabs::Button(name + "Up", panel, {{0.5f, 1}, {260, y}, {70, 52}}, "+",
                  Call(&settings, [which](PlayerSettings& s) { s.Louder(which); }), prefabs::colors::buttonDark, 32);
}

// Returns the button's own text, still empty, for the caller to store in PlayerSettings: the
// button shows the state that it switches. Its middle, 150, is that of the volume figures, so the
// column lines up.
engine::Text* ToggleRow(PlayerSettings& settings, GameObject* panel, const std::string& name, float y,
                        const std::string& caption, void (PlayerSettings::*toggle)()) {
  RowLabel(panel, name, y, caption);
  engine::Button* button = prefabs::Button(name + "Toggle", panel, {{0.5f, 1}, {150, y}, {200, 52}}, "",
                                           Call(&settings, toggle), prefabs::colors::buttonDark, 26);
  return button->gameObject().GetComponentInChildren<engine::Text>();
}

// One page of the Controls panel: rows in two columns (name on the left of each, the control
// that chooses its key or button on the right), with a tab to show it and a line of help.
struct ControlLine {
  // Forms the object names of the row: "Throttle" gives ThrottleLabel and ThrottleKey. The
  // gamepad's entries carry their own "Pad" prefix, which keeps them apart from the car's.
  const char* name;
  const char* caption;
  // Takes a key action as well as a gamepad action, which lets the same row code build all three
  // pages.
  ControlsPanel::Action action;
};

void AddControlsPage(ControlsPanel& controls, GameObject* box, const std::string& name, const std::string& tab,
                     float tabX, const std::vector<ControlLine>& left, const std::vector<ControlLine>& right,
                     const std::string& note) {
  // Read before the page is added, so it is the index the new page is about to get: 0 for the car,
  // 1 for the plane, 2 for the gamepad. The tab's handler keeps a copy of it, so pages must not be
  // reordered or removed afterwards.
  const std::size_t index = controls.pages.size();
  engine::Button* tabButton = prefabs::Button("Controls" + name + "Tab", box, {{0.5f, 1}, {tabX, -90}, {260, 56}}, tab,
                                              Call(&controls, [index](ControlsPanel& p) { p.ShowPage(index); }),
                                              prefabs::colors::buttonDark, 24);
  GameObject* page = prefabs::FullGroup("Controls" + name + "Page", box);
  controls.pages.push_back({page, tabButton->gameObject().GetComponent<engine::Image>()});
  const bool pad = name == "Pad";
  // Captures by reference, which holds because it is called only within this function. The
  // button's handler copies the action instead, since the line it came from is gone when the
  // button is pressed.
  auto column = [&](const std::vector<ControlLine>& lines, float x) {
    float y = -170;
    for (const ControlLine& line : lines) {
      prefabs::Label(std::string(line.name) + "Label", page, {{0, 1}, {x, y}, {250, 52}}, line.caption, 26,
                     engine::TextAnchor::MiddleLeft);
      engine::Button* key = prefabs::Button(
          std::string(line.name) + (pad ? "Button" : "Key"), page, {{0, 1}, {x + 260, y}, {220, 52}}, "",
          Call(&controls, [a = line.action](ControlsPanel& p) { p.Choose(a); }), prefabs::colors::buttonDark, 24);
      // The rows of all pages share this one list, each with its action and the still empty text
      // of its button. The action, not the position, tells which control a row stands for.
      controls.rows.push_back({line.action, key->gameObject().GetComponentInChildren<engine::Text>()});
      // Buttons 52 high in steps of 62 leave gaps of 10. The fifth row starts at -418 and ends at
      // -470, while the note's top edge is at -490 in the box of 640, so a sixth row would run
      // into the note.
      y -= 62;
    }
  };
  // A column is 260 + 220 = 480 wide, so the two cover 40 to 520 and 580 to 1060, with equal
  // margins in the box of 1100.
  column(left, 40);
  column(right, 580);
  prefabs::Label("Controls" + name + "Note", page, {{0.5f, 0}, {0, 110}, {1040, 40}}, note, 20,
                 engine::TextAnchor::MiddleCenter, menu_style::muted);
}

// Over the settings: the keys of the car and the plane and the gamepad's buttons, chosen by
// pressing them.
ControlsPanel* AddControlsPanel(GameObject* root, PlayerSettings& settings) {
  using engine::KeyAction;
  using engine::PadAction;
  // Hung on the canvas root and not on the settings panel, so that the dark cover spans the whole
  // canvas and not just the settings box.
  GameObject* cover = prefabs::FullPanel("ControlsPanel", root, {0, 0, 0, 0.6f});
  auto* controls = cover->AddComponent<ControlsPanel>();
  controls->shownTab = prefabs::colors::button;
  controls->otherTab = prefabs::colors::buttonDark;
  GameObject* box = prefabs::Panel("ControlsBox", cover, {{0.5f, 0.5f}, {0, 0}, {1100, 640}});
  prefabs::Label("ControlsTitle", box, {{0.5f, 1}, {0, -20}, {600, 60}}, "CONTROLS", 40);
  // The order of the three AddControlsPage calls decides the page numbers that the tabs use. The
  // tabs, 260 wide with middles at -280, 0 and 280, leave gaps of 20.
  AddControlsPage(*controls, box, "Car", "CAR KEYS", -280,
                  {{"Throttle", "THROTTLE", KeyAction::Throttle},
                   {"Brake", "BRAKE, REVERSE", KeyAction::Brake},
                   {"Left", "STEER LEFT", KeyAction::Left},
                   {"Right", "STEER RIGHT", KeyAction::Right},
                   {"Handbrake", "HANDBRAKE", KeyAction::Handbrake}},
                  {{"Pause", "PAUSE", KeyAction::Pause},
                   {"Reset", "RESET", KeyAction::Reset},
                   {"TiltUp", "TILT NOSE UP", KeyAction::TiltUp},
                   {"TiltDown", "TILT NOSE DOWN", KeyAction::TiltDown}},
                  "Press a control's button, then the new key (Esc keeps the old one). The arrows always drive.");
  AddControlsPage(*controls, box, "Plane", "PLANE KEYS", 0,
                  {{"ThrottleUp", "THROTTLE UP", KeyAction::ThrottleUp},
                   {"ThrottleDown", "THROTTLE DOWN", KeyAction::ThrottleDown},
                   {"PitchUp", "NOSE UP", KeyAction::PitchUp},
                   {"PitchDown", "NOSE DOWN", KeyAction::PitchDown},
                   {"AirBrakes", "AIR BRAKES", KeyAction::AirBrakes}},
                  {{"RollLeft", "ROLL LEFT", KeyAction::RollLeft},
                   {"RollRight", "ROLL RIGHT", KeyAction::RollRight},
                   {"YawLeft", "YAW LEFT", KeyAction::YawLeft},
                   {"YawRight", "YAW RIGHT", KeyAction::YawRight}},
                  "The keys of a plane in flight; pause and reset are the car's.");
  AddControlsPage(*controls, box, "Pad", "GAMEPAD", 280,
                  {{"PadThrottle", "THROTTLE", PadAction::Throttle},
                   {"PadBrake", "BRAKE, REVERSE", PadAction::Brake},
                   {"PadHandbrake", "HANDBRAKE", PadAction::Handbrake}},
                  {{"PadPause", "PAUSE", PadAction::Pause}, {"PadReset", "RESET", PadAction::Reset}},
                  "Press a control's button, then the new button (Back keeps the old one). The triggers and "
                  "the stick drive too; the d-pad, A and B work the menus.");
  // When a level shows its touch buttons (GAS, BRAKE, the arrows): a setting of the player's, kept
  // with the others in the store.
  prefabs::Label("OnScreenButtonsLabel", box, {{0, 0}, {40, 36}, {250, 52}}, "ON-SCREEN BUTTONS", 24,
                 engine::TextAnchor::MiddleLeft);
  // This text belongs to PlayerSettings, which is why the settings are passed in. The switch hangs
  // on the box and not on a page, so it stays in view whichever tab is chosen. Its middle is 30 +
  // 32 = 62 above the bottom edge, the same as the label's 36 + 26.
  settings.onScreenText =
      prefabs::Button("OnScreenButtonsToggle", box, {{0, 0}, {300, 30}, {200, 64}}, "",
                      Call(&settings, &PlayerSettings::CycleOnScreenButtons), prefabs::colors::buttonDark, 26)
          ->gameObject()
          .GetComponentInChildren<engine::Text>();
  prefabs::Button("ControlsReset", box, {{0.5f, 0}, {170, 30}, {240, 64}}, "DEFAULTS",
                  Call(controls, &ControlsPanel::ResetToDefaults), prefabs::colors::buttonDark);
  prefabs::Button("ControlsClose", box, {{0.5f, 0}, {420, 30}, {200, 64}}, "BACK",
                  Call(controls, &ControlsPanel::Close), prefabs::colors::buttonDark);
  cover->SetActive(false);
  // Handed back so that the settings panel can wire its CONTROLS button to Open.
  return controls;
}

// Graphics quality, the three volumes and the window's two switches; every choice applies at once.
void AddSettingsPanel(MMController& menu, GameObject* root) {
  GameObject* settings = prefabs::Panel("SettingsPanel", root, {{0.5f, 0.5f}, {0, 0}, {780, 660}});
  settings->AddComponent<engine::PanelTween>();
  menu.SettingsPanel = settings;
  // One PlayerSettings serves both this panel and the controls panel. The rows below give it the
  // texts it has to write, so each text field must be stored as its row is built.
  auto* choices = settings->AddComponent<PlayerSettings>();
  prefabs::Label("SettingsTitle", settings, {{0.5f, 1}, {0, -20}, {500, 60}}, "SETTINGS", 40);

  RowLabel(settings, "Graphics", -100, "GRAPHICS");
  menu.lowQ = prefabs::Button("lowQ", settings, {{0.5f, 1}, {40, -100}, {180, 56}}, "LOW",
                              Call(&menu, [](MMController& m) { m.LowQ(); }));
  menu.highQ = prefabs::Button("highQ", settings, {{0.5f, 1}, {240, -100}, {180, 56}}, "HIGH",
                               Call(&menu, [](MMController& m) { m.HighQ(); }));
  // The button above starts at -100 and is 56 high, so the mark begins 2 below it and ends at
  // -184, clear of the first volume row at -200. Both marks are only created here; the menu holds
  // them along with their buttons.
  menu.lowQMark = prefabs::Label("lowQMark", settings, {{0.5f, 1}, {40, -158}, {180, 26}}, "IN USE", 20,
                                 engine::TextAnchor::MiddleCenter, menu_style::accent)
                      ->gameObject();
  menu.highQMark = prefabs::Label("highQMark", settings, {{0.5f, 1}, {240, -158}, {180, 26}}, "IN USE", 20,
                                  engine::TextAnchor::MiddleCenter, menu_style::accent)
                       ->gameObject();

  // The volume rows are 64 apart, and the first switch follows after 76, which sets the switches
  // off as a group. The last row ends at -520, and the buttons at the bottom begin at -566, so
  // another row needs a taller panel.
  AddVolumeRow(*choices, settings, "Master", -200, "VOLUME", PlayerSettings::Volume::Master,
               &PlayerSettings::masterText);
  AddVolumeRow(*choices, settings, "Music", -264, "MUSIC", PlayerSettings::Volume::Music, &PlayerSettings::musicText);
  AddVolumeRow(*choices, settings, "Effects", -328, "EFFECTS", PlayerSettings::Volume::Effects,
               &PlayerSettings::effectsText);
  choices->fullscreenText =
      ToggleRow(*choices, settings, "FullScreen", -404, "FULL SCREEN", &PlayerSettings::ToggleFullscreen);
  choices->vsyncText = ToggleRow(*choices, settings, "VSync", -468, "VERTICAL SYNC", &PlayerSettings::ToggleVsync);

  // Built before the CONTROLS button, because that button's handler needs the finished panel as
  // its target.
  ControlsPanel* controls = AddControlsPanel(root, *choices);
  prefabs::Button("ControlsOpen", settings, {{0.5f, 0}, {-120, 30}, {220, 64}}, "CONTROLS",
                  Call(controls, &ControlsPanel::Open), prefabs::colors::buttonDark);
  // Calls the same Settings method as SETTINGS in the main menu, so that one method has to deal
  // with both opening and closing.
  prefabs::Button("SettingsClose", settings, {{0.5f, 0}, {120, 30}, {200, 64}}, "CLOSE",
                  Call(&menu, [](MMController& m) { m.Settings(); }), prefabs::colors::buttonDark);
}

}  // namespace

// The camera clears to the same colour as the full menu panels, so the backdrop does not change
// when none of them is shown. It also carries the listener and the menu music, which keeps both
// independent of the panels being switched on and off.
void AddMenuCamera() {
  GameObject* camera = GameObject::Create("MenuCamera");
  camera->tag = "MainCamera";
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
  cam->backgroundColor = menu_style::background;
  camera->AddComponent<engine::AudioListener>();
  prefabs::Music(*camera, prefabs::kMenuMusic);
}

// The first step in building the menu: the controller it returns is what the garage, the level
// selection and the overlays are attached to. The garage in particular needs both panels made
// here, since it looks for buttons in them.
MMController* AddMenu() {
  GameObject* root = prefabs::Canvas("Mainmenu", menu_style::kMenuCanvas);
  auto* menu = root->AddComponent<MMController>();
  auto* source = root->AddComponent<engine::AudioSource>();
  // The clip comes from the controller, so the controller has to be added before the sound source
  // is set up.
  source->clip = menu->Button_Sound;
  AddMainMenuPanel(*menu, root);
  AddLevelTypePanel(*menu, root);
  return menu;
}

// Adds the parts that belong to no single page, directly under the menu's root. They become
// children in the order of the calls: coin display, settings with the controls panel, reward, and
// the fade last.
void AddMenuOverlays(MMController& menu) {
  GameObject* root = &menu.gameObject();

  GameObject* bar = prefabs::Panel("CoinsBar", root, {{1, 1}, {-20, -20}, {250, 64}}, prefabs::colors::panel);
  prefabs::Icon("CoinIcon", bar, {{0, 0.5f}, {12, 0}, {44, 44}}, engine::sprites::kCoin, menu_style::coin);
  // Fixed to the right edge and aligned to it, so a longer sum grows to the left, towards the coin
  // icon. The "0" is only a starting text.
  menu.coinstext = prefabs::Label("coinstext", bar, {{1, 0.5f}, {-16, 0}, {180, 50}}, "0", 30,
                                  engine::TextAnchor::MiddleRight, menu_style::coin);
  menu.coinstext->bold = true;

  AddSettingsPanel(menu, root);

  GameObject* reward =
      prefabs::Panel("ClaimReawardPanel", root, {{0.5f, 0.5f}, {0, -20}, {620, 380}});  // clear of the title's line
  reward->AddComponent<engine::PanelTween>();
  menu.ClaimReawardPanel = reward;
  prefabs::Label("RewardTitle", reward, {{0.5f, 1}, {0, -40}, {560, 60}}, "WELCOME, DRIVER!", 42);
  // Plain text that nothing here ties to what ClaimReward does, so a different reward has to be
  // changed here as well.
  prefabs::Label("RewardAmount", reward, {{0.5f, 0.5f}, {0, 20}, {560, 80}}, "1000 COINS", 56,
                 engine::TextAnchor::MiddleCenter, menu_style::coin);
  prefabs::Button("ClaimReward", reward, {{0.5f, 0}, {0, 36}, {260, 80}}, "CLAIM",
                  Call(&menu, [](MMController& m) { m.ClaimReward(); }), prefabs::colors::good, 34);

  GameObject* fade = prefabs::FullPanel("FadePanel", root, engine::Color::black);
  auto* tween = fade->AddComponent<engine::PanelTween>();
  // The settings and reward panels keep the tween's default animation; this full black panel is
  // set to fade instead.
  tween->animation = engine::PanelTween::Animation::Fade;
  tween->duration = 0.5f;
  menu.FadePanel = fade;
}

}  // namespace game::menu_parts
