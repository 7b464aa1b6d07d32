/*
 * Follows a panel that opens and closes over time, by scale or by fade, and checks that its
 * object's active state keeps step. Toggle starts or reverses the motion, Wait lets it advance,
 * and isOpen and isClosed report only the finished ends. The object is switched on before opening
 * begins and off once closing has ended. Further tests cover the start state, including a toggle
 * that itself wakes the panel.
 */
#include "engine/ui/panel_tween.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class PanelToggle : public testing_support::FreshRun {
 protected:
  float ScaleOf(const GameObject& go) const { return go.transform.localScale().x; }
  // Any object by name, inactive ones included.
  GameObject* Named(const std::string& name) {
    GameObject* found = nullptr;
    // The walk goes on after a match, so the check on found keeps the first object of that name.
    // The result is null if there is none.
    engine().ForEachObject([&](GameObject& o) {
      if (!found && o.name == name) found = &o;
    });
    return found;
  }
};
}  // namespace

TEST_F(PanelToggle, OpensWhilePausedAndFinishedCloseSwitchesTheObjectOff) {
  Time::timeScale = 0;
  GameObject* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<PanelTween>();
  EXPECT_FALSE(go->activeSelf()) << "a panel starts closed and inactive";
  EXPECT_TRUE(panel->isClosed());

  panel->Toggle();
  EXPECT_TRUE(go->activeSelf()) << "opening switches the object on first";
  EXPECT_FLOAT_EQ(ScaleOf(*go), 0.0f);
  EXPECT_FALSE(panel->isOpen());
  // The two waits bracket the opening: 0.15 s is partway through, while 0.15 + 0.2 = 0.35 s is
  // past its end. In between, isOpen and isClosed are both false, so neither is the opposite of
  // the other.
  Wait(0.15);
  EXPECT_GT(ScaleOf(*go), 0.0f);
  EXPECT_LT(ScaleOf(*go), 1.0f);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_FALSE(panel->isClosed());
  Wait(0.2);
  EXPECT_TRUE(panel->isOpen()) << "real time passes while the time scale is 0";
  EXPECT_FLOAT_EQ(ScaleOf(*go), 1.0f);

  panel->Toggle();
  EXPECT_FALSE(panel->isOpen());
  Wait(0.2);
  EXPECT_TRUE(go->activeSelf()) << "still closing";
  Wait(0.15);
  EXPECT_TRUE(panel->isClosed());
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FLOAT_EQ(ScaleOf(*go), 0.0f);
}

TEST_F(PanelToggle, ToggleMidwayReversesFromWhereItIs) {
  GameObject* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<PanelTween>();
  panel->Toggle();
  Wait(0.15);  // half open
  const float before = ScaleOf(*go);
  panel->Toggle();
  EXPECT_FLOAT_EQ(ScaleOf(*go), before) << "no jump when reversing";
  Frames(1);
  EXPECT_LT(ScaleOf(*go), before) << "now shrinking";
  // The two waits add up to 0.2 s, after which the full close in the test above was still running.
  // The time left must therefore follow from how far open the panel was at the reversal.
  Wait(0.1);
  EXPECT_TRUE(go->activeSelf());
  Wait(0.1);
  EXPECT_TRUE(panel->isClosed()) << "a half-open panel closes in half the time";
  EXPECT_FALSE(go->activeSelf());

  // Open, close, open in quick succession: the interrupted close must not switch the object off
  // later on.
  panel->Toggle();
  Wait(0.1);
  panel->Toggle();  // closing again, then open again before it finished
  Frames(2);
  panel->Toggle();
  Wait(0.4);
  EXPECT_TRUE(panel->isOpen());
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(PanelToggle, StartStateFollowsStartOpenAndAnEarlyToggleWins) {
  engine().RegisterScene("Menu", [](Scene&) {
    GameObject::Create("Closed")->AddComponent<PanelTween>();
    // In a scene builder startOpen still counts when set after AddComponent. Outside one, a panel
    // takes its start state on being added, so other tests pass true to AddComponent.
    GameObject::Create("Open")->AddComponent<PanelTween>()->startOpen = true;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);  // never woke: the first toggle opens it
    hidden->AddComponent<PanelTween>();
  });
  ASSERT_TRUE(engine().LoadSceneNow("Menu"));
  GameObject* closed = Named("Closed");
  ASSERT_NE(closed, nullptr);
  EXPECT_TRUE(closed->GetComponent<PanelTween>()->isClosed());
  EXPECT_FALSE(closed->activeSelf());

  GameObject* open = Named("Open");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_TRUE(open->GetComponent<PanelTween>()->isOpen());
  EXPECT_FLOAT_EQ(ScaleOf(*open), 1.0f);

  GameObject* hidden = Named("Hidden");
  ASSERT_NE(hidden, nullptr);
  auto* late = hidden->GetComponent<PanelTween>();
  EXPECT_TRUE(late->isClosed());
  // Toggle activates the object, which wakes the panel for the first time in the middle of the
  // call. Applying the closed start state then would switch the object straight off again.
  late->Toggle();
  EXPECT_TRUE(hidden->activeSelf()) << "waking must not undo the toggle that woke it";
  Wait(0.4);
  EXPECT_TRUE(late->isOpen());
}

TEST_F(PanelToggle, ClosingAPanelSwitchedOffElsewhereEndsClosedAtOnce) {
  GameObject* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<PanelTween>(true);
  // The object is inactive, so there is nothing to animate, and the closed state is expected
  // without any Wait. The next toggle must bring the object back.
  go->SetActive(false);
  panel->Toggle();
  EXPECT_TRUE(panel->isClosed());
  EXPECT_FALSE(go->activeSelf());
  panel->Toggle();
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(PanelToggle, FadePanelKeepsItsScaleAndFadesItsAlpha) {
  GameObject* go = GameObject::Create("FadePanel");
  auto* panel = go->AddComponent<PanelTween>();
  // The panel has already taken its closed state when the animation is changed. Opening must still
  // show it at full scale, with only the alpha starting from 0.
  panel->animation = PanelTween::Animation::Fade;
  panel->Toggle();
  EXPECT_FLOAT_EQ(ScaleOf(*go), 1.0f);
  EXPECT_FLOAT_EQ(panel->alphaFactor(), 0.0f);
  Wait(0.15);
  EXPECT_GT(panel->alphaFactor(), 0.0f);
  EXPECT_LT(panel->alphaFactor(), 1.0f);
  Wait(0.2);
  EXPECT_FLOAT_EQ(panel->alphaFactor(), 1.0f);
}
