// The player's keyboard, mouse, touches and gamepad as the game sees them through Input and the
// UI's controls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/backends/desktop/ad_overlay.hpp"
#include "engine/backends/desktop/desktop_input.hpp"
#include "engine/script/session_recorder.hpp"
#include "engine/script/session_recording.hpp"
#include "engine/services/key_bindings.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "tests/desktop/ad_fixture.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/support/fresh_run.hpp"
#include "tests/support/input_probes.hpp"

using namespace engine;
using namespace desktop_testing;
using desktop::DesktopInput;
using desktop::GamepadAxis;
using desktop::GamepadButton;
using testing_support::KeyWatcher;
using testing_support::SwipeOwner;

namespace {

// Feeds raw key, pointer, touch and gamepad events to a DesktopInput and checks what the game then
// reads from Input, the UI controls and the ad overlay. A test pushes events between frames, runs
// Frame so that they reach Input, and then asks Input what is held. Clicks, pedal presses, the
// fullscreen request and closing an ad are expected within the event call itself, with no frame in
// between. The DriveKeysTest cases need no engine: they check only the mapping from key to
// control, under the default, rebound and flight layouts.
class DesktopInputRun : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    Input::Install(engine());
    // The same 1280 by 720 that the tests multiply the ad's close rectangle by, so its fractions
    // land on the right pixels.
    input.SetWindowSize({1280, 720});
  }
  // One frame of the window's loop.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The engine's frame comes first and AfterFrame second, so events pushed before Frame are
      // seen by this frame, and what the game changes during it (the control layout, for one) is
      // picked up afterwards for the next.
      Frames(1);
      input.AfterFrame();
    }
  }
  // Takes a canvas point and turns it into pixels itself. Press and release come with no frame
  // between them, so the result can be checked right after the call.
  void Click(Vector2 canvasPoint) {
    input.PointerDown(DesktopInput::kMouse, PixelOf(canvasPoint));
    input.PointerUp(DesktopInput::kMouse, PixelOf(canvasPoint));
  }
  // Takes window pixels, unlike Click, so canvas points must go through PixelOf first. The halfway
  // move makes the gesture arrive as motion in two steps: from {640, 360} to {940, 380} it passes
  // {790, 370}.
  void Drag(int pointer, Vector2 from, Vector2 to) {
    input.PointerDown(pointer, from);
    input.PointerMove(pointer, (from + to) * 0.5f);
    input.PointerMove(pointer, to);
    input.PointerUp(pointer, to);
  }
  // Collects the swipes by name in the order they arrive. The list only grows, so a test that
  // makes several drags clears it before each one.
  void ListenForSwipes() {
    auto* owner = GameObject::Create("SwipeOwner")->AddComponent<SwipeOwner>();
    Input::AddSwipeListener(owner, [this](SwipeDirection d) { swipes_.push_back(SwipeDirectionName(d)); });
  }
  // Asks Input rather than the DesktopInput, so an event shows here only once a frame has run.
  bool Held(DriveControl c) { return Input::GetDriveControl(c); }

  DesktopInput input;
  std::vector<std::string> swipes_;
};

}  // namespace

TEST(DriveKeysTest, EachDrivingKeyHoldsItsControl) {
  const struct {
    KeyCode key;
    // Empty for a key that drives nothing, which must differ from every real control.
    std::optional<DriveControl> control;
  } cases[] = {
      {KeyCode::W, DriveControl::Throttle},      {KeyCode::UpArrow, DriveControl::Throttle},
      {KeyCode::S, DriveControl::Brake},         {KeyCode::DownArrow, DriveControl::Brake},
      {KeyCode::A, DriveControl::Left},          {KeyCode::LeftArrow, DriveControl::Left},
      {KeyCode::D, DriveControl::Right},         {KeyCode::RightArrow, DriveControl::Right},
      {KeyCode::Space, DriveControl::Handbrake}, {KeyCode::Escape, std::nullopt},
      {KeyCode::Return, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop::DriveControlForKey(c.key), c.control) << KeyCodeName(c.key);
}

TEST(DriveKeysTest, AChosenKeyDrivesItsControlTheOldOneIsFreedAndTheArrowsStay) {
  // Throttle moves from W to I, which leaves W without a control. The up arrow is not part of the
  // binding and goes on driving.
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Throttle, KeyCode::I));
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::I), DriveControl::Throttle);
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::W), std::nullopt);
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::UpArrow), DriveControl::Throttle);
  // Taking another control's key swaps the two.
  ASSERT_TRUE(KeyBindings::Bind(KeyAction::Brake, KeyCode::I));
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::I), DriveControl::Brake);
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::S), DriveControl::Throttle);
  EXPECT_FALSE(KeyBindings::Bind(KeyAction::Left, KeyCode::Escape)) << "the back key stays the back key";
  // The refused bind must leave the old one in place: A still steers left.
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::A), DriveControl::Left);
  // The bindings are reached through static calls and belong to no object of this test, so they
  // are put back for whatever runs next.
  KeyBindings::ResetToDefaults();
  EXPECT_EQ(desktop::DriveControlForKey(KeyCode::W), DriveControl::Throttle);
}

