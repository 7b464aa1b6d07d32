// The game window under a private X display with Mesa's software renderer: what is drawn where,
// and what the player's clicks and the window's focus do.
#include <gtest/gtest.h>

#include <array>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/audio_listener.hpp"
#include "engine/media/audio_source.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/text.hpp"
#include "tests/desktop/ad_fixture.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/ui_oracle.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using Picture = desktop::Picture;

// The tests look for these colours in the pictures. The UI ones are drawn flat and can be matched
// with Near; the two boxes are lit, so the tests judge those by hue instead.
constexpr Color kPanel{0.1f, 0.6f, 0.3f, 1};
constexpr Color kButton{0.9f, 0.5f, 0.1f, 1};
constexpr Color kBox{0.9f, 0.1f, 0.1f, 1};
constexpr Color kFarBox{0.95f, 0.9f, 0.1f, 1};

// Counts what the game's handlers see.
struct Lifecycle : Component {
  int updates = 0, enables = 0, disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Update() override { ++updates; }
};

class TestSceneWindow : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    // A skip or fatal failure in the base SetUp merely returns from that function, so it is asked
    // about here; otherwise the scene would be built without a working window.
    if (IsSkipped() || HasFatalFailure()) return;
    StartBareRun();
    Build();
    // These frames run before a test's body, so the update count is no longer zero there and has
    // to be compared with a saved value.
    Frame(2);
  }

  // A camera looking along +z at a red box over a grey ground, a far yellow box beyond the low
  // quality's view distance, a green panel top-left and an orange button bottom-right.
  void Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition({0, 2, -6});
    // The yellow box is about 437 units from the camera, well inside this plane, so when it
    // vanishes at low quality the camera's own clipping is not the cause.
    cam->AddComponent<Camera>()->farClipPlane = 1000;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform.SetLocalScale({200, 1, 200});
    auto* plane = ground->AddComponent<MeshRenderer>();
    plane->mesh = PrimitiveMesh::Plane;
    plane->color = Color::grey;
    GameObject* box = GameObject::Create("Box");
    // At the camera's own x and height, so the box covers the middle of the view; its front face
    // is at z = -1, 5 units ahead.
    box->transform.SetPosition({0, 2, 0});
    box->transform.SetLocalScale({2, 2, 2});
    box->AddComponent<MeshRenderer>()->color = kBox;
    GameObject* far = GameObject::Create("FarBox");
    // Far enough to the left that the red box cannot hide it: its nearest edge is 120 aside at 436
    // ahead (0.28), while the red box reaches 1 aside at 5 ahead (0.2).
    far->transform.SetPosition({-150, 60, 400});
    far->transform.SetLocalScale({60, 60, 60});
    far->AddComponent<MeshRenderer>()->color = kFarBox;
    lifecycle = box->AddComponent<Lifecycle>();

    GameObject* canvas = MakeCanvas("Canvas");
    // Positions are centres in canvas units with y going up: the panel spans x 50..350 and y
    // 520..680, the button x 1000..1200 and y 50..150.
    MakePanel("Panel", canvas, {200, 600}, {300, 160}, kPanel);
    button = MakeButton("Go", canvas, {1100, 100}, {200, 100}, &clicks, kButton);
    // The label's box is 40 high about the button's middle, canvas y 80..120, so the samples taken
    // at y 60 and 70 meet plain fill and no lettering.
    auto* label = MakeElement("GoLabel", &button->gameObject(), {100, 50}, {200, 40})->AddComponent<Text>();
    label->text = "Go";
    label->fontSize = 28;
    label->alignment = TextAnchor::MiddleCenter;
  }

  // Scales by the picture's real size but relies on PixelOf's default canvas, so the small-window
  // test, whose canvas is 960 high, maps its points itself.
  Picture::Pixel AtCanvas(const desktop::Picture& p, Vector2 canvasPoint) {
    const Vector2 px = PixelOf(canvasPoint, {static_cast<float>(p.width), static_cast<float>(p.height)});
    return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
  }

  Button* button = nullptr;
  Lifecycle* lifecycle = nullptr;
  // The button gets this counter's address, so it has to outlive the scene; as a fixture member it
  // does.
  int clicks = 0;
};

