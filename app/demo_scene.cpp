/*
 * Builds the demo scene in code: a few world objects, then a canvas whose buttons drive the
 * countdown, ad and pause components. BuildDemoScene creates the objects first and then wires
 * them, since the components are given the label, bar, button and panel they work on. Click
 * listeners that call a component capture a handle to it and test the handle before the call.
 * RegisterDemoScene gives the engine this builder under the demo's name and picks its build index.
 */
#include "app/demo_scene.hpp"

#include <string>

#include "app/demo_ad_button.hpp"
#include "app/demo_countdown.hpp"
#include "app/demo_input_readout.hpp"
#include "app/demo_pause_menu.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/services/application.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app {

using engine::Application;
using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::Debug;
using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Image;
using engine::MeshRenderer;
using engine::PanelTween;
using engine::PrimitiveMesh;
using engine::RectTransform;
using engine::Scene;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Everything placed on the canvas goes through here, so it has its RectTransform before the caller
// adds what it shows.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

// The box is 600 by 60 whatever the text or the font size, and centring keeps the text in the
// middle of it.
Text* Label(const std::string& name, GameObject* parent, Vector2 position, const std::string& text, int size) {
  auto* label = Element(name, parent, position, {600, 60})->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

// The caption is a child object named after the button, so "PauseGame" holds "PauseGameLabel". The
// Image gives the button its visible face.
Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, const std::string& caption) {
  GameObject* o = Element(name, parent, position, {220, 64});
  o->AddComponent<Image>()->color = Color{0.2f, 0.45f, 0.8f, 1};
  Label(name + "Label", o, {0, 0}, caption, 24)->color = Color::white;
  return o->AddComponent<Button>();
}

// A car on a ground plane and a garage to teleport it to.
void BuildWorld() {
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshRenderer>()->mesh = PrimitiveMesh::Plane;
  ground->transform.SetLocalScale({20, 1, 20});

  GameObject* car = GameObject::Create("PlayerCar");
  // The tag marks the car as the player's, apart from its object name.
  car->tag = "Player";
  car->AddComponent<MeshRenderer>()->color = Color::red;
  car->transform.SetLocalScale({1.8f, 1.2f, 4});

  // This object gets no renderer: it is just a position and a heading.
  GameObject* garage = GameObject::Create("Garage");
  garage->transform.SetPosition({10, 0, 5});
  garage->transform.SetEulerAngles({0, 90, 0});
}

}  // namespace

void BuildDemoScene(Scene&) {
  Debug::Log("Demo scene built");
  BuildWorld();

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->StretchToParent();

  Label("Title", canvas, {0, 260}, "Mission Drive engine demo", 40);
  Text* countdownText = Label("CountdownText", canvas, {0, 120}, "Ready", 64);
  auto* bar = Element("CountdownBar", canvas, {0, 40}, {600, 24})->AddComponent<Image>();
  // Goes with fillAmount, which DemoCountdown sets to 1 at the start and runs down to 0.
  bar->type = Image::Type::Filled;
  bar->color = Color::green;

  Button* start = MakeButton("StartCountdown", canvas, {-130, -80}, "Start");
  Button* pause = MakeButton("PauseGame", canvas, {130, -80}, "Pause");
  Button* showAd = MakeButton("ShowAd", canvas, {0, -170}, "Show an ad");
  showAd->interactable = false;  // until an ad is ready
  // Has to be on the button's own object, because DemoAdButton::Start finds its Button with
  // GetComponent.
  auto* adButton = showAd->gameObject().AddComponent<DemoAdButton>();
  showAd->onClick.AddListener([adButton = Handle<DemoAdButton>(adButton)] {
    if (adButton) adButton->Show();
  });
  Text* inputText = Label("InputText", canvas, {0, -260}, "", 24);
  // The label starts empty and gets its first text from a swipe or a held control.
  inputText->gameObject().AddComponent<DemoInputReadout>()->label = inputText;

  // The three handles are set before the click listener is added, so a click cannot begin a count
  // that lacks its label or bar. The length stays at the component's default of 3 seconds.
  auto* countdown = countdownText->gameObject().AddComponent<DemoCountdown>();
  countdown->label = countdownText;
  countdown->bar = bar;
  countdown->startButton = start;
  start->onClick.AddListener([countdown = Handle<DemoCountdown>(countdown)] {
    if (countdown) countdown->Begin();
  });

  // The text and the three buttons below take this object as their parent, so they belong to the
  // panel that the menu opens and closes.
  GameObject* panelObject = Element("PausePanel", canvas, {0, 0}, {700, 420});
  panelObject->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
  auto* panel = panelObject->AddComponent<PanelTween>();
  Label("PausedText", panelObject, {0, 120}, "Paused", 48)->color = Color::white;
  Button* resume = MakeButton("ResumeGame", panelObject, {0, 0}, "Resume");
  Button* help = MakeButton("OpenHelp", panelObject, {0, -100}, "Help");
  Button* quit = MakeButton("QuitGame", panelObject, {0, -200}, "Quit");
  help->onClick.AddListener([] { Application::OpenURL(kDemoHelpUrl); });

  // The menu is on the canvas and not on the panel, so the Update that watches the back key does
  // not depend on the panel's own object.
  auto* menu = canvas->AddComponent<DemoPauseMenu>();
  menu->panel = panel;
  // One handle is copied into the three listeners below, so each can test for itself whether the
  // menu is still there.
  const Handle<DemoPauseMenu> menuHandle(menu);
  pause->onClick.AddListener([menuHandle] {
    if (menuHandle) menuHandle->Pause();
  });
  resume->onClick.AddListener([menuHandle] {
    if (menuHandle) menuHandle->Resume();
  });
  quit->onClick.AddListener([menuHandle] {
    if (menuHandle) menuHandle->QuitGame();
  });
}

void RegisterDemoScene(Engine& engine) {
  // Out of the way of any build index the game might use.
  constexpr int kSpareIndex = 1000;
  // An empty name means that nothing is registered at index 0. The game's scenes therefore have to
  // be registered before this call, or the demo would take the first place.
  const int index = engine.SceneNameAt(0).empty() ? 0 : kSpareIndex;
  engine.RegisterScene(kDemoSceneName, BuildDemoScene, index);
}

}  // namespace app