// Here the letters and the arrows part ways: W and S keep throttle and brake, but A and D yaw
// while the arrows pitch and roll. The down arrow pitches up, as a stick pulled back does.
TEST(DriveKeysTest, InTheFlightLayoutEachKeyHoldsItsFlightControl) {
  const struct {
    KeyCode key;
    std::optional<DriveControl> control;
  } cases[] = {
      {KeyCode::W, DriveControl::Throttle},         {KeyCode::S, DriveControl::Brake},
      {KeyCode::UpArrow, DriveControl::PitchDown},  {KeyCode::DownArrow, DriveControl::PitchUp},
      {KeyCode::LeftArrow, DriveControl::RollLeft}, {KeyCode::RightArrow, DriveControl::RollRight},
      {KeyCode::A, DriveControl::YawLeft},          {KeyCode::D, DriveControl::YawRight},
      {KeyCode::Space, DriveControl::Handbrake},    {KeyCode::Escape, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(desktop::DriveControlForKey(c.key, ControlLayout::Flight), c.control) << KeyCodeName(c.key);
}

TEST_F(DesktopInputRun, AControlStaysHeldUntilTheLastOfItsKeysGoesUp) {
  input.KeyDown(KeyCode::W);
  // W and the up arrow share Throttle, so the control must outlast the first release; A is the
  // only key on Left, so Left ends with it.
  input.KeyDown(KeyCode::UpArrow);
  input.KeyDown(KeyCode::A);
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle));
  EXPECT_TRUE(Held(DriveControl::Left));
  EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "the keys themselves are held too";
  input.KeyUp(KeyCode::W);
  input.KeyUp(KeyCode::A);
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle)) << "the up arrow still holds it";
  EXPECT_FALSE(Held(DriveControl::Left));
  input.KeyUp(KeyCode::UpArrow);
  Frame();
  EXPECT_FALSE(Held(DriveControl::Throttle));
}

TEST_F(DesktopInputRun, TheBackKeyIsSeenOnceWhetherTappedBetweenFramesOrHeld) {
  auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
  Frame();
  // Drops the entry logged by the idle frame above, so that the text starts with the press.
  w->seen.clear();
  input.KeyDown(KeyCode::Escape);
  input.KeyUp(KeyCode::Escape);  // quicker than a frame
  Frame(3);
  // One group per frame: D for down, H for held, U for up, a dash for nothing. Down and up came in
  // the same gap, yet the first frame shows the press, the second the release and the third
  // nothing; otherwise a quick tap would be lost.
  EXPECT_EQ(w->seen, "DH U - ");
  w->seen.clear();
  input.KeyDown(KeyCode::Escape);
  input.KeyDown(KeyCode::Escape);  // a second down without an up adds nothing
  Frame(2);
  input.KeyUp(KeyCode::Escape);
  Frame(2);
  // Two frames of holding give "DH" and "H", so the down shows in the first alone; the two after
  // the release give "U" and "-".
  EXPECT_EQ(w->seen, "DH H U - ");
}

TEST_F(DesktopInputRun, F11AsksForFullscreenOncePerPress) {
  int toggles = 0;
  // Called from KeyDown itself, so no frame is run here. Of the three downs the second repeats a
  // key already held and does not count, which leaves two.
  input.onToggleFullscreen = [&] { ++toggles; };
  input.KeyDown(KeyCode::F11);
  input.KeyDown(KeyCode::F11);
  input.KeyUp(KeyCode::F11);
  input.KeyDown(KeyCode::F11);
  EXPECT_EQ(toggles, 2);
}