// Compares channels with each other because lighting changes the brightness. Unlit kBox is about
// (230, 26, 26) and passes; grey ground, with equal channels, fails at any brightness.
bool Reddish(const Picture::Pixel& p) { return p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b; }
// Green must exceed 80% of red, which tells yellow from the button's orange: kFarBox, about (242,
// 230, 26), gives 2300 > 1936, while kButton, about (230, 128, 26), gives 1280 against 1840 and
// fails.
bool Yellowish(const Picture::Pixel& p) { return p.r > 120 && p.g * 10 > p.r * 8 && p.b < p.r / 2; }

}  // namespace

TEST_F(TestSceneWindow, TheSceneAndItsPanelsAreDrawnWhereTheyAre) {
  const Picture p = Shot();
  SavePicture(p, "test_scene.png");
  ASSERT_EQ(p.width, 1280);
  EXPECT_GT(DistinctColours(p), 20) << "not a blank window";
  EXPECT_TRUE(Near(AtCanvas(p, {200, 600}), kPanel)) << "the panel, in its own colour";
  EXPECT_TRUE(Near(AtCanvas(p, {1060, 70}), kButton)) << "the button, untinted";
  EXPECT_TRUE(Reddish(AtCanvas(p, {640, 300}))) << "the lit box in the middle of the view";
  // The camera looks level, so the horizon lies at half height, y 360; this point is far above it
  // and to the right of the panel.
  const Picture::Pixel sky = AtCanvas(p, {640, 700});
  EXPECT_GT(sky.b, sky.r) << "sky above the horizon";
  // 32 by 18 divides the 1280 x 720 canvas into squares of 40 units. The fractions are turned into
  // canvas units first, then into pixels like the hand-picked points.
  for (const UiExpectation& e : ExpectedUiGrid(32, 18)) {
    const Vector2 px = PixelOf(e.fraction * Vector2{1280, 720});
    EXPECT_TRUE(Near(p.At(static_cast<int>(px.x), static_cast<int>(px.y)), e.color)) << e.object;
  }
}

TEST_F(TestSceneWindow, AClickAtAButtonsScreenPositionInvokesItAndNowhereElse) {
  frontend().PushClick(PixelOf({200, 600}));  // the panel: no button
  Frame();
  EXPECT_EQ(clicks, 0);
  frontend().PushClick(PixelOf({1100, 100}));
  Frame();
  EXPECT_EQ(clicks, 1);
  // The same point has just worked, so an unchanged count can be put down to this flag alone.
  button->interactable = false;
  frontend().PushClick(PixelOf({1100, 100}));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TestSceneWindow, ANotInteractableButtonLooksFaded) {
  frontend().PushClick(PixelOf({640, 400}));  // keeps the pointer away from the button
  Frame();
  const Picture::Pixel normal = AtCanvas(Shot(), {1060, 70});
  button->interactable = false;
  // No Frame() runs after the flag changes, so taking the picture must itself pick up the button's
  // new state.
  const Picture::Pixel faded = AtCanvas(Shot(), {1060, 70});
  EXPECT_FALSE(Near(faded, kButton)) << "the disabled tint shows";
  EXPECT_TRUE(Near(normal, kButton));
}

TEST_F(TestSceneWindow, TheMouseOverAButtonLightensItWithAnInnerEdgeAndTheFocusIsAYellowFrameAround) {
  // The button spans x 1000..1200: its inner edge at 1001, the focus frame's ring at 997.
  const Vector2 inside{1060, 70}, edge{1001.5f, 100}, ring{997.5f, 100};
  // The frame comes first so that queued clicks and keys are handled before the picture. All three
  // points come from one picture, in the order fill, inner edge, ring.
  auto look = [&] {
    Frame();
    const Picture p = Shot();
    return std::array{AtCanvas(p, inside), AtCanvas(p, edge), AtCanvas(p, ring)};
  };
  frontend().PushClick(PixelOf({640, 400}));  // the pointer away from the button
  const auto normal = look();
  EXPECT_TRUE(Near(normal[0], kButton));
  EXPECT_TRUE(Near(normal[1], kButton));
  EXPECT_FALSE(Yellowish(normal[2]));

  frontend().PushClick(PixelOf({1100, 100}));  // the pointer stays over it
  const auto hovered = look();
  EXPECT_GT(hovered[0].g, normal[0].g + 20) << "lighter under the mouse";
  // The fill's own blue is only about 26, so a value above 200 must be the light edge and cannot
  // be a brightened fill.
  EXPECT_GT(hovered[1].b, 200) << "a light inner edge";
  EXPECT_FALSE(Yellowish(hovered[2])) << "no focus frame for the mouse";

  // Created only now, so the two earlier looks had no navigator that could draw a focus frame.
  GameObject::Create("Focus")->AddComponent<FocusNavigator>();
  // The pointer has to leave the button first, or its lightened fill would break the checks that
  // focus leaves the fill alone.
  frontend().PushClick(PixelOf({640, 400}));
  frontend().PushKey(KeyCode::UpArrow, true);
  frontend().PushKey(KeyCode::UpArrow, false);
  const auto focused = look();
  // Fatal on failure, since the pixels below say nothing about the frame if the focus is
  // elsewhere. The scene has one button, so the arrow key has one place to go.
  ASSERT_EQ(FocusNavigator::Current(), button);
  EXPECT_TRUE(Yellowish(focused[2])) << "the focus frame";
  EXPECT_TRUE(Near(focused[0], kButton)) << "the focus leaves the fill as it is";
  EXPECT_TRUE(Near(focused[1], kButton));
}

