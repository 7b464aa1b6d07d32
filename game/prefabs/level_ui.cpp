#include "game/prefabs/level_ui.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "game/level/caption_of.hpp"
#include "game/level/fail_reason.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/goal_marker.hpp"
#include "game/level/health_bar_flash.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_keys.hpp"
#include "game/level/notice_timeout.hpp"
#include "game/level/purchase_coins.hpp"
#include "game/level/speedometer.hpp"
#include "game/level/touch_controls.hpp"
#include "game/level/ui_controller.hpp"
#include "game/opponents/radar_screen.hpp"
#include "game/prefabs/flight_ui.hpp"
#include "game/prefabs/icons.hpp"
#include "game/prefabs/ui.hpp"
#include "game/state/progress.hpp"

namespace game::prefabs {

using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vector2;

const char* const kKeysHelp =
    "W / Up: throttle    S / Down: brake, reverse\n"
    "A D / Left Right: steer    Space: handbrake\n"
    "Q / E: tilt in the air    R: reset    P: pause\n"
    "Esc: back    F11: full screen";

namespace {

constexpr float kAirControl = 2500000.0f;  // what the tilt controls pass to RotateAngelCar

// A panel over the whole screen (dimming the level) with a box, centred unless moved by `offset`;
// returns the box.
GameObject* Dialog(const std::string& name, GameObject* parent, Vector2 size, const std::string& title,
                   GameObject** cover = nullptr, Vector2 offset = {0, 0}, const engine::Color& shade = colors::dim) {
  auto* screen = FullPanel(name, parent, shade);
  auto* box = Panel(name + "Box", screen, {{0.5f, 0.5f}, offset, size});
  Label(name + "Title", box, {{0.5f, 1}, {0, -20}, {size.x - 40, 60}}, title, 40);
  if (cover) *cover = screen;
  return box;
}

// A control row inside a dialog box, counted from the bottom.
UiBox Row(int fromBottom, float width = 300) { return {{0.5f, 0}, {0, 30.0f + fromBottom * 80.0f}, {width, 64}}; }

// A small notice box at the middle of the screen, with one line of text.
GameObject* Notice(const std::string& name, GameObject* parent, const std::string& text, Vector2 offset = {0, 0}) {
  auto* notice = Panel(name, parent, {{0.5f, 0.5f}, offset, {460, 90}}, colors::notice);
  Label(name + "Text", notice, {{0.5f, 0.5f}, {0, 0}, {440, 80}}, text, 28);
  return notice;
}

struct Built {
  Handle<UIController> ui;
  Handle<PurchaseCoins> store;
  Handle<GameManagerScript> gm;
};

void CarControls(GameObject* hud, const Built& b) {
  // Steering on the left, pedals on the right, each acting while held; the keyboard drives as
  // well (kKeysHelp).
  using engine::DriveControl;
  HoldControl("LeftControl", hud, {{0, 0}, {20, 20}, {130, 130}}, "<", DriveControl::Left, colors::buttonDark, 50);
  HoldControl("RightControl", hud, {{0, 0}, {170, 20}, {130, 130}}, ">", DriveControl::Right, colors::buttonDark, 50);
  HoldControl("ThrottleControl", hud, {{1, 0}, {-20, 20}, {130, 170}}, "GAS", DriveControl::Throttle, colors::good, 28);
  HoldControl("BrakeControl", hud, {{1, 0}, {-170, 20}, {130, 130}}, "BRAKE", DriveControl::Brake, colors::bad, 24);
  HoldControl("HandbrakeControl", hud, {{1, 0}, {-320, 20}, {110, 90}}, "HAND", DriveControl::Handbrake,
              colors::buttonDark, 20);
  // Tilt in the air while held: nose up or nose down; letting go levels the input again.
  auto tilt = [&](const std::string& name, UiBox box, const std::string& label, float value) {
    auto* control = HoldControl(name, hud, box, label, std::nullopt, colors::buttonDark, 18);
    control->onPress.AddListener(Call(b.ui, [value](UIController& ui) { ui.RotateAngelCar(value); }));
    control->onRelease.AddListener(Call(b.ui, [](UIController& ui) { ui.RotateAngelCar(0); }));
  };
  tilt("RotateAngelCarUp", {{0, 0}, {20, 170}, {130, 70}}, "TILT UP", -kAirControl);
  tilt("RotateAngelCarDown", {{0, 0}, {170, 170}, {130, 70}}, "TILT DOWN", kAirControl);
}

// What the player reads while driving: the speed, the objective and the way to it. A plane's
// parking gauge sits under the clock, so there the objective and the way go below it.
void BuildReadouts(GameObject* hud, const Built& b, const std::string& objective, bool flight) {
  const float below = flight ? -60.0f : 0.0f;
  auto* speed = OverTheView(Label("Speedometer", hud, {{0.5f, 0}, {0, 20}, {220, 56}}, "0 km/h", 34));
  auto* meter = speed->gameObject().AddComponent<Speedometer>();
  meter->text = speed;
  meter->gm = b.gm;
  // Clear of the radar on the right: a long objective takes two lines.
  OverTheView(Label("ObjectiveLine", hud, {{0.5f, 1}, {0, -116 + below}, {640, 56}}, objective, 22));
  auto* way = OverTheView(Label("GoalMarker", hud, {{0.5f, 1}, {0, -172 + below}, {320, 40}}, "", 28,
                                TextAnchor::MiddleCenter, {0.55f, 0.85f, 1, 1}));
  auto* marker = way->gameObject().AddComponent<GoalMarker>();
  marker->text = way;
  marker->gm = b.gm;
}

// The radar under the coins: a light ring, the dark face turned with the player, the player's
// arrow pointing up in its middle and the north mark just inside its rim (RadarScreen).
void BuildRadar(GameObject* hud, const Built& b) {
  auto* frame = Icon("RadarFrame", hud, {{1, 1}, {-124, -96}, {190, 190}}, "circle", {0.82f, 0.86f, 0.9f, 0.95f});
  auto* face = Icon("RadarScreen", &frame->gameObject(), {{0.5f, 0.5f}, {0, 0}, {178, 178}}, "circle",
                    {0.06f, 0.14f, 0.1f, 0.92f});
  auto* screen = face->gameObject().AddComponent<RadarScreen>();
  screen->gm = b.gm;
  screen->RadarFrame = &frame->gameObject();
  screen->rimRadius = 80;
  // White with a dark edge, drawn over every blip: a yellow next point or a far goal under it
  // leaves it readable.
  auto* north = OverTheView(Label("RadarNorth", &face->gameObject(), {{0.5f, 0.5f}, {0, 62}, {22, 22}}, "N", 16,
                                  TextAnchor::MiddleCenter, {1, 1, 1, 1}));
  north->bold = true;
  screen->RadarNorth = north->gameObject().GetComponent<engine::RectTransform>();
  screen->RadarPlayer =
      &Icon("RadarPlayer", &face->gameObject(), {{0.5f, 0.5f}, {0, 0}, {20, 24}}, engine::sprites::kArrow)
           ->gameObject();
}

void BuildDrivingControls(UIController& c, GameObject* canvas, const Built& b, const LevelUiOptions& options,
                          LevelUi& out) {
  const bool flight = options.flight;
  auto* hud = FullGroup("InGameUI", canvas);
  c.InGameUI = hud;
  BuildReadouts(hud, b, options.objective, flight);

  auto* clock = Panel("ClockBack", hud, {{0.5f, 1}, {0, -12}, {190, 60}}, colors::panel);
  out.timerText = Label("timerText", clock, {{0.5f, 0.5f}, {0, 0}, {180, 56}}, "00:00", 40);
  out.timerText->bold = true;
  // The drift score, named beside it while there is one.
  c.DriftText = OverTheView(
      Label("DriftText", hud, {{0.5f, 1}, {56, -78}, {110, 36}}, "", 26, TextAnchor::MiddleLeft, {1, 0.85f, 0.3f, 1}));
  auto* driftCaption = OverTheView(Label("DriftCaption", hud, {{0.5f, 1}, {-56, -78}, {110, 36}}, "DRIFT", 20,
                                         TextAnchor::MiddleRight, {1, 0.85f, 0.3f, 1}));
  driftCaption->gameObject().AddComponent<CaptionOf>()->value = c.DriftText;

  OverTheView(Label("HealthCaption", hud, {{0, 1}, {20, -14}, {260, 24}}, "HEALTH", 18, TextAnchor::MiddleLeft));
  out.healthBar = FillBar("fuelbar", hud, {{0, 1}, {20, -42}, {260, 26}}, colors::good);
  out.healthBar->gameObject().AddComponent<HealthBarFlash>();

  auto* coins = Panel("CoinsBack", hud, {{1, 1}, {-120, -20}, {180, 56}}, colors::panel);
  Icon("CoinIcon", coins, {{0, 0.5f}, {10, 0}, {40, 40}}, engine::sprites::kCoin, {1, 0.85f, 0.2f, 1});
  // Drawn with the stored balance: the interface redraws it only when the balance changes.
  c.coinstext = Label("coinstext", coins, {{0.5f, 0.5f}, {0, 0}, {150, 50}}, std::to_string(progress::Coins()), 30,
                      TextAnchor::MiddleRight, {1, 0.85f, 0.2f, 1});
  c.coinstext->bold = true;  // the score reads at a glance in the bold face

  auto* pause = Button("PauseButton", hud, {{1, 1}, {-20, -20}, {84, 84}}, "II", Call(b.ui, &UIController::PauseGame),
                       colors::buttonDark, 34);
  IconFace(*pause, engine::sprites::kPause);
  c.PauseButton = &pause->gameObject();
  auto* reset = Button("ResetB", hud, {{1, 1}, {-20, -114}, {84, 84}}, "RESET", Call(b.gm, &GameManagerScript::RCar),
                       colors::buttonDark, 18);
  IconFace(*reset, engine::sprites::kReset, 14);
  out.resetButton = &reset->gameObject();
  const auto backCamera = Call(b.gm, [](GameManagerScript& gm) {
    if (auto* health = gm.Vehicle ? gm.Vehicle->GetComponent<HealthScript>() : nullptr) health->OnBackCamera();
  });
  auto* mirror =
      Button("OnBackCamera", hud, {{1, 1}, {-20, -208}, {84, 84}}, "MIRROR", backCamera, colors::buttonDark, 16);
  IconFace(*mirror, engine::sprites::kMirror, 14);
  BuildRadar(hud, b);
  Button("WatchVideoShowPopup", hud, {{0, 1}, {20, -84}, {200, 48}}, "FREE COINS",
         Call(b.ui, [](UIController& ui) { ui.WatchVideo("showpopup"); }), colors::buttonDark, 20);

  // The touch buttons show for a touch screen only (TouchControls).
  auto* touch = FullGroup("TouchControls", hud);
  touch->AddComponent<TouchControls>();
  if (flight) {
    const FlightUi controls = FlightControls(hud, touch);
    out.parkingGauge = controls.parkingGauge;
    out.wrongRunway = controls.wrongRunway;
    out.resetButton->SetActive(false);  // putting a plane back on its wheels in mid-air would drop it
  } else {
    CarControls(touch, b);
  }

  // The notices keep off the road ahead and the car (the middle of the view, below the horizon):
  // a checkpoint is noted at the top left under the health, the coins given under the radar
  // beside the coin counter; back on the road is said in the sky (recovery.cpp).
  auto* check = Panel("CheckPointUi", hud, {{0, 1}, {20, -146}, {290, 48}}, colors::notice);
  Label("CheckPointUiText", check, {{0.5f, 0.5f}, {0, 0}, {278, 42}}, "CHECKPOINT REACHED", 22);
  check->AddComponent<NoticeTimeout>()->seconds = 2;
  check->SetActive(false);
  c.CheckPointUi = check;

  auto* gift = Panel("showCoins", hud, {{1, 1}, {-124, -296}, {250, 56}}, colors::notice);
  auto* amount = gift->AddComponent<engine::Text>();
  amount->fontSize = 30;
  amount->alignment = TextAnchor::MiddleRight;
  amount->color = {1, 0.85f, 0.2f, 1};
  Label("showCoinsCaption", gift, {{0, 0.5f}, {12, 0}, {130, 48}}, "COINS +", 22, TextAnchor::MiddleLeft);
  gift->SetActive(false);
  c.showCoins = gift;

  auto* offer = Panel("extraTime", hud, {{0, 0.5f}, {20, 40}, {300, 200}}, colors::notice);
  Label("extraTimeText", offer, {{0.5f, 1}, {0, -10}, {280, 40}}, "TIME IS RUNNING OUT!", 22);
  Button("IncreaseTimePanel", offer, {{0.5f, 0}, {0, 84}, {260, 56}}, "BUY TIME",
         Call(b.ui, &UIController::IncreaseTimePanel), colors::button, 24);
  Button("WatchVideoShowPopupTime", offer, {{0.5f, 0}, {0, 16}, {260, 56}}, "FREE TIME (VIDEO)",
         Call(b.store, [](PurchaseCoins& s) { s.WatchVideo("showpopup_time"); }), colors::buttonDark, 20);
  offer->SetActive(false);
  c.extraTime = offer;
  hud->SetActive(false);  // the start panel comes first
}

void BuildStartPanels(UIController& c, GameObject* canvas, const Built& b, const LevelUiOptions& options,
                      LevelUi& out) {
  GameObject* start = nullptr;
  auto* box = Dialog("levelStartPanel", canvas, {620, 380}, options.title, &start);
  Label("levelStartObjective", box, {{0.5f, 0.5f}, {0, 30}, {560, 120}}, options.objective, 26);
  out.startButton = Button("StartLevel", box, Row(0), "START", Call(b.ui, &UIController::StartLevel));
  out.startButton->gameObject().AddComponent<engine::FocusFirst>();
  c.levelStartPanel = start;

  if (options.briefing) {
    GameObject* brief = nullptr;
    // The briefing opens over the start panel: it sits lower and leaves the level's title in view,
    // and does not dim the level a second time.
    auto* briefBox = Dialog("briefPanel", canvas, {620, 380}, "BRIEFING", &brief, {0, -90}, engine::Color::clear);
    // The briefing covers the start panel's objective: it says it again at its top.
    Label("briefObjective", briefBox, {{0.5f, 1}, {0, -78}, {580, 60}}, options.objective, 22, TextAnchor::MiddleCenter,
          {1, 0.85f, 0.3f, 1});
    Label("briefText", briefBox, {{0.5f, 0.5f}, {0, 0}, {580, 150}}, *options.briefing, 22);
    Button("HintOk", briefBox, Row(0), "OK", Call(b.ui, &UIController::HintOk))
        ->gameObject()
        .AddComponent<engine::FocusFirst>();
    c.briefPanel = brief;
  }

  if (options.tutorial) {
    // Part of the HUD, so that pausing hides it with the rest; below the way to go.
    auto* tutorial = FullGroup("TutorialPanel", c.InGameUI.get());
    // Just under the way to go: the sky below it holds the back-on-the-road notice.
    Label("TutorialTitle", tutorial, {{0.5f, 1}, {0, -214}, {700, 44}}, "HOW TO DRIVE", 34);
    auto hint = [&](const std::string& name, UiBox where, const std::string& text) {
      auto* h = Panel(name, tutorial, where, colors::notice);
      Label(name + "Text", h, {{0.5f, 0.5f}, {0, 0}, {where.size.x - 20, where.size.y - 10}}, text, 24);
      h->SetActive(false);
      return h;
    };
    // One at a time, in one place on the left above the horizon, under the lessons' title: off
    // the road ahead and the car, and clear of the touch controls at the bottom.
    const UiBox slot{{0, 1}, {20, -290}, {420, 84}};
    c.throttle = hint("throttle", slot, "W (or GAS) drives forward");
    c.airbrakes = hint("airbrakes", slot, "S (BRAKE) slows and reverses, Space (HAND) drifts");
    c.tilt = hint("tilt", slot, "In the air, Q / E (TILT) turns the nose");
    tutorial->SetActive(false);
    c.TutorialPanel = tutorial;
  }
}

// Returns the pause panel's resume control.
engine::Button* BuildOutcomePanels(UIController& c, GameObject* canvas, const Built& b, bool flight) {
  GameObject* pause = nullptr;
  auto* pauseBox = Dialog("PausePanel", canvas, {560, 520}, "PAUSED", &pause);
  // One line of the list per line of the text: none is wrapped in the middle.
  Label("KeysHelp", pauseBox, {{0.5f, 1}, {0, -80}, {540, 100}}, flight ? kFlightKeysHelp : kKeysHelp, 16);
  auto* resume = Button("ResumeGame", pauseBox, Row(2), "RESUME", Call(b.ui, &UIController::ResumeGame));
  resume->gameObject().AddComponent<engine::FocusFirst>();  // Return on the pause panel plays on at once
  Button("Restart", pauseBox, Row(1), "RESTART", Call(b.ui, &UIController::Restart), colors::buttonDark);
  Button("BackToMM", pauseBox, Row(0), "MAIN MENU", Call(b.ui, &UIController::BackToMM), colors::buttonDark);
  pause->SetActive(false);
  c.PausePanel = pause;

  GameObject* complete = nullptr;
  auto* completeBox = Dialog("LevelCompleteP", canvas, {560, 460}, "LEVEL COMPLETE", &complete);
  Label("LevelCompleteReward", completeBox, {{0.5f, 1}, {0, -84}, {520, 40}}, "+100 COINS", 30,
        TextAnchor::MiddleCenter, {1, 0.85f, 0.2f, 1});
  Button("LoadNextLevel", completeBox, Row(2), "NEXT LEVEL", Call(b.ui, &UIController::LoadNextLevel));
  Button("Restart", completeBox, Row(1), "REPLAY", Call(b.ui, &UIController::Restart), colors::buttonDark);
  Button("BackToMM", completeBox, Row(0), "MAIN MENU", Call(b.ui, &UIController::BackToMM), colors::buttonDark);
  complete->SetActive(false);
  c.LevelCompleteP = complete;

  GameObject* failed = nullptr;
  auto* failedBox = Dialog("LevelFailedP", canvas, {560, 540}, "LEVEL FAILED", &failed);
  Label("LevelFailedReason", failedBox, {{0.5f, 1}, {0, -84}, {520, 40}}, "", 26, TextAnchor::MiddleCenter,
        {1, 0.55f, 0.45f, 1})
      ->gameObject()
      .AddComponent<FailReason>()
      ->gm = b.gm;
  // Wider rows: the revive caption would fill a standard one to its edges.
  Button("Revive", failedBox, Row(3, 380), "REVIVE AT CHECKPOINT", Call(b.ui, &UIController::RevivePlayer),
         colors::good, 22);
  Button("WatchVideoShowPopupUnlock", failedBox, Row(2, 380), "SKIP LEVEL (VIDEO)",
         Call(b.store, [](PurchaseCoins& s) { s.WatchVideo("showpopup"); }), colors::buttonDark, 22);
  Button("Restart", failedBox, Row(1, 380), "RESTART", Call(b.ui, &UIController::Restart));
  Button("BackToMM", failedBox, Row(0, 380), "MAIN MENU", Call(b.ui, &UIController::BackToMM), colors::buttonDark);
  failed->SetActive(false);
  c.LevelFailedP = failed;

  GameObject* mid = nullptr;
  auto* midBox = Dialog("MideBriefPanel", canvas, {640, 360}, "NEW ORDERS", &mid);
  Label("MideBriefText", midBox, {{0.5f, 0.5f}, {0, 20}, {580, 140}}, "", 24);
  Button("BriefEndOk", midBox, Row(0), "OK", Call(b.ui, &UIController::BriefEndOk))
      ->gameObject()
      .AddComponent<engine::FocusFirst>();
  mid->SetActive(false);
  c.MideBriefPanel = mid;
  return resume;
}

// A yes/no video offer: the popup and its not-available notice.
void VideoOffer(GameObject* canvas, const std::string& suffix, const std::string& question, std::function<void()> watch,
                std::function<void()> close, Handle<GameObject>& popup, Handle<GameObject>& notAvailable) {
  GameObject* screen = nullptr;
  auto* box = Dialog(suffix.empty() ? "RewardVideoPOpup" : "RewardVideoPOpup_" + suffix, canvas, {600, 340},
                     "FREE REWARD", &screen);
  Label(screen->name + "Text", box, {{0.5f, 0.5f}, {0, 30}, {560, 80}}, question, 26);
  const std::string tag = suffix == "time" ? "Time" : suffix == "unlock" ? "Unlock" : "";
  Button("WatchVideoShowAd" + tag, box, {{0.5f, 0}, {-140, 30}, {250, 64}}, "WATCH VIDEO", std::move(watch));
  Button("WatchVideoHidePopup" + tag, box, {{0.5f, 0}, {140, 30}, {250, 64}}, "NO THANKS", std::move(close),
         colors::buttonDark);
  screen->SetActive(false);
  popup = screen;
  auto* notice = Notice(suffix.empty() ? "VideoNotAvalible" : "VideoNotAvalible_" + suffix, canvas,
                        "VIDEO NOT AVAILABLE", {0, -160});
  notice->SetActive(false);
  notAvailable = notice;
}

void BuildStorePanels(PurchaseCoins& s, GameObject* canvas, const Built& b) {
  GameObject* panel = nullptr;
  auto* box = Dialog("increaseTime", canvas, {560, 480}, "EXTRA TIME", &panel);
  auto buy = [&](int price, int row, const std::string& label) {
    Button("BuyTime" + std::to_string(price), box, Row(row, 380), label,
           Call(b.store, [price](PurchaseCoins& store) { store.BuyTime(price); }));
  };
  buy(500, 3, "+1:00  for 500 coins");
  buy(1500, 2, "+3:00  for 1500 coins");
  buy(2000, 1, "+6:00  for 2000 coins");
  Button("IncreaseTimeAct", box, Row(0, 380), "CLOSE",
         Call(b.store, [](PurchaseCoins& store) { store.IncreaseTimeAct(false); }), colors::buttonDark);
  panel->SetActive(false);
  s.increaseTime = panel;

  auto* poor = Panel("NotEnouhCoins", canvas, {{0.5f, 0.5f}, {0, 0}, {480, 200}}, colors::notice);
  Label("NotEnouhCoinsText", poor, {{0.5f, 1}, {0, -20}, {440, 60}}, "NOT ENOUGH COINS", 30);
  Button("CloseNotEnouhCoins", poor, {{0.5f, 0}, {0, 24}, {200, 60}}, "OK",
         Call(poor, [](GameObject& p) { p.SetActive(false); }));
  poor->SetActive(false);
  s.NotEnouhCoins = poor;

  VideoOffer(canvas, "time", "Watch a video for one more minute on the clock?",
             Call(b.store, [](PurchaseCoins& store) { store.WatchVideo("showad_time"); }),
             Call(b.store, [](PurchaseCoins& store) { store.WatchVideo("hidePopup_time"); }), s.RewardVideoPOpup_time,
             s.VideoNotAvalible_time);
  VideoOffer(canvas, "unlock", "Watch a video to unlock the next level?",
             Call(b.store, [](PurchaseCoins& store) { store.WatchVideo("showad"); }),
             Call(b.store, [](PurchaseCoins& store) { store.WatchVideo("hidePopup"); }), s.RewardVideoPOpup,
             s.VideoNotAvalible);
}

}  // namespace

LevelUi BuildLevelUi(const LevelUiOptions& options, Handle<GameManagerScript> gm) {
  LevelUi out;
  auto* uiObject = GameObject::Create("UIController");
  auto* ui = uiObject->AddComponent<UIController>();
  uiObject->AddComponent<engine::AudioSource>()->clip = "click";
  auto* store = GameObject::Create("PurchaseCoins")->AddComponent<PurchaseCoins>();
  const Built b{ui, store, gm};

  auto* canvas = Canvas("Canvas");
  BuildDrivingControls(*ui, canvas, b, options, out);
  BuildStartPanels(*ui, canvas, b, options, out);
  auto* resume = BuildOutcomePanels(*ui, canvas, b, options.flight);
  BuildStorePanels(*store, canvas, b);
  VideoOffer(
      canvas, "", "Watch a video for 200 free coins?", Call(b.ui, [](UIController& c) { c.WatchVideo("showad"); }),
      Call(b.ui, [](UIController& c) { c.WatchVideo("hidePopup"); }), ui->RewardVideoPOpup, ui->VideoNotAvalible);

  auto* loading = FullPanel("loading", canvas, {0.04f, 0.05f, 0.08f, 1});
  Label("loadingText", loading, {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "LOADING...", 44);
  loading->SetActive(false);
  ui->loading = loading;

  auto* keys = uiObject->AddComponent<LevelKeys>();
  keys->ui = ui;
  keys->pauseButton = ui->PauseButton->GetComponent<engine::Button>();
  keys->resumeButton = resume;
  if (!options.flight) {
    keys->resetButton = out.resetButton->GetComponent<engine::Button>();
    keys->airControl = kAirControl;
  }

  out.canvas = canvas;
  out.ui = ui;
  out.store = store;
  return out;
}

}  // namespace game::prefabs