TEST_F(DesktopInputRun, AClickPressesTheButtonItBeganAndEndedOn) {
  GameObject* canvas = MakeCanvas("Canvas");
  int play = 0, garage = 0, locked = 0;
  MakeButton("Play", canvas, {400, 360}, {200, 100}, &play);
  MakeButton("Garage", canvas, {800, 360}, {200, 100}, &garage);
  MakeButton("Locked", canvas, {640, 150}, {200, 100}, &locked)->interactable = false;
  Frame();
  input.PointerDown(DesktopInput::kMouse, PixelOf({400, 360}));
  EXPECT_EQ(play, 0) << "a press acts when it ends";
  // A few units off the starting point but still on the button, so a slightly unsteady hand clicks
  // all the same.
  input.PointerUp(DesktopInput::kMouse, PixelOf({405, 362}));
  EXPECT_EQ(play, 1);
  input.PointerDown(DesktopInput::kMouse, PixelOf({400, 360}));
  input.PointerUp(DesktopInput::kMouse, PixelOf({800, 360}));
  // The 1 is the earlier click on Play; the slide from one button to the other adds to neither
  // count.
  EXPECT_EQ(play + garage, 1) << "slid off onto another button: neither is pressed";
  Click({640, 150});
  EXPECT_EQ(locked, 0);
  Click({800, 360});
  EXPECT_EQ(garage, 1);
}

TEST_F(DesktopInputRun, DragsBecomeSwipesInTheirMainDirection) {
  ListenForSwipes();
  Frame();
  const struct {
    // Window pixels, with y growing downwards: {650, 160} lies 200 above the start at {640, 360}
    // and is an "Up". The larger offset decides, so 300 across and 20 down is "Right", while 20
    // across and 10 down is no swipe.
    Vector2 to;
    const char* expected;  // nullptr: no swipe
  } cases[] = {
      {{940, 380}, "Right"}, {{340, 330}, "Left"},  {{650, 160}, "Up"},
      {{630, 560}, "Down"},  {{660, 370}, nullptr},  // too short
  };
  for (const auto& c : cases) {
    swipes_.clear();
    Drag(3, {640, 360}, c.to);
    Frame();
    if (c.expected) {
      EXPECT_EQ(swipes_, std::vector<std::string>{c.expected}) << "to " << c.to.x << "," << c.to.y;
    } else {
      EXPECT_TRUE(swipes_.empty());
    }
  }
}

TEST_F(DesktopInputRun, ASwipeThatStartsOnAButtonDoesNotPressIt) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  // The button spans 340 to 940 across, so the drag ends at 400 still on it. It is the dragging
  // that cancels the click, not leaving the button.
  MakeButton("Car", canvas, {640, 360}, {600, 300}, &clicks);
  ListenForSwipes();
  Frame();
  Drag(DesktopInput::kMouse, PixelOf({640, 360}), PixelOf({400, 360}));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(swipes_, std::vector<std::string>{"Left"});
}

TEST_F(DesktopInputRun, HoldControlsArePressedWhileHeldAndLetGoWhenSwitchedOff) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* pedal = MakeElement("Throttle", canvas, {1150, 120}, {150, 150})->AddComponent<HoldButton>();
  std::string log;
  pedal->onPress.AddListener([&] { log += "press "; });
  pedal->onRelease.AddListener([&] { log += "release "; });
  ListenForSwipes();
  Frame();
  input.PointerDown(7, PixelOf({1150, 120}));
  // The pedal reaches from 45 to 195 in height, so 300 is well outside it. A hold button keeps the
  // pointer that pressed it until that pointer goes up.
  input.PointerMove(7, PixelOf({1150, 300}));  // the thumb slides: still holding, no swipe
  EXPECT_TRUE(pedal->pressed());
  input.PointerUp(7, PixelOf({1150, 300}));
  EXPECT_EQ(log, "press release ");
  EXPECT_TRUE(swipes_.empty());

  input.PointerDown(7, PixelOf({1150, 120}));
  // Switching off has to release at once, without waiting for the pointer, or the game would be
  // left with a pedal stuck down. The pointer going up later then finds nothing to release.
  pedal->gameObject().SetActive(false);  // the level's controls close while the pedal is down
  EXPECT_EQ(log, "press release press release ");
  input.PointerUp(7, PixelOf({1150, 120}));
  EXPECT_EQ(log, "press release press release ") << "no second release";
}