// The yellow frame must read on a yellow control too (PLAY, a price, a mission's tile): a dark
// gap parts it from the control, on any fill.
TEST_F(TestSceneWindow, TheFocusFrameStandsApartFromAYellowControl) {
  constexpr Color kYellow{1, 0.8f, 0.15f, 1};
  button->gameObject().GetComponent<Image>()->color = kYellow;
  GameObject::Create("Focus")->AddComponent<FocusNavigator>();
  frontend().PushClick(PixelOf({640, 400}));  // the pointer away from the button
  frontend().PushKey(KeyCode::UpArrow, true);
  frontend().PushKey(KeyCode::UpArrow, false);
  Frame();
  const Picture p = Shot();
  ASSERT_EQ(FocusNavigator::Current(), button);
  // The button spans x 1000..1200 and y 50..150 (canvas units).
  EXPECT_TRUE(Near(AtCanvas(p, {1001.5f, 100}), kYellow)) << "the fill as it is";
  EXPECT_TRUE(Yellowish(AtCanvas(p, {996.5f, 100}))) << "the frame";
  for (const Vector2 gap : {Vector2{999, 100}, Vector2{1201, 100}, Vector2{1100, 151}, Vector2{1100, 49}}) {
    const Picture::Pixel g = AtCanvas(p, gap);
    EXPECT_LT(g.r + g.g + g.b, 200) << "a dark gap at " << gap.x << "," << gap.y;
  }
}

TEST_F(TestSceneWindow, LowQualityKeepsTheSceneAndUiButDrawsLessFar) {
  const Picture high = Shot();
  // The high picture has to be taken before this call, as the two are compared below.
  QualitySettings::SetQualityLevel(0);
  const Picture low = Shot();
  SavePicture(low, "test_scene_low.png");
  EXPECT_TRUE(Reddish(AtCanvas(low, {640, 300})));
  EXPECT_TRUE(Near(AtCanvas(low, {200, 600}), kPanel)) << "the UI stays at full resolution";
  // The far box stands at 400 units: inside the high quality's view, beyond the low one's.
  auto yellowPixels = [](const Picture& p) {
    int n = 0;
    // Looks at every fourth pixel both ways, a sixteenth of the picture: 320 x 180 samples at 1280
    // x 720. A count above 20 thus means an area of roughly 320 pixels or more.
    for (int y = 0; y < p.height; y += 4)
      for (int x = 0; x < p.width; x += 4) n += Yellowish(p.At(x, y));
    return n;
  };
  // Proves that the box can be seen at all; without it the zero below would also pass for a box
  // that was never in view.
  EXPECT_GT(yellowPixels(high), 20);
  EXPECT_EQ(yellowPixels(low), 0);
}

