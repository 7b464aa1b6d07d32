// What the person bot reads off a level's HUD is what the HUD shows: the radar's blips where the
// radar draws them (heading up: ahead is up), the clock and the goal line as written.
#include "game/autoplay/player_view.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ui_controller.hpp"
#include "tests/support/game_run.hpp"

namespace {

using engine::GameObject;

class HudReader : public testing_support::GameRun {};

TEST_F(HudReader, ReadsTheBlipsWhereTheRadarDrawsThemAndTheTextsAsWritten) {
  game::UIController::tut = false;
  ASSERT_TRUE(engine().LoadSceneNow("6"));  // four enemies on the enemy radar, 140 m across
  Frames(1);
  ASSERT_TRUE(Click("StartLevel"));
  Wait(7);  // past the overview
  game::autoplay::HudReader reader;
  reader.Find();
  const game::autoplay::PlayerView view = reader.Read();
  const auto* gm = engine::FindObjectOfType<game::GameManagerScript>();
  const engine::Vector3 car = gm->Vehicle->transform.position();
  engine::Vector3 ahead = gm->Vehicle->transform.forward();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  const engine::Vector3 right{ahead.z, 0, -ahead.x};

  int enemies = 0;
  for (const auto& blip : view.blips) {
    if (!blip.enemy) continue;
    ++enemies;
    // The blip stands where its enemy is, seen from the car, or on the rim in its direction.
    const GameObject* nearest = nullptr;
    float best = 1e9f;
    for (const char* name : {"Enemy1", "Enemy2", "Enemy3", "Enemy4"}) {
      const GameObject* enemy = Named(name);
      const engine::Vector3 d = enemy->transform.position() - car;
      const engine::Vector2 flat{glm::dot(d, right), glm::dot(d, ahead)};
      const engine::Vector2 drawn = blip.rim ? glm::normalize(flat) * glm::length(blip.offset) : flat;
      const float miss = glm::length(drawn - blip.offset);
      if (miss < best) {
        best = miss;
        nearest = enemy;
      }
    }
    EXPECT_LT(best, 1.5f) << "blip " << blip.id << " at " << blip.offset.x << ", " << blip.offset.y << " nearest "
                          << (nearest ? nearest->name : "none");
  }
  EXPECT_EQ(enemies, 4);
  EXPECT_EQ(view.clock, game::autoplay::ReadClockText(Named("timerText")->GetComponent<engine::Text>()->text));
  EXPECT_TRUE(view.goalShown);
  EXPECT_GT(view.goalDistance, 0);
}

}  // namespace