TEST_F(DesktopInputRun, APedalHoldsItsDrivingControlAlongsideTheKeyboard) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* gas = MakeElement("ThrottleControl", canvas, {1150, 120}, {150, 150})->AddComponent<HoldButton>();
  // Ties the pedal to the same control as W, so the two sources can be held and let go
  // independently.
  gas->control = DriveControl::Throttle;
  Frame();
  input.PointerDown(2, PixelOf({1150, 120}));
  input.KeyDown(KeyCode::A);
  input.KeyUp(KeyCode::A);  // other keys come and go
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle));
  input.KeyDown(KeyCode::W);
  // Releasing W ends only the keyboard's hold on Throttle; the pedal's own hold must survive it.
  input.KeyUp(KeyCode::W);
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle)) << "the pedal is still down";
  gas->gameObject().SetActive(false);
  Frame(2);
  EXPECT_FALSE(Held(DriveControl::Throttle)) << "a pedal switched off lets go";
  // Ends the old touch before the pedal comes back, so that the next PointerDown with the same
  // number is a fresh press.
  input.PointerUp(2, PixelOf({1150, 120}));
  gas->gameObject().SetActive(true);
  input.PointerDown(2, PixelOf({1150, 120}));
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle));
  input.PointerUp(2, PixelOf({1150, 120}));
  Frame();
  EXPECT_FALSE(Held(DriveControl::Throttle));
}

TEST_F(DesktopInputRun, TouchCountFollowsThePointersDown) {
  input.PointerDown(1, {100, 100});
  input.PointerDown(2, {900, 100});
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  // A cancelled pointer has no position to report, but it leaves the count just as a lifted one
  // does.
  input.PointerCancel(1);
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  input.PointerUp(2, {900, 100});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputRun, GamepadSticksTriggersAndButtonsDrive) {
  // Both values are too small to count, so neither control may start; the larger ones below must.
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.1f);
  input.GamepadAxisMoved(GamepadAxis::LeftX, -0.2f);
  Frame();
  EXPECT_FALSE(Held(DriveControl::Throttle)) << "a trigger barely touched";
  EXPECT_FALSE(Held(DriveControl::Left)) << "inside the stick's dead zone";
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.8f);
  input.GamepadAxisMoved(GamepadAxis::LeftX, -0.9f);
  input.GamepadButtonChanged(GamepadButton::B, true);
  // The stick is pushed left while the pad says right: both controls are reported held, and
  // neither cancels the other.
  input.GamepadButtonChanged(GamepadButton::DpadRight, true);
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle));
  EXPECT_TRUE(Held(DriveControl::Left));
  EXPECT_TRUE(Held(DriveControl::Right));
  EXPECT_TRUE(Held(DriveControl::Handbrake));
  auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
  Frame();
  input.GamepadButtonChanged(GamepadButton::Back, true);
  input.GamepadButtonChanged(GamepadButton::Back, false);
  Frame(2);
  // The dash is the idle frame before the press. The tap then spreads over two frames, just as a
  // quick Escape on the keyboard does.
  EXPECT_EQ(w->seen, "- DH U ") << "Back is the back key";
}

TEST_F(DesktopInputRun, TheStickAndTriggersPassHowFarTheyArePushedUnlessAButtonHoldsTheControl) {
  auto amount = [](DriveControl c) { return Input::GetDriveAmount(c); };
  // The amount is measured from the edge of the dead zone, not from zero, so it starts smoothly.
  // With a linear scale, 0.56 giving 0.5 fits a dead zone of 0.12: 0.44 / 0.88.
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.56f);
  input.GamepadAxisMoved(GamepadAxis::LeftX, 0.1f);
  Frame();
  EXPECT_NEAR(amount(DriveControl::Throttle), 0.5f, 1e-3f) << "rescaled past the dead zone";
  EXPECT_TRUE(Input::IsDriveAnalog(DriveControl::Throttle));
  EXPECT_FALSE(Input::IsDriveAnalog(DriveControl::Right)) << "a stick at rest gives nothing";
  // The sign picks the control and the amount stays positive: -1 is Left at 1.
  input.GamepadAxisMoved(GamepadAxis::LeftX, -1.0f);
  // The trigger is still at 0.56, but a held button outranks it: the amount becomes 1 and no
  // longer counts as analog.
  input.GamepadButtonChanged(GamepadButton::A, true);
  Frame();
  EXPECT_FLOAT_EQ(amount(DriveControl::Left), 1.0f);
  EXPECT_TRUE(Input::IsDriveAnalog(DriveControl::Left));
  EXPECT_FLOAT_EQ(amount(DriveControl::Throttle), 1.0f) << "A holds the throttle all the way";
  EXPECT_FALSE(Input::IsDriveAnalog(DriveControl::Throttle));
  // Clears the axes too, although no event has brought the stick or trigger back to rest.
  input.ReleaseAll();
  Frame();
  EXPECT_FLOAT_EQ(amount(DriveControl::Left), 0.0f);
  EXPECT_FLOAT_EQ(amount(DriveControl::Throttle), 0.0f);
}