TEST_F(TestSceneWindow, ATestAdCoversTheWindowUntilItsCloseControlIsClicked) {
  bool ended = false;
  auto slot = ShowAd(engine(), ads::Network::AdMob, ads::AdKind::Interstitial, &ended);
  ASSERT_TRUE(slot);
  const Picture p = Shot();
  SavePicture(p, "test_ad.png");
  EXPECT_TRUE(Near(p.At(2, 2), {0.98f, 0.78f, 0.1f, 1})) << "the marked border";
  EXPECT_FALSE(Near(AtCanvas(p, {200, 600}), kPanel)) << "the game is hidden";
  // A click that fell through the advertisement would raise the count here, since the button still
  // exists underneath.
  frontend().PushClick(PixelOf({1100, 100}));  // where the game's button was
  Frame();
  EXPECT_EQ(clicks, 0);
  const UiRect close = desktop::AdCloseRect();
  // The close rectangle is in fractions of the window, so its centre is scaled to canvas units
  // before PixelOf turns it into pixels.
  frontend().PushClick(PixelOf(close.center() * Vector2{1280, 720}));
  Frame(2);
  EXPECT_FALSE(desktop::AdScreenShowing());
  EXPECT_TRUE(ended);
  EXPECT_TRUE(Near(AtCanvas(Shot(), {200, 600}), kPanel)) << "the game is back";
}

TEST_F(TestSceneWindow, LosingTheFocusSuspendsTheGameWithoutCallingItsHandlers) {
  const int updates = lifecycle->updates;
  frontend().PushFocusChange(false);
  Frame(5);
  EXPECT_TRUE(frontend().suspended());
  EXPECT_TRUE(engine().inBackground());
  EXPECT_EQ(lifecycle->updates, updates) << "nothing runs in the background";
  frontend().PushFocusChange(true);
  Frame(3);
  EXPECT_FALSE(frontend().suspended());
  EXPECT_FALSE(engine().inBackground());
  // Exactly three more: the five frames spent in the background are not made up for afterwards.
  EXPECT_EQ(lifecycle->updates, updates + 3) << "it goes on where it was";
  // The one enable comes from adding the component in Build, so suspending and resuming went past
  // the handlers.
  EXPECT_EQ(lifecycle->enables, 1);
  EXPECT_EQ(lifecycle->disables, 0);
}

TEST_F(TestSceneWindow, SoundsPlayWhileAListenerIsOnAndTheGameIsInFront) {
  ASSERT_TRUE(frontend().soundOpen()) << "SDL's silent driver serves the tests";
  auto* source = GameObject::Find("Box")->AddComponent<AudioSource>();
  Frame();
  EXPECT_FALSE(frontend().soundAudible()) << "no listener: silence";
  auto* ears = GameObject::Find("Main Camera")->AddComponent<AudioListener>();
  source->PlayOneShot("Explosion");  // long enough to be still sounding on a busy machine
  Frame();
  EXPECT_TRUE(frontend().soundAudible());
  EXPECT_GE(frontend().soundVoices(), 1) << "the blast sounds";
  // A second source, so that the loop adds a voice to the blast that is still sounding: one and
  // one make the two expected below.
  auto* engineNote = GameObject::Find("Main Camera")->AddComponent<AudioSource>();
  engineNote->clip = "engine";
  engineNote->loop = true;
  engineNote->Play();
  Frame();
  EXPECT_GE(frontend().soundVoices(), 2) << "a loop is followed while it plays";
  ears->SetEnabled(false);  // the game's sound switch
  Frame();
  EXPECT_FALSE(frontend().soundAudible());
  // Switched on again before the focus goes; otherwise the disabled listener would explain the
  // silence and the last check would prove nothing.
  ears->SetEnabled(true);
  frontend().PushFocusChange(false);
  Frame();
  EXPECT_FALSE(frontend().soundAudible()) << "in the background";
}

namespace {

// The same scene in a smaller window of another shape.
class SmallWindow : public TestSceneWindow {
 protected:
  // Changes just the size, from 16:9 to 4:3, so every other option and the whole scene stay the
  // same as in the larger window.
  desktop::DesktopOptions Options() const override {
    desktop::DesktopOptions o = TestSceneWindow::Options();
    o.width = 800;
    o.height = 600;
    return o;
  }
};

}  // namespace

