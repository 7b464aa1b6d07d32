// The window draws a picture only when it would differ from the one it shows, or when an event
// came: an idle screen costs nothing, while anything that moves is drawn every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/services/input_names.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tween_position.hpp"
#include "tests/desktop/ad_fixture.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

// Builds a small scene of a box, a panel and a label, then runs the window's loop by hand and
// counts the frames that put up a picture. SetUp runs the loop until the new scene has been drawn,
// so a test starts from a picture already shown. Each test then leaves the scene alone or disturbs
// it in one way, and compares the count from Frames with the number of frames it ran.
class IdleWindow : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so without this check the
    // scene would be built on a window that never started.
    if (IsSkipped() || HasFatalFailure()) return;
    StartBareRun();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition({0, 2, -6});
    camera = cam->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    box = GameObject::Create("Box");
    box->transform.SetPosition({0, 2, 0});
    boxLook = box->AddComponent<MeshRenderer>();
    GameObject* canvas = MakeCanvas("Canvas");
    panel = MakePanel("Panel", canvas, {200, 600}, {300, 160}, {0.1f, 0.6f, 0.3f, 1});
    label = MakeElement("Label", canvas, {640, 100}, {400, 60})->AddComponent<Text>();
    label->text = "Ready";
    Frames(3);
  }

  // Frames of the window's own loop (run_window.cpp); how many of them drew a picture.
  int Frames(int n) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
      // The picture is decided last, after events and the step, so a change made just before
      // Frames(1) is counted in that same call.
      frontend().PumpEvents(engine(), true);
      engine().Step(1.0 / 60);
      frontend().AfterStep(engine());
      if (frontend().ShowIfChanged(engine())) ++drawn;
    }
    return drawn;
  }

  Camera* camera = nullptr;
  GameObject* box = nullptr;
  MeshRenderer* boxLook = nullptr;
  Image* panel = nullptr;
  Text* label = nullptr;
};

TEST_F(IdleWindow, AScreenThatDoesNotChangeIsNotDrawnAgain) { EXPECT_EQ(Frames(30), 0); }

TEST_F(IdleWindow, EachChangeToWhatIsShownDrawsOneFrame) {
  // The changes pile up, as none is undone: the box is moved and coloured before it is switched
  // off, and the panel coloured before it is hidden. A new entry must alter something still in
  // sight.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a mesh moves",
       [&] {
         box->transform.SetPosition({1, 2, 0});
       }},
      {"a mesh's colour",
       [&] {
         boxLook->color = {0.2f, 0.3f, 0.9f, 1};
       }},
      {"a mesh switched off", [&] { box->SetActive(false); }},
      {"the camera turns",
       [&] {
         camera->transform().SetEulerAngles({0, 10, 0});
       }},
      {"the camera's view", [&] { camera->fieldOfView = 40; }},
      {"a label's text", [&] { label->text = "Steady"; }},
      {"an image's colour",
       [&] {
         panel->color = {0.8f, 0.1f, 0.1f, 1};
       }},
      {"a panel hidden", [&] { panel->gameObject().SetActive(false); }},
      {"the quality level", [&] { QualitySettings::SetQualityLevel(0); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(Frames(1), 1) << what;
    // This also leaves the window idle for the next change.
    EXPECT_EQ(Frames(5), 0) << what << ": drawn again though nothing changed";
  }
}

TEST_F(IdleWindow, ATweenIsDrawnEveryFrameUntilItEnds) {
  // At 60 steps a second 0.5 s is 30 frames: 1 + 20 falls inside the tween, and 20 more pass its
  // end.
  TweenPosition::Begin(panel->gameObject(), 0.5f, {600, 400, 0});
  Frames(1);  // it starts where the panel is
  EXPECT_EQ(Frames(20), 20);
  Frames(20);  // to its end
  EXPECT_EQ(Frames(10), 0);
}

TEST_F(IdleWindow, AnEventDrawsTheNextFrame) {
  frontend().PushKey(KeyCode::A, true);
  EXPECT_EQ(Frames(1), 1);
  EXPECT_EQ(Frames(5), 0);
}

TEST_F(IdleWindow, AnAdsScreenIsDrawnEveryFrame) {
  auto slot = ShowAd(engine(), ads::Network::AdMob, ads::AdKind::Rewarded);
  ASSERT_TRUE(slot);
  EXPECT_EQ(Frames(10), 10);
}

}  // namespace
