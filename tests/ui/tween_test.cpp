/*
 * Runs position, scale and rotation tweens against the simulated clock and checks where the object
 * is at chosen moments. A tween advances while it is enabled on an active object, waits out its
 * delay, writes its value to the transform, and switches itself off at the end unless it loops.
 * The play calls start it again, and Begin sets up a tween from the object's current place. The
 * curve test stands apart and needs no objects or clock.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/tween_rotation.hpp"
#include "engine/ui/tween_scale.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class Tweens : public testing_support::FreshRun {};

float X(const GameObject& go) { return go.transform.localPosition().x; }
}  // namespace

TEST_F(Tweens, ForwardWaitsForItsDelayThenFinishesOnceAndReverseComesBack) {
  GameObject* go = GameObject::Create("Gate");
  auto* tween = go->AddComponent<TweenPosition>();
  tween->from = {0, 0, 0};
  tween->to = {10, 0, 0};
  tween->duration = 1;
  tween->delay = 0.5f;
  int finished = 0;
  tween->onFinished.AddListener([&] { ++finished; });

  Wait(0.45);
  EXPECT_FLOAT_EQ(X(*go), 0.0f) << "still in its delay";
  // One second has now passed, half of it delay, so the run is at its midpoint of 5. The tolerance
  // of 0.2 allows for 0.02 s of frame rounding. The next wait goes past the end at 1.5 s.
  Wait(0.55);  // 0.5 s delay + 0.5 s of the run (the enabling frame does not count)
  EXPECT_NEAR(X(*go), 5.0f, 0.2f);
  EXPECT_EQ(finished, 0);
  Wait(0.6);
  EXPECT_FLOAT_EQ(X(*go), 10.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->enabled()) << "a finished tween switches itself off";
  Wait(1);
  EXPECT_EQ(finished, 1);

  // The finished tween had switched itself off, so PlayReverse has to enable it. The way back also
  // takes 1.5 s with its delay, and 0.45 + 1.2 = 1.65 s covers it.
  tween->PlayReverse();
  EXPECT_TRUE(tween->enabled());
  Wait(0.45);
  EXPECT_FLOAT_EQ(X(*go), 10.0f) << "the delay applies again";
  Wait(1.2);
  EXPECT_FLOAT_EQ(X(*go), 0.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(Tweens, EnablingStartsItAndRealTimeRunsWhilePausedUnlessToldOtherwise) {
  GameObject* go = GameObject::Create("Badge");
  auto* real = go->AddComponent<TweenScale>();
  // Disabled before any frame runs, the tween never writes its start value, so the scale stays at
  // 1 and does not drop to 0.
  real->SetEnabled(false);
  real->from = {0, 0, 0};
  real->to = {2, 2, 2};
  real->duration = 0.5f;
  Time::timeScale = 0;
  Wait(1);
  EXPECT_FLOAT_EQ(go->transform.localScale().x, 1.0f) << "a disabled tween does nothing";

  real->SetEnabled(true);
  Wait(0.6);
  EXPECT_FLOAT_EQ(go->transform.localScale().x, 2.0f) << "ignores the time scale by default";

  GameObject* other = GameObject::Create("Mover");
  auto* scaled = other->AddComponent<TweenPosition>();
  scaled->to = {4, 0, 0};
  scaled->duration = 0.5f;
  scaled->ignoreTimeScale = false;
  // This wait is twice the tween's duration, so any real time leaking in would have moved the
  // object.
  Wait(1);
  EXPECT_FLOAT_EQ(X(*other), 0.0f) << "game time stands still";
  Time::timeScale = 1;
  Wait(0.6);
  EXPECT_FLOAT_EQ(X(*other), 4.0f);
}

TEST_F(Tweens, DeactivationPausesItAndRemovalStopsIt) {
  GameObject* go = GameObject::Create("Mover");
  auto* tween = go->AddComponent<TweenPosition>();
  tween->to = {10, 0, 0};
  tween->duration = 1;
  Wait(0.5);
  go->SetActive(false);
  const float paused = X(*go);
  Wait(1);
  EXPECT_FLOAT_EQ(X(*go), paused);
  go->SetActive(true);
  // Half the run was done before the pause, so 0.7 s more is enough to finish. A tween that
  // started over would only have reached about 7.
  Wait(0.7);
  EXPECT_FLOAT_EQ(X(*go), 10.0f) << "goes on from where it was";

  GameObject* strip = GameObject::Create("Strip");
  strip->transform.SetLocalPosition({100, 5, 0});
  TweenPosition* slide = TweenPosition::Begin(*strip, 0.5f, {-900, 5, 0});
  Wait(0.25);
  // Only the component is destroyed. The strip stays where the last step left it, strictly between
  // its start at 100 and the target of -900.
  Destroy(slide);
  Frames(1);
  const float stopped = X(*strip);
  EXPECT_GT(stopped, -900.0f);
  EXPECT_LT(stopped, 100.0f);
  Wait(1);
  EXPECT_FLOAT_EQ(X(*strip), stopped);
  EXPECT_EQ(strip->GetComponent<TweenPosition>(), nullptr);
}

TEST_F(Tweens, BeginReusesTheObjectsTweenFromWhereTheObjectIs) {
  GameObject* strip = GameObject::Create("Strip");
  TweenPosition* first = TweenPosition::Begin(*strip, 0.5f, {-1000, 0, 0});
  Wait(0.6);
  EXPECT_FLOAT_EQ(X(*strip), -1000.0f);
  // The first tween has finished and switched itself off, so Begin must start it again and take
  // -1000 as the new start. Using the same component keeps two tweens from writing to one
  // transform.
  TweenPosition* second = TweenPosition::Begin(*strip, 0.5f, {-2000, 0, 0});
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->from, (Vector3{-1000, 0, 0}));
  Wait(0.6);
  EXPECT_FLOAT_EQ(X(*strip), -2000.0f);

  GameObject* gate = GameObject::Create("Gate");
  TweenRotation::Begin(*gate, 0.5f, {0, 90, 0});
  Wait(0.6);
  EXPECT_NEAR(gate->transform.localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Tweens, ResetToBeginningRestartsWithTheDelay) {
  GameObject* go = GameObject::Create("Notice");
  auto* tween = go->AddComponent<TweenScale>();
  tween->from = {0, 0, 0};
  tween->to = {1, 1, 1};
  tween->duration = 0.5f;
  tween->delay = 0.2f;
  Wait(1);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
  // The start value is written at once, as the next check runs without a frame in between. The
  // tween had finished and was off, so PlayForward is needed to set it going.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(go->transform.localScale().x, 0.0f);
  tween->PlayForward();
  Wait(0.15);
  EXPECT_FLOAT_EQ(go->transform.localScale().x, 0.0f);
  Wait(0.7);
  EXPECT_FLOAT_EQ(go->transform.localScale().x, 1.0f);
}

TEST_F(Tweens, LoopAndPingPongKeepRunning) {
  struct Case {
    Tweener::Style style;
    double seconds;
    float factor;
    bool forward;
  };
  // One-second tweens; the enabling frame does not count, so each run is one frame longer.
  const Case cases[] = {
      {Tweener::Style::Loop, 1.25, 0.25f, true},
      {Tweener::Style::Loop, 2.5, 0.5f, true},
      {Tweener::Style::PingPong, 1.25, 0.75f, false},
      {Tweener::Style::PingPong, 2.25, 0.25f, true},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<TweenRotation>();
    spin->to = {0, 0, 360};
    spin->style = c.style;
    Frames(1);
    Wait(c.seconds);
    EXPECT_NEAR(spin->tweenFactor(), c.factor, 0.02f) << static_cast<int>(c.style) << " after " << c.seconds;
    EXPECT_EQ(spin->playingForward(), c.forward);
    EXPECT_TRUE(spin->enabled());
    Destroy(go);
  }
}

TEST(AnimationCurveTest, EvaluatesKeysAndHoldsOutsideThem) {
  const AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  struct Case {
    const AnimationCurve curve;
    float t, expected;
  };
  // Times before the first key or after the last hold the end values, so -1 gives 0 and 2 gives 1.
  // The ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. A curve without keys returns the time
  // itself.
  const Case cases[] = {
      {AnimationCurve::Linear(), 0.25f, 0.25f},
      {AnimationCurve::Linear(), -1.0f, 0.0f},
      {AnimationCurve::Linear(), 2.0f, 1.0f},
      {AnimationCurve::EaseInOut(), 0.5f, 0.5f},
      {AnimationCurve::EaseInOut(), 0.25f, 0.15625f},  // smoothstep
      {bump, 0.5f, 1.0f},
      {bump, 0.25f, 0.5f},
      {bump, 1.0f, 0.0f},
      {AnimationCurve(), 0.7f, 0.7f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST_F(Tweens, ACopyStartsFromTheBeginning) {
  GameObject* go = GameObject::Create("Notice");
  auto* tween = go->AddComponent<TweenScale>();
  tween->from = {0, 0, 0};
  tween->to = {2, 2, 2};
  tween->duration = 1;
  Wait(0.5);
  // The original is about halfway when it is copied. The copy takes its settings but not its
  // progress, so after one frame its factor is still close to 0.
  GameObject* copy = Instantiate(*go);
  Frames(1);
  auto* copied = copy->GetComponent<TweenScale>();
  EXPECT_LT(copied->tweenFactor(), 0.05f);
  EXPECT_FLOAT_EQ(copied->duration, 1.0f) << "settings come along";
  Wait(1.1);
  EXPECT_FLOAT_EQ(copy->transform.localScale().x, 2.0f);
}