// The canvas keeps its proportions: scaled evenly (800 / 1280) and made taller (960 units), so
// what sits at the bottom-left stays there at its shape, and a click lands where it is drawn.
TEST_F(SmallWindow, TheUiKeepsItsProportionsAndClicksFollowIt) {
  const Picture p = Shot();
  SavePicture(p, "test_scene_small.png");
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  // The width sets the scale, 800 / 1280 = 0.625 pixels a unit, and the 600 pixels of height then
  // hold 600 / 0.625 = 960 units.
  const Vector2 canvas{1280, 960};
  auto at = [&](Vector2 point) {
    const Vector2 px = PixelOf(point, window(), canvas);
    return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  EXPECT_TRUE(Near(at({200, 600}), kPanel));
  EXPECT_TRUE(Near(at({1060, 70}), kButton));
  // The button (200 × 100 units) is 125 × 62.5 pixels: twice as wide as high, as laid out.
  int wide = 0, high = 0;
  const Vector2 clear = PixelOf({1020, 60}, window(), canvas);  // away from the label
  // Counts along one whole row, then one whole column. Nothing else in the scene has the button's
  // orange, so the counts are its width and height in pixels.
  for (int x = 0; x < p.width; ++x) wide += Near(p.At(x, static_cast<int>(clear.y)), kButton) ? 1 : 0;
  for (int y = 0; y < p.height; ++y) high += Near(p.At(static_cast<int>(clear.x), y), kButton) ? 1 : 0;
  EXPECT_NEAR(wide, 125, 4);
  EXPECT_NEAR(high, 62, 4);
  frontend().PushClick(PixelOf({1190, 140}, window(), canvas));  // near its top-right corner
  Frame();
  EXPECT_EQ(clicks, 1);
  // Tells even scaling from stretching: y 170 is 106.25 pixels up, but on a canvas of 720 units
  // stretched over 600 pixels that would be y 127.5, inside the button, and would count as a
  // click.
  frontend().PushClick(PixelOf({1100, 170}, window(), canvas));  // just above it
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TestSceneWindow, TheRadarCameraDrawsOnlyItsLayerInItsCorner) {
  constexpr int kRadarLayer = 9;
  constexpr Color kRadarBack{0.05f, 0.2f, 0.1f, 1};
  constexpr Color kBlip{0.2f, 0.9f, 1.0f, 1};
  // Every layer but 9, so the blip is left to the radar.
  GameObject::Find("Main Camera")->GetComponent<Camera>()->cullingMask = ~(1u << kRadarLayer);
  GameObject* blip = GameObject::Create("Blip");
  blip->layer = kRadarLayer;
  blip->transform.SetPosition({0, 2, -2});  // in front of the main camera, were it to show it
  blip->transform.SetLocalScale({4, 0.1f, 4});
  blip->AddComponent<MeshRenderer>()->color = kBlip;
  GameObject* radar = GameObject::Create("RadarCamera");
  radar->transform.SetPosition({0, 30, -2});
  radar->transform.SetEulerAngles({90, 0, 0});  // looking straight down
  auto* cam = radar->AddComponent<Camera>();
  cam->orthographic = true;
  // Taken as half the view's height, this shows 20 world units over the corner's 180 canvas units,
  // 9 for each. The blip is then 36 across and stays clear of the background sample 100 right and
  // 60 up.
  cam->orthographicSize = 10;
  // Depth orders the cameras: the radar's corner has to be painted over the full-window view.
  cam->depth = 5;
  cam->cullingMask = 1u << kRadarLayer;
  cam->clearFlags = Camera::ClearFlags::SolidColor;
  cam->backgroundColor = kRadarBack;
  // Fractions of the window from the bottom-left: x 0.75..0.95 and y 0.7..0.95, so the middle
  // sampled below is (0.85, 0.825), canvas (1088, 594).
  cam->rect = {0.75f, 0.7f, 0.2f, 0.25f};
  Frame();
  const Picture p = Shot();
  SavePicture(p, "test_radar.png");
  const Vector2 centre{0.85f * 1280, 0.825f * 720};  // the corner viewport's middle, canvas units
  const Picture::Pixel seen = AtCanvas(p, centre);
  // Bounds in place of Near, because the light changes the blip's brightness.
  EXPECT_TRUE(seen.b > 150 && seen.g > 150 && seen.r < 120) << "the lit blip seen from above";
  EXPECT_TRUE(Near(AtCanvas(p, centre + Vector2{100, 60}), kRadarBack)) << "the radar's own background";
  EXPECT_FALSE(Near(AtCanvas(p, centre + Vector2{100, 60}), kBox, 40)) << "the box is not on the radar layer";
  EXPECT_TRUE(Reddish(AtCanvas(p, {640, 300}))) << "the main view shows the box, not the blip before it";
}
