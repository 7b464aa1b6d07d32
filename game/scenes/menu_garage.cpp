// The garage panel: four vehicles on turntables along a strip in front of the garage camera, the
// statistic bars, the arrows, and the start, buy and stunt controls.
#include <array>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/focus_first.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tween_rotation.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/menu/mm_controller.hpp"
#include "game/menu/swipejhaz.hpp"
#include "game/prefabs/icons.hpp"
#include "game/prefabs/ui.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/prefabs/world.hpp"
#include "game/scenes/menu_parts.hpp"
#include "game/scenes/menu_style.hpp"

namespace game::menu_parts {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;
using prefabs::UiBox;

namespace {

// The three ratings are fractions of a full bar, since the first vehicle's go straight into
// fillAmount. The price is kept as text because the badge shows it and TotalCoins takes it in that
// form.
struct GarageEntry {
  const char* name;
  const char* price;
  float engine, topSpeed, armour;
};

// Vehicle 0 is owned from the start; the others are bought with coins.
const std::array<GarageEntry, prefabs::kGarageVehicles> kVehicles{{
    {"ROVER", "0", 0.35f, 0.45f, 0.40f},
    {"HAULER", "2000", 0.60f, 0.50f, 0.65f},
    {"INTERCEPTOR", "4000", 0.80f, 0.90f, 0.50f},
    {"JUGGERNAUT", "6000", 0.95f, 0.70f, 0.95f},
}};

// A vehicle standing on a slowly turning disc.
void AddVehicle(int index, GameObject* strip) {
  GameObject* car = GameObject::Create("GarageCar" + std::to_string(index), strip);
  // Vehicle i stands i slide distances along the strip. The spacing comes from swipejhaz itself,
  // so placing and sliding cannot drift apart.
  car->transform.SetLocalPosition({swipejhaz::kSlideDistance * static_cast<float>(index), 0, 0});
  GameObject* table =
      prefabs::Block("Turntable", car, {0, 0.1f, 0}, {6, 0.2f, 6}, PrimitiveMesh::Cylinder, {0.3f, 0.32f, 0.38f, 1});
  auto* spin = table->AddComponent<engine::TweenRotation>();
  // The turn ends a full 360 degrees on, which looks the same as the start, so the loop repeats
  // without a visible jump.
  spin->to = {0, 360, 0};
  spin->duration = 12;
  spin->style = engine::Tweener::Style::Loop;
  // Children of the disc turn with it; undo its flat scale for them.
  GameObject* onTable = GameObject::Create("Vehicle", table);
  // The disc's (6, 0.2, 6) times (1/6, 5, 1/6) is 1 on each axis. A new disc size has to be
  // repeated here, or the vehicle is stretched.
  onTable->transform.SetLocalScale({1.0f / 6, 1.0f / 0.2f, 1.0f / 6});
  prefabs::GarageVehicleModel(index, onTable);
}

// The camera, light, floor and vehicles all hang under the garage panel, so they are shown and
// hidden along with it and need no switching of their own.
void AddStage(swipejhaz& garage, GameObject* panel) {
  GameObject* stage = GameObject::Create("GarageStage", panel);
  GameObject* camera = GameObject::Create("GarageCamera", stage);
  camera->transform.SetLocalPosition({0, 2.6f, -9});
  camera->transform.LookAt(Vector3{0, 1.0f, 0});
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->depth = 1;
  cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
  cam->backgroundColor = {0.1f, 0.12f, 0.18f, 1};
  GameObject* light = GameObject::Create("GarageLight", stage);
  light->transform.SetLocalEulerAngles({50, -30, 0});
  light->AddComponent<engine::Light>();
  prefabs::Block("GarageFloor", stage, {0, 0, 0}, {40, 1, 40}, PrimitiveMesh::Plane, {0.18f, 0.2f, 0.24f, 1});

  // Two nested holders, both handed to swipejhaz. The vehicles sit in the inner one, so moving
  // either holder carries all of them past the camera, which stays outside the strip.
  GameObject* strip = GameObject::Create("buttonPanel", stage);
  GameObject* vehicles = GameObject::Create("Panel", strip);
  for (int i = 0; i < static_cast<int>(kVehicles.size()); ++i) AddVehicle(i, vehicles);
  garage.buttonPanel = strip;
  garage.Panel = vehicles;
}

// Builds the bars, then copies the ratings of all vehicles into the lists of swipejhaz. The arrays
// names, bars, fields and first run in parallel, so a further statistic needs an entry in each of
// them as well as a higher loop bound.
void AddStatistics(swipejhaz& garage, GameObject* panel) {
  GameObject* box = prefabs::Panel("Statistics", panel, {{0, 0}, {30, 30}, {440, 180}});
  const char* names[] = {"ENGINE", "TOP SPEED", "ARMOUR"};
  const char* bars[] = {"Engine_Bar", "TopSpeed_Bar", "Armour_Bar"};
  engine::Handle<engine::Image>* fields[] = {&garage.Engine_Bar, &garage.TopSpeed_Bar, &garage.Armour_Bar};
  const float first[] = {kVehicles[0].engine, kVehicles[0].topSpeed, kVehicles[0].armour};
  for (int i = 0; i < 3; ++i) {
    // Rows lie 52 apart, at -30, -82 and -134. The label is 36 high and the bar 22, so raising the
    // label by half the difference, 7, puts their middles on one line.
    const float y = -30.0f - 52.0f * static_cast<float>(i);
    prefabs::Label(std::string(bars[i]) + "Label", box, {{0, 1}, {20, y + 7}, {160, 36}}, names[i], 22,
                   engine::TextAnchor::MiddleLeft);
    engine::Image* fill = prefabs::FillBar(bars[i], box, {{0, 1}, {180, y}, {240, 22}}, menu_style::accent);
    fill->fillAmount = first[i];  // the strip starts at vehicle 0
    *fields[i] = fill;
  }
  // Filled in the order of kVehicles, so element i of each list belongs to vehicle i. The names,
  // badges and prices added later follow the same index.
  for (const GarageEntry& v : kVehicles) {
    garage.Engine.push_back(v.engine);
    garage.TopSpeed.push_back(v.topSpeed);
    garage.Armour.push_back(v.armour);
  }
}

// The names share one spot and so do the badges, so no more than one of each should be active at a
// time. Vehicle 0 starts with its name shown and, being owned, without a badge.
void AddNamesAndBadges(swipejhaz& garage, GameObject* panel) {
  for (int i = 0; i < static_cast<int>(kVehicles.size()); ++i) {
    const std::string n = std::to_string(i);
    auto* name = prefabs::Label("CarNames" + n, panel, {{0.5f, 1}, {0, -40}, {600, 70}}, kVehicles[i].name, 52);
    name->gameObject().SetActive(i == 0);
    garage.CarNames.emplace_back(&name->gameObject());
    GameObject* badge =
        prefabs::Panel("CoinsBuyImages" + n, panel, {{0.5f, 1}, {0, -115}, {300, 44}}, prefabs::colors::bad);
    prefabs::Icon("LockIcon", badge, {{0, 0.5f}, {8, 0}, {30, 30}}, engine::sprites::kLock);
    prefabs::Label("Text", badge, {{0.5f, 0.5f}, {16, 0}, {268, 44}},
                   std::string("LOCKED - ") + kVehicles[i].price + " COINS", 22);
    badge->SetActive(false);
    garage.CoinsBuyImages.emplace_back(badge);
    // The same text that the badge shows, such as "2000" for vehicle 1, so a price is changed in
    // kVehicles alone.
    garage.TotalCoins.emplace_back(kVehicles[i].price);
  }
}

// Wires the garage's buttons to swipejhaz and the menu. The main menu and level type panels must
// exist by now: their buttons are found by object name, and where a panel or button is absent its
// listener is left out without a message.
void AddControls(swipejhaz& garage, MMController& menu, GameObject* panel) {
  // The names follow the strip, not the screen edge. The next vehicle stands further along +x, so
  // the strip has to move left to show it: the ">" button on the right edge is Leftbutton and
  // calls MoveLeft.
  auto* next = prefabs::Button("Leftbutton", panel, {{1, 0.5f}, {-40, 0}, {100, 100}}, ">",
                               Call(&garage, [](swipejhaz& g) { g.MoveLeft(); }), prefabs::colors::buttonDark, 48);
  auto* previous = prefabs::Button("Rightbutton", panel, {{0, 0.5f}, {40, 0}, {100, 100}}, "<",
                                   Call(&garage, [](swipejhaz& g) { g.MoveRight(); }), prefabs::colors::buttonDark, 48);
  previous->gameObject().SetActive(false);  // vehicle 0 is the first
  garage.Leftbutton = &next->gameObject();
  garage.Rightbutton = &previous->gameObject();

  auto* start = prefabs::Button("StartLevel_button", panel, {{1, 0}, {-30, 30}, {300, 96}}, "START",
                                Call(&garage, [](swipejhaz& g) { g.StartLevel(); }), prefabs::colors::good, 40);
  garage.StartLevel_button = &start->gameObject();
  // Has the same place and size as START, so only one of the two should be active at a time. This
  // one begins hidden because vehicle 0 is owned.
  auto* buy = prefabs::Button("coins_Button", panel, {{1, 0}, {-30, 30}, {300, 96}}, "",
                              Call(&garage, [](swipejhaz& g) { g.BuyCars(); }), menu_style::coin, 40);
  // The keys start on START, or on the price where the vehicle is still to buy.
  start->gameObject().AddComponent<engine::FocusFirst>();
  buy->gameObject().AddComponent<engine::FocusFirst>();
  // Dark figures: white ones do not read on the coin yellow.
  if (auto* caption = buy->gameObject().GetComponentInChildren<engine::Text>(true)) {
    caption->color = {0.1f, 0.08f, 0.02f, 1};
    // The price reads as an offer: "BUY" before the figures, which move over to make room.
    caption->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {45, 0};
    prefabs::Label("BuyLabel", &buy->gameObject(), {{0, 0.5f}, {48, 0}, {90, 60}}, "BUY", 30,
                   engine::TextAnchor::MiddleCenter, {0.1f, 0.08f, 0.02f, 0.8f});
  }
  buy->gameObject().SetActive(false);
  garage.coins_Button = &buy->gameObject();

  // The stunt start rides on the start control, so it shows only for an owned vehicle, and only
  // once the stunt park was chosen. It records the shown vehicle as the mission start does.
  auto* stunt = prefabs::Button(
      "StartStuntLevel", &start->gameObject(), {{0.5f, 1}, {0, 116}, {300, 80}}, "STUNT",
      [g = engine::Handle<swipejhaz>(&garage), m = engine::Handle<MMController>(&menu)] {
        // The press can come long after this function has ended, so both handles are tested before
        // use.
        if (!g || !m) return;
        // Stored before the start call, so that whatever the start sets off already finds the
        // chosen vehicle.
        GameManagerScript::CurrentCar_active = g->currentIndex;
        m->StartStuntLevel();
      },
      prefabs::colors::button, 34);
  stunt->gameObject().SetActive(false);
  // The keys start on the way in that was chosen: STUNT after the stunt park, START after PLAY.
  auto* startMark = start->gameObject().GetComponent<engine::FocusFirst>();
  auto* stuntMark = stunt->gameObject().AddComponent<engine::FocusFirst>();
  // Switches both marks together, so that one is on and the other off. It captures handles by
  // value, which lets each listener below keep its own copy after this function returns.
  const auto markStunt = [start = engine::Handle<engine::FocusFirst>(startMark),
                          stunt = engine::Handle<engine::FocusFirst>(stuntMark)](bool stuntFirst) {
    if (start) start->SetEnabled(!stuntFirst);
    if (stunt) stunt->SetEnabled(stuntFirst);
  };
  markStunt(false);
  // Adds to the action the button was built with, so one press both selects the mode and reveals
  // STUNT.
  if (menu.LevelTypePanel)
    if (auto* choose = menu.LevelTypePanel->transform.Find("SelectLevelType"))
      if (auto* button = choose->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([s = engine::Handle<GameObject>(&stunt->gameObject()), markStunt] {
          if (s) s->SetActive(true);
          markStunt(true);
        });
  // PLAY gives the mark back to START for a player who had looked at the stunt park first.
  if (menu.MMPanel)
    if (auto* play = menu.MMPanel->transform.Find("PlayButton"))
      if (auto* button = play->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([markStunt] { markStunt(false); });

  prefabs::Button("BackToMM", panel, {{0, 1}, {30, -30}, {180, 64}}, "BACK",
                  Call(&menu, [](MMController& m) { m.BackToMM(); }), prefabs::colors::buttonDark);

  GameObject* notice =
      prefabs::Panel("NewCarsUnlocked", panel, {{0.5f, 0.5f}, {0, 160}, {520, 80}}, prefabs::colors::good);
  prefabs::Label("Text", notice, {{0.5f, 0.5f}, {0, 0}, {520, 80}}, "NEW VEHICLE UNLOCKED!", 34);
  notice->SetActive(false);
  garage.NewCarsUnlocked = notice;
}

}  // namespace

// Call this after AddMenu, whose two panels AddControls searches. The swipejhaz component is added
// before the parts because each of them fills some of its fields, and the panel is hidden only
// once everything is in place.
void AddGarage(MMController& menu) {
  GameObject* panel = prefabs::FullGroup("CarSelectPanel", &menu.gameObject());
  menu.CarSelectPanel = panel;
  auto* garage = panel->AddComponent<swipejhaz>();
  garage->timeToLerp = 0.5f;
  panel->AddComponent<engine::AudioSource>()->clip = "slide";
  AddStage(*garage, panel);
  AddStatistics(*garage, panel);
  AddNamesAndBadges(*garage, panel);
  AddControls(*garage, menu, panel);
  panel->SetActive(false);
}

}  // namespace game::menu_parts
