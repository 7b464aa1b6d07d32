/*
 * Checks the small effects that run when a menu object is switched on: timed hiding or deleting,
 * animation cross-fades, tweens, and staggered entrances of panels. Where activation starts the
 * effect, the object is built switched off, its components are added and configured, and
 * SetActive(true) comes last, so the effect begins with the right values. The tests then let time
 * pass and look at the object just before and just after the moment of change. Wait still ends
 * when the time scale is 0, so effects bound to game time can be seen to stand still.
 */
#include <string>
#include <vector>

#include "engine/media/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_tween.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/tween_scale.hpp"
#include "game/effects/disable_me.hpp"
#include "game/effects/play_animation_script.hpp"
#include "game/effects/play_tween.hpp"
#include "game/effects/play_ui_anim.hpp"
#include "tests/menu/menu_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

using Effects = menu_test::MenuRun;

TEST_F(Effects, DisableMeWaitsItsFullTimeAnewAfterEachActivation) {
  GameObject* notice = GameObject::Create("Notice");
  notice->SetActive(false);
  notice->AddComponent<game::DisableMe>()->time = 1.0f;
  notice->SetActive(true);
  Wait(0.6);
  notice->SetActive(false);  // cancels the wait
  notice->SetActive(true);
  // Had the first wait gone on, it would have ended at 1.0 s, within this wait. The new one ends
  // 1.0 s after the second activation, between the checks at 0.7 s and 1.1 s.
  Wait(0.7);
  EXPECT_TRUE(notice->activeSelf()) << "1.3 s after the first activation, 0.7 s after the second";
  Wait(0.4);
  EXPECT_FALSE(notice->activeSelf());
  // Named finds switched-off objects too, so null here would mean that the object was deleted.
  EXPECT_NE(Named("Notice"), nullptr) << "switched off, not deleted";
}

TEST_F(Effects, DisableMeDeletesWhenToldAndStandsStillWhilePaused) {
  GameObject* flash = GameObject::Create("Flash");
  flash->SetActive(false);
  auto* timer = flash->AddComponent<game::DisableMe>();
  timer->destroy = true;
  timer->time = 0.5f;
  engine::Time::timeScale = 0;
  flash->SetActive(true);
  // Four times the 0.5 s delay passes with time stopped, and none of it counts. After the time
  // scale returns to 1, the whole delay still has to run.
  Wait(2);
  EXPECT_NE(Named("Flash"), nullptr);
  engine::Time::timeScale = 1;
  Wait(0.6);
  EXPECT_EQ(Named("Flash"), nullptr);

  GameObject* instant = GameObject::Create("Instant");
  instant->SetActive(false);
  instant->AddComponent<game::DisableMe>()->time = 0;
  instant->SetActive(true);
  // Even a zero delay does not act inside SetActive, so the object is still on when the call
  // returns.
  EXPECT_TRUE(instant->activeSelf());
  Frames(1);
  EXPECT_FALSE(instant->activeSelf()) << "time 0: gone in the first frame after the activation";
}

TEST_F(Effects, PlayAnimationScriptCrossFadesEachLayerAndPlaysNullForAnEmptyName) {
  GameObject* object = GameObject::Create("Animated");
  object->SetActive(false);
  auto* animator = object->AddComponent<engine::Animator>();
  // Every layer gets a "Null" state because an empty name in stateNames plays that state. Layer 1
  // has an empty name and must fade to it.
  for (int layer = 0; layer < 3; ++layer) {
    animator->AddState("Idle", 1, layer);
    animator->AddState("Null", 1, layer);
  }
  animator->AddState("Wave", 2, 0);
  animator->AddState("Blink", 1, 2);
  object->AddComponent<game::PlayAnimationScript>()->stateNames = {"Wave", "", "Blink"};
  object->SetActive(true);
  // Right after activation the fades are still running, so the targets are the next states. They
  // become the current ones when the fades end.
  EXPECT_EQ(animator->GetNextStateName(0), "Wave");
  EXPECT_EQ(animator->GetNextStateName(1), "Null");
  EXPECT_EQ(animator->GetNextStateName(2), "Blink");
  // Wave lasts 2 s and fades in over 0.2 s, Blink lasts 1 s and takes 0.1 s, so both fades are
  // over after 0.25 s.
  Wait(0.25);  // a tenth of the target's length
  EXPECT_EQ(animator->GetCurrentStateName(0), "Wave");
  EXPECT_EQ(animator->GetCurrentStateName(2), "Blink");

  GameObject* bare = GameObject::Create("Bare");
  auto* script = bare->AddComponent<game::PlayAnimationScript>();
  script->stateNames = {"Wave"};
  script->PlayAnims();  // no animator: nothing to do
  EXPECT_FALSE(script->animator);
}