TEST_F(DesktopInputRun, InTheFlightLayoutTheSticksPitchRollAndYawAndAHeldKeySwitchesOver) {
  input.KeyDown(KeyCode::UpArrow);
  Frame();
  EXPECT_TRUE(Held(DriveControl::Throttle));
  // The up arrow stays down throughout. Its meaning is worked out again for the new layout with no
  // second KeyDown, so Throttle is let go and PitchDown taken up.
  Input::SetControlLayout(ControlLayout::Flight);  // a plane taken in hand
  Frame(2);                                        // seen after the frame, applied in the next
  EXPECT_FALSE(Held(DriveControl::Throttle)) << "the held key changes meaning with the layout";
  EXPECT_TRUE(Held(DriveControl::PitchDown));
  input.KeyUp(KeyCode::UpArrow);
  input.GamepadAxisMoved(GamepadAxis::LeftY, 0.9f);  // pulled back
  input.GamepadAxisMoved(GamepadAxis::LeftX, -0.9f);
  input.GamepadAxisMoved(GamepadAxis::RightX, 0.9f);
  input.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.8f);
  Frame();
  EXPECT_TRUE(Held(DriveControl::PitchUp));
  EXPECT_TRUE(Held(DriveControl::RollLeft));
  EXPECT_TRUE(Held(DriveControl::YawRight));
  EXPECT_TRUE(Held(DriveControl::Throttle));
  EXPECT_FALSE(Held(DriveControl::Left)) << "the stick no longer steers";
  // Slightly past the centre the other way, so neither pitch direction may be held: the old one
  // ends and the opposite one does not begin.
  input.GamepadAxisMoved(GamepadAxis::LeftY, -0.2f);
  Frame();
  EXPECT_FALSE(Held(DriveControl::PitchUp)) << "inside the dead zone";
  EXPECT_FALSE(Held(DriveControl::PitchDown));
}

TEST_F(DesktopInputRun, LettingGoOfEverythingReleasesKeysPadsAndPointers) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* pedal = MakeElement("Brake", canvas, {130, 120}, {150, 150})->AddComponent<HoldButton>();
  Frame();
  input.KeyDown(KeyCode::W);
  // A key, a pad button and a touch are held together, so that ReleaseAll has one of each kind to
  // let go. The pedal is given no control here and is followed through pressed().
  input.GamepadButtonChanged(GamepadButton::X, true);
  input.PointerDown(4, PixelOf({130, 120}));
  Frame();
  ASSERT_TRUE(Held(DriveControl::Throttle));
  ASSERT_TRUE(pedal->pressed());
  input.ReleaseAll();
  Frame();
  EXPECT_FALSE(Held(DriveControl::Throttle));
  EXPECT_FALSE(Held(DriveControl::Brake));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(pedal->pressed());
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputRun, DraggingAScrollbarMovesItsHandleAndNotifies) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* bar = MakePanel("Bar", canvas, {640, 100}, {1000, 40}, Color::grey)->gameObject().AddComponent<Scrollbar>();
  // The handle takes a fifth of the 1000 wide bar, 200 units. The bar runs from 140 to 1140, so
  // the handle's centre can travel from 240 to 1040.
  bar->size = 0.2f;
  std::vector<float> values;
  bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();
  input.PointerDown(DesktopInput::kMouse, PixelOf({240, 100}));  // the left end: the handle's centre at 0
  input.PointerMove(DesktopInput::kMouse, PixelOf({640, 100}));
  input.PointerMove(DesktopInput::kMouse, PixelOf({1200, 100}));  // past the end
  input.PointerUp(DesktopInput::kMouse, PixelOf({1200, 100}));
  ASSERT_FALSE(values.empty());
  // The last two notifications belong to the two moves. The first puts the centre at 640, and (640
  // - 240) / 800 is 0.5; the second goes past 1040 and is held at 1.
  EXPECT_NEAR(values[values.size() - 2], 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(bar->value, 1.0f);
}

