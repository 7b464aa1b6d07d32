/*
 * Drives the input service as a window would and checks what components see frame by frame.
 * Setters and queues only note what is to come; the next frame takes it over, which is why the
 * tests call Frames between setting and reading. Key tests compare a record with one group of
 * marks per frame, and swipe tests collect what the listeners hear. The last tests cover changes
 * made from inside a listener and the names used for keys, controls and directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/input.hpp"
#include "engine/services/quality_settings.hpp"
#include "engine/services/settings_store.hpp"
#include "tests/support/fresh_run.hpp"
#include "tests/support/input_probes.hpp"

using namespace engine;
using testing_support::KeyWatcher;
using testing_support::SwipeOwner;

namespace {

class InputRun : public testing_support::FreshRun {
 protected:
  // Gives back a watcher whose record is empty and whose next entry is the next frame run, so a
  // test can compare the whole string. Call it before queueing input, since the frame it runs
  // would use that input up.
  KeyWatcher& Watch(KeyCode key) {
    auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    w->key = key;
    Frames(1);  // Start runs first; the recorded frames begin with the next one
    w->seen.clear();
    return *w;
  }
};

}  // namespace

TEST_F(InputRun, AQueuedPressIsDownForExactlyOneFrameThenUp) {
  KeyWatcher& w = Watch(KeyCode::Escape);
  Input::QueueKeyPress(KeyCode::Escape);
  Frames(3);
  // Three frames give three groups: down and held, then up, then nothing.
  EXPECT_EQ(w.seen, "DH U - ");
}

TEST_F(InputRun, PressesOfOneKeyQueuedTogetherComeOneAfterAnother) {
  KeyWatcher& w = Watch(KeyCode::Space);
  Input::QueueKeyPress(KeyCode::Space);
  Input::QueueKeyPress(KeyCode::Space);
  Input::QueueKeyPress(KeyCode::Return);
  Frames(5);
  // Two presses of Space need four frames, down and up twice, and the fifth is idle. The Return
  // press leaves no mark in the record of Space.
  EXPECT_EQ(w.seen, "DH U DH U - ") << "each press is seen, none merges with another";
}

TEST_F(InputRun, AHeldKeyGoesDownOnceAndUpOnceWhenReleased) {
  KeyWatcher& w = Watch(KeyCode::W);
  Input::SetKeyHeld(KeyCode::W, true);
  Frames(3);
  Input::QueueKeyPress(KeyCode::W);  // already down: adds nothing
  // The release comes before the next frame, so the fourth frame shows the key going up and the
  // press queued while it was held does not bring it down again.
  Input::SetKeyHeld(KeyCode::W, false);
  Frames(2);
  EXPECT_EQ(w.seen, "DH H H U - ");
}

TEST_F(InputRun, TouchesAndDriveControlsAreSampledAtTheNextFrame) {
  Input::SetTouchCount(2);
  Input::SetDriveControl(DriveControl::Throttle, true);
  // Still the old values: a change made between frames is not visible until a frame has sampled
  // it.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetDriveControl(DriveControl::Throttle));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(Input::GetDriveControl(DriveControl::Throttle));
  EXPECT_FALSE(Input::GetDriveControl(DriveControl::Brake));
  Frames(10);
  EXPECT_TRUE(Input::GetDriveControl(DriveControl::Throttle)) << "held until released";
  Input::SetDriveControl(DriveControl::Throttle, false);
  // A negative count is read as no touches.
  Input::SetTouchCount(-4);
  Frames(1);
  EXPECT_FALSE(Input::GetDriveControl(DriveControl::Throttle));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputRun, AnAnalogAmountWinsOverTheHoldUntilItReturnsToZero) {
  // The brake has both a hold, worth 1.0, and an amount of 0.25. The amount is what reads back
  // until it is set to 0, and then the hold shows through as 1.0.
  Input::SetDriveControl(DriveControl::Brake, true);
  Input::SetDriveAmount(DriveControl::Brake, 0.25f);
  Input::SetDriveAmount(DriveControl::Left, 7.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetDriveAmount(DriveControl::Brake), 0.25f);
  EXPECT_FLOAT_EQ(Input::GetDriveAmount(DriveControl::Left), 1.0f) << "clamped";
  EXPECT_FLOAT_EQ(Input::GetDriveAmount(DriveControl::Throttle), 0.0f);
  Input::SetDriveAmount(DriveControl::Brake, 0);
  // Not a number counts as no amount, so the control stops being analog instead of passing the
  // value on to the driving code.
  Input::SetDriveAmount(DriveControl::Left, std::nanf(""));
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetDriveAmount(DriveControl::Brake), 1.0f) << "the hold again";
  EXPECT_FALSE(Input::IsDriveAnalog(DriveControl::Left));
}

TEST_F(InputRun, SwipesReachLiveListenersInOrderAndDestroyedOwnersAreDropped) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  auto* ownerA = a->AddComponent<SwipeOwner>();
  auto* ownerB = b->AddComponent<SwipeOwner>();
  std::vector<std::string> heard;
  Input::AddSwipeListener(ownerA,
                          [&](SwipeDirection d) { heard.push_back(std::string("A:") + SwipeDirectionName(d)); });
  Input::AddSwipeListener(ownerB,
                          [&](SwipeDirection d) { heard.push_back(std::string("B:") + SwipeDirectionName(d)); });

  Input::QueueSwipe(SwipeDirection::Left);
  Input::QueueSwipe(SwipeDirection::Right);
  EXPECT_TRUE(heard.empty()) << "delivered with the frame's input";
  Frames(1);
  // One swipe goes to all listeners, in the order they were added, before the next swipe is
  // delivered.
  EXPECT_EQ(heard, (std::vector<std::string>{"A:Left", "B:Left", "A:Right", "B:Right"}));

  heard.clear();
  Destroy(a);
  // A frame passes between the destroy and the next swipe, so this covers an owner that is already
  // gone when the swipe is queued.
  Frames(1);
  Input::QueueSwipe(SwipeDirection::Left);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"B:Left"}));

  heard.clear();
  // Unlike A, the owner B is still alive here: removing its listeners is enough to silence it.
  Input::RemoveSwipeListeners(ownerB);
  Input::QueueSwipe(SwipeDirection::Right);
  Frames(1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(InputRun, AListenerMayUnsubscribeOthersWhileASwipeIsDelivered) {
  auto* first = GameObject::Create("First")->AddComponent<SwipeOwner>();
  auto* second = GameObject::Create("Second")->AddComponent<SwipeOwner>();
  int secondHeard = 0;
  // Changes the listener list in the middle of a delivery, both by removing and by adding. The
  // second listener was subscribed when the swipe was queued but must not hear it, and the growing
  // list must not disturb the walk or the callback that is still running.
  Input::AddSwipeListener(first, [&](SwipeDirection) {
    Input::RemoveSwipeListeners(second);
    Input::AddSwipeListener(first, [](SwipeDirection) {});
  });
  Input::AddSwipeListener(second, [&](SwipeDirection) { ++secondHeard; });
  Input::QueueSwipe(SwipeDirection::Left);
  Frames(1);
  EXPECT_EQ(secondHeard, 0);
}

TEST_F(InputRun, AListenerMayBeTheFirstToUseAnotherService) {
  auto* owner = GameObject::Create("Garage")->AddComponent<SwipeOwner>();
  // Both services are first used inside the callback, so the engine's systems grow in number while
  // the engine is walking them. The walk has to survive that and still give the new store its save
  // at the end of the frame.
  Input::AddSwipeListener(owner, [](SwipeDirection) {
    SettingsStore::SetInt("Swiped", 1);  // installs the store while the input system runs
    Analytics::CustomEvent("Swiped");
  });
  QualitySettings::Install(engine());  // a system after the input system, still to be walked
  Input::QueueSwipe(SwipeDirection::Left);
  Frames(1);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "settings.json")) << "saved at the end of that same frame";
  EXPECT_EQ(Analytics::Events().size(), 1u);
}

// Walks the codes from 0 to kKeyCodeCount - 1, so a key added without a name that reads back fails
// here. No engine is needed, as the names do not depend on a run.
TEST(InputNames, EveryKeyHasANameThatReadsBack) {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << i << " " << KeyCodeName(key);
  }
  // Names are matched without regard to case; an unknown or empty name gives no key instead of a
  // default one.
  const std::pair<const char*, std::optional<KeyCode>> cases[] = {
      {"escape", KeyCode::Escape}, {"Escape", KeyCode::Escape}, {"up", KeyCode::UpArrow}, {"w", KeyCode::W},
      {"f11", KeyCode::F11},       {"7", KeyCode::Alpha7},      {"f13", std::nullopt},    {"f0", std::nullopt},
      {"", std::nullopt},          {"esc ape", std::nullopt},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
  EXPECT_EQ(DriveControlFromName("handbrake"), DriveControl::Handbrake);
  EXPECT_EQ(DriveControlFromName("LEFT"), DriveControl::Left);
  EXPECT_EQ(DriveControlFromName("gas"), std::nullopt);
  EXPECT_EQ(SwipeDirectionFromName("left"), SwipeDirection::Left);
  EXPECT_EQ(SwipeDirectionFromName("sideways"), std::nullopt);
}