TEST_F(Effects, PlayTweenReplaysPositionThenScaleFromTheirStartsOnEachActivation) {
  GameObject* badge = GameObject::Create("Badge");
  badge->SetActive(false);
  badge->AddComponent<engine::Image>();
  auto* move = badge->AddComponent<engine::TweenPosition>();
  move->from = {0, -100, 0};
  move->to = {0, 0, 0};
  move->duration = 0.5f;
  move->delay = 0.2f;
  auto* grow = badge->AddComponent<engine::TweenScale>();
  grow->from = {0.5f, 0.5f, 1};
  grow->to = {1, 1, 1};
  grow->duration = 0.5f;
  badge->AddComponent<game::PlayTween>();

  // The second round begins with the badge at its end position and full size, so it fails unless
  // activation puts both tweens back to their from values.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    badge->SetActive(true);
    EXPECT_EQ(badge->transform.localPosition(), Vector3(0, -100, 0));
    EXPECT_EQ(badge->transform.localScale(), Vector3(0.5f, 0.5f, 1));
    Wait(0.15);
    EXPECT_EQ(badge->transform.localPosition(), Vector3(0, -100, 0)) << "the copied delay runs again";
    // The 0.2 s delay and 0.5 s move are over at 0.7 s, well before this check at 1.15 s.
    Wait(1);
    EXPECT_EQ(badge->transform.localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(badge->transform.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(badge->GetComponents<engine::TweenPosition>().size(), 1u) << "the old tween was replaced";
    EXPECT_EQ(badge->GetComponents<engine::TweenScale>().size(), 1u);
    badge->SetActive(false);
  }
}

TEST_F(Effects, EntrancesOpenEachClosedItemAfterItsOwnDelayAndLeaveOpenOnesOpen) {
  // The items start closed, and so switched off: their delays must still hold.
  std::vector<engine::Handle<GameObject>> items;
  for (float delay : {0.0f, 0.3f, 0.6f}) {
    GameObject* item = GameObject::Create("Item" + std::to_string(items.size()));
    item->AddComponent<engine::PanelTween>(false);
    item->AddComponent<game::PlayUIAnim>()->delay = delay;
    items.emplace_back(item);
  }
  // The host is a separate object that stays switched on, so the delays can run while the items
  // themselves are off.
  auto* host = GameObject::Create("Menu")->AddComponent<engine::Component>();
  Frames(1);
  // Accepts both states, because an early item may have finished opening by the time it is
  // checked.
  auto opening = [&](std::size_t i) {
    auto* tween = items[i]->GetComponent<engine::PanelTween>();
    return tween->isOpening() || tween->isOpen();
  };
  game::PlayEntranceAnimations(items, *host);
  EXPECT_TRUE(opening(0));
  EXPECT_FALSE(opening(1));
  // 0.35 s is past the second item's delay of 0.3 s and short of the third's 0.6 s. The next wait
  // brings the total to 0.65 s.
  Wait(0.35);
  EXPECT_TRUE(opening(1));
  EXPECT_FALSE(opening(2));
  Wait(0.3);
  EXPECT_TRUE(opening(2));

  // A second entrance finds them open and leaves them so; leaving closes them for the next one.
  Wait(1);
  game::PlayEntranceAnimations(items, *host);
  Wait(1);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_TRUE(items[i]->GetComponent<engine::PanelTween>()->isOpen()) << i;
  game::CloseEntranceItems(items);
  Wait(1);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_TRUE(items[i]->GetComponent<engine::PanelTween>()->isClosed()) << i;
}

}  // namespace