TEST_F(DesktopInputRun, DraggingAcrossAScrollAreaSlidesItsContentWithTheFinger) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* view = MakeElement("View", canvas, {640, 360}, {400, 200});
  auto* area = view->AddComponent<ScrollRect>();
  Image* strip = MakePanel("Levels", view, {0, 100}, {1200, 200}, Color::grey);  // 800 wider than the view
  auto* rect = strip->GetComponent<RectTransform>();
  // The pivot on the left edge lines the strip's start up with the view's, so the list begins at 0
  // with the 800 spare units all to the right.
  rect->pivot = {0, 0.5f};
  auto* bar = MakePanel("Bar", canvas, {640, 200}, {400, 30}, Color::grey)->gameObject().AddComponent<Scrollbar>();
  area->content = rect;
  area->horizontalScrollbar = bar;
  int drags = 0;
  area->onDrag.AddListener([&] { ++drags; });
  Frame();
  // The drag stays inside the view, which spans 440 to 840, and goes 200 to the left, which pulls
  // the content towards its end.
  input.PointerDown(DesktopInput::kMouse, PixelOf({700, 360}));
  input.PointerMove(DesktopInput::kMouse, PixelOf({600, 360}));
  input.PointerMove(DesktopInput::kMouse, PixelOf({500, 360}));
  input.PointerUp(DesktopInput::kMouse, PixelOf({500, 360}));
  EXPECT_NEAR(bar->value, 0.25f, 1e-3) << "200 of 800 units towards the end";
  // One notification for each move; the press and the release add none.
  EXPECT_EQ(drags, 2);
}

// A recorded session keeps what the pointer's drags did to the bars, and the finger on the screen
// while it dragged: a replay moves the same bars to the same values between the same frames.
TEST_F(DesktopInputRun, DragsOfAScrollbarAndAScrollAreaAreRecordedAsTheirBarsMoves) {
  script::SessionRecording recording(60, "replay");
  script::SessionRecorder::Install(engine(), recording);
  GameObject* canvas = MakeCanvas("Canvas");
  MakePanel("Bar", canvas, {640, 100}, {1000, 40}, Color::grey)->gameObject().AddComponent<Scrollbar>()->size = 0.2f;
  GameObject* view = MakeElement("View", canvas, {640, 360}, {400, 200});
  auto* area = view->AddComponent<ScrollRect>();
  auto* strip = MakePanel("Levels", view, {0, 100}, {1200, 200}, Color::grey)->GetComponent<RectTransform>();
  strip->pivot = {0, 0.5f};
  area->content = strip;
  area->horizontalScrollbar =
      MakePanel("ListBar", canvas, {640, 200}, {400, 30}, Color::grey)->gameObject().AddComponent<Scrollbar>();
  Frame();
  input.PointerDown(DesktopInput::kMouse, PixelOf({240, 100}));  // the handle's centre at 0: no change
  Frame();
  input.PointerMove(DesktopInput::kMouse, PixelOf({640, 100}));
  Frame(2);
  input.PointerUp(DesktopInput::kMouse, PixelOf({640, 100}));
  Frame();
  input.PointerDown(DesktopInput::kMouse, PixelOf({700, 360}));
  input.PointerMove(DesktopInput::kMouse, PixelOf({500, 360}));
  Frame();
  input.PointerUp(DesktopInput::kMouse, PixelOf({500, 360}));
  Frame();
  // The text is taken before the run ends. The recording is a local of this test and is destroyed
  // before the fixture, so the run that writes to it has to be over by then.
  const std::string script = recording.Script();
  EndRun();  // before the recording goes
  // Skips the heading, which ends at the first blank line, and compares only the steps.
  const std::string body = script.substr(script.find("\n\n") + 2);
  // Frames in a row are counted together, and a step is written only when something changes.
  // Pressing the bar at its 0 position gives "touches 1" without a scroll; the move gives "scroll
  // Bar 0.5" and then two frames. Dragging the bar yields no swipe, but the drag across the area
  // both moves ListBar by 200 / 800 and ends as "swipe left".
  EXPECT_EQ(body,
            "frames 1\ntouches 1\nframes 1\nscroll Bar 0.5\nframes 2\ntouches 0\nframes 1\nscroll ListBar 0.25\n"
            "touches 1\nframes 1\ntouches 0\nswipe left\n")
      << script;
}

