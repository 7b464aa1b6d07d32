/*
 * Checks an animator's jumps, cross-fades, timed events and switching off. The tests share one set
 * of states on two layers and move time on by stepping frames, so measured positions are compared
 * with a small tolerance. Normalized time is a share of the state's length, so the lengths in
 * MakeAnimator decide the numbers expected below.
 */
#include <string>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/animator.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class AnimatorTest : public testing_support::FreshRun {
 protected:
  // Order matters: a layer starts in the first state added to it, Idle on layer 0 and Null on
  // layer 1. Only Idle is given the loop flag.
  Animator* MakeAnimator() {
    GameObject* go = GameObject::Create("GameManagerPrefab");
    Animator* a = go->AddComponent<Animator>();
    a->AddState("Idle", 1.0f, 0, true);
    a->AddState("stop", 2.0f);
    a->AddState("Complete", 0.5f);
    a->AddState("Null", 1.0f, 1);
    a->AddState("Wave", 4.0f, 1);
    return a;
  }
};
}  // namespace

TEST_F(AnimatorTest, LayersStartInTheirFirstStateAndPlayJumps) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  EXPECT_EQ(a->GetCurrentStateName(1), "Null");
  EXPECT_EQ(a->GetCurrentStateName(2), "") << "no such layer";

  a->Play("stop", 0, 0.25f);
  EXPECT_EQ(a->GetCurrentStateName(0), "stop");
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(0), 0.25f);
  a->Play("Wave");  // layer -1: the first layer that has it
  EXPECT_EQ(a->GetCurrentStateName(1), "Wave");
  EXPECT_EQ(a->GetCurrentStateName(0), "stop");
  EXPECT_FLOAT_EQ(a->StateLength("Wave", 1), 4.0f);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing) {
  Animator* a = MakeAnimator();
  a->Play("stop");
  const std::size_t lines = Debug::Lines().size();
  a->Play("Missing");
  a->CrossFade("Wave", 0.1f, 0);  // Wave lives on layer 1 only
  EXPECT_EQ(a->GetCurrentStateName(0), "stop");
  EXPECT_FALSE(a->IsInTransition(0));
  ASSERT_EQ(Debug::Lines().size(), lines + 2);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(Debug::Lines()[lines].rfind("Warning: ", 0), 0u);
}

TEST_F(AnimatorTest, NormalizedTimeFollowsGameTimeSpeedAndUpdateMode) {
  Animator* a = MakeAnimator();
  a->Play("stop", 0);  // 2 s long
  Wait(1);
  EXPECT_NEAR(a->GetNormalizedTime(0), 0.5f, 0.01f);
  Time::timeScale = 0;
  Wait(1);
  EXPECT_NEAR(a->GetNormalizedTime(0), 0.5f, 0.01f) << "game time stands still";
  a->updateMode = Animator::UpdateMode::UnscaledTime;
  a->speed = 2;
  // At double speed 0.5 s of real time plays 1 s, half of this state's length, so 0.5 becomes 1.0.
  Wait(0.5);
  EXPECT_NEAR(a->GetNormalizedTime(0), 1.0f, 0.01f);
  Wait(0.5);
  EXPECT_NEAR(a->GetNormalizedTime(0), 1.5f, 0.01f) << "keeps counting past the end";
}

TEST_F(AnimatorTest, CrossFadeLastsTheNormalizedShareOfTheTargetLength) {
  Animator* a = MakeAnimator();
  a->CrossFade("Wave", 0.1f, 1);  // 0.1 × 4 s = 0.4 s
  EXPECT_TRUE(a->IsInTransition(1));
  EXPECT_EQ(a->GetCurrentStateName(1), "Null");
  EXPECT_EQ(a->GetNextStateName(1), "Wave");
  Wait(0.2);
  EXPECT_NEAR(a->GetTransitionProgress(1), 0.5f, 0.05f);
  a->CrossFade("Wave", 0.1f, 1);  // the same target again does not restart it
  // In total 0.2 + 0.25 = 0.45 s, past the 0.4 s fade. Had the second call restarted it, only 0.25
  // s would have run and the transition would still be on.
  Wait(0.25);
  EXPECT_FALSE(a->IsInTransition(1));
  EXPECT_EQ(a->GetCurrentStateName(1), "Wave");
  EXPECT_NEAR(a->GetNormalizedTime(1), 0.45f / 4, 0.01f) << "the target ran during the fade";

  a->CrossFade("Null", 0.0f, 1);
  EXPECT_EQ(a->GetCurrentStateName(1), "Null") << "a zero fade is a jump";
  // The repeated fade to Wave leaves no entry; the two changes that took effect are listed as
  // layer and state.
  EXPECT_EQ(a->playHistory(), (std::vector<std::string>{"1:Wave", "1:Null"}));
}

TEST_F(AnimatorTest, EventsFireWhenTheirTimePassesOncePerCycle) {
  Animator* a = MakeAnimator();
  std::vector<std::string> fired;
  // Event times are normalized, so 0.5 of this 0.5 s state falls at 0.25 s. It is added before the
  // event at 0 to show that firing follows time, not the order of adding.
  a->AddEvent("Complete", 0.5f, [&] { fired.push_back("half"); });
  a->AddEvent("Complete", 0.0f, [&] { fired.push_back("start"); });
  a->AddEvent("Idle", 0.5f, [&] { fired.push_back("idle"); });
  a->Play("Complete");  // 0.5 s, not looping
  Frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start"}));
  // One frame plus 0.2 s is about 0.22 s, just short of the event at 0.25 s; the next 0.1 s passes
  // it.
  Wait(0.2);
  EXPECT_EQ(fired.size(), 1u);
  Wait(0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "half"}));
  Wait(2);
  EXPECT_EQ(fired.size(), 2u) << "a state that does not loop fires its events once";

  fired.clear();
  a->Play("Idle");  // 1 s, looping
  // With 1 s cycles the event falls at 0.5, 1.5 and 2.5 s, which gives three in 3 s.
  Wait(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"idle", "idle", "idle"}));
}

TEST_F(AnimatorTest, SwitchingOffReturnsToTheFirstStatesAndStopsTime) {
  Animator* a = MakeAnimator();
  a->Play("stop");
  a->gameObject().SetActive(false);
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  a->gameObject().SetActive(true);
  a->Play("stop");
  // Disabling just the component also returns to Idle, and the second that follows leaves its time
  // at 0.
  a->SetEnabled(false);
  Wait(1);
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(0), 0.0f);
}