TEST_F(DesktopInputRun, WhileAnAdCoversTheGameOnlyItsCloseControlIsReached) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  // Covers the whole canvas, so a click that slipped past the ad anywhere would be counted.
  MakeButton("Everything", canvas, {640, 360}, {1280, 720}, &clicks);
  bool ended = false;
  auto slot = ShowAd(engine(), ads::Network::IronSource, ads::AdKind::Interstitial, &ended);
  ASSERT_TRUE(slot);
  auto screen = desktop::CurrentAdScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title, "TEST ADVERTISEMENT");
  EXPECT_EQ(screen->network, "IronSource");
  EXPECT_TRUE(screen->closable);
  Click({640, 360});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(desktop::AdScreenShowing());
  const UiRect close = desktop::AdCloseRect();
  // The rectangle is in fractions of the screen, hence the scaling to canvas units.
  Click(close.center() * Vector2{1280, 720});
  EXPECT_FALSE(desktop::AdScreenShowing()) << "closed by the viewer";
  EXPECT_FALSE(engine().inBackground());
  Frame();
  EXPECT_TRUE(ended) << "the ad's end reaches the game at the next frame";
  Click({640, 360});
  // Exactly one: the click that closed the ad did not also fall through to the button beneath it.
  EXPECT_EQ(clicks, 1);
}

// The back key closes an interstitial as its X does, and only the ad hears it: a screen under the
// ad would otherwise go back (or ask to leave) as soon as the ad is gone. A rewarded video plays on.
TEST_F(DesktopInputRun, TheBackKeyClosesAnInterstitialAndNeverReachesTheGame) {
  struct Case {
    const char* name;
    ads::AdKind kind;
    // The press and release of one back control, so that keyboard and pad go through the same
    // checks.
    std::function<void(DesktopInput&)> back;
    bool closes;
  };
  const std::vector<Case> cases{
      {"Esc", ads::AdKind::Interstitial,
       [](DesktopInput& in) {
         in.KeyDown(KeyCode::Escape);
         in.KeyUp(KeyCode::Escape);
       },
       true},
      {"pad Back", ads::AdKind::Interstitial,
       [](DesktopInput& in) {
         in.GamepadButtonChanged(GamepadButton::Back, true);
         in.GamepadButtonChanged(GamepadButton::Back, false);
       },
       true},
      {"Esc on a rewarded video", ads::AdKind::Rewarded,
       [](DesktopInput& in) {
         in.KeyDown(KeyCode::Escape);
         in.KeyUp(KeyCode::Escape);
       },
       false},
  };
  for (const Case& c : cases) {
    auto slot = ShowAd(engine(), ads::Network::Orvane, c.kind);
    ASSERT_TRUE(slot) << c.name;
    c.back(input);
    // Read before any frame runs: the key closes the ad within the event itself.
    EXPECT_EQ(desktop::AdScreenShowing(), !c.closes) << c.name;
    // The rewarded video is still up and has to be ended another way. With the game in the
    // background, the frames below would say nothing about whether it sees the key.
    if (!c.closes) ads::SimulatedNetworks::Get()->CloseCurrent();
    bool escape = false;
    // A tap is spread over two frames, so a leaked press could surface after the ad has gone.
    // Looking at three covers the late ones as well.
    for (int i = 0; i < 3; ++i) {
      Frame();
      escape = escape || Input::GetKeyDown(KeyCode::Escape);
    }
    EXPECT_FALSE(escape) << c.name << ": the game saw the back key";
  }
}

TEST_F(DesktopInputRun, ARewardedVideoCountsDownAndCannotBeClosed) {
  auto slot = ShowAd(engine(), ads::Network::Orvane, ads::AdKind::Rewarded);
  ASSERT_TRUE(slot);
  auto screen = desktop::CurrentAdScreen();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->closable);
  EXPECT_EQ(screen->caption, "Rewarded video - reward in 2 s");
  // The place where an interstitial has its close control; here a click on it must do nothing.
  Click(desktop::AdCloseRect().center() * Vector2{1280, 720});
  EXPECT_TRUE(desktop::AdScreenShowing());
  // At 60 frames a second, 61 last just over one second, which takes the caption from 2 s to 1 s.
  Frame(61);  // the game is in the background: only real time passes
  // Asked for again, since the caption checked below has to be that of the present moment.
  screen = desktop::CurrentAdScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->caption, "Rewarded video - reward in 1 s");
}
