// What the person bot reads off a level's HUD is what the HUD shows: the radar's blips where the
// radar draws them (heading up: ahead is up), the clock and the goal line as written.
#include "game/autoplay/player_view.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/ui_controller.hpp"
#include "tests/support/game_run.hpp"

namespace {

using engine::GameObject;

class HudReader : public testing_support::GameRun {
 protected:
  // Opens a level, presses its start and waits out the overview, then reads its HUD once.
  game::autoplay::PlayerView StartAndRead(const char* scene) {
    game::UIController::tut = false;
    EXPECT_TRUE(engine().LoadSceneNow(scene));
    Frames(1);
    EXPECT_TRUE(Click("StartLevel"));
    Wait(7);
    game::autoplay::HudReader reader;
    reader.Find();
    return reader.Read();
  }
};

TEST_F(HudReader, ReadsTheBlipsWhereTheRadarDrawsThemAndTheTextsAsWritten) {
  // Level 6: four enemies on the enemy radar, 140 m across.
  const game::autoplay::PlayerView view = StartAndRead("6");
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

// The plane of level 3 on its runway, facing north, seen through its follow camera; then held
// 60 m up, 250 m short of the decoy.
TEST_F(HudReader, SeesThePlaneFromBehindAndOnlyTheRunwayThatShowsThroughTheHaze) {
  const game::autoplay::PlayerView view = StartAndRead("3");
  EXPECT_NEAR(view.northOnRadar.x, 0, 0.02) << "the N at the top of the radar";
  EXPECT_GT(view.northOnRadar.y, 0.99);
  EXPECT_EQ(view.parking, 0);

  game::autoplay::CameraEyes eyes;
  eyes.Find();
  const game::autoplay::FlightSight sight = eyes.Flight();
  EXPECT_TRUE(sight.plane);
  EXPECT_NEAR(sight.bank, 0, 1);
  EXPECT_NEAR(sight.noseYaw, 0, 2);
  EXPECT_GT(sight.height, 2) << "the camera rides a few metres over the plane";
  EXPECT_LT(sight.height, 10);

  GameObject* plane = Named("Plane");
  plane->GetComponent<engine::Rigidbody>()->isKinematic = true;
  plane->transform.SetPosition({0, 60, -200});
  Frames(2);
  EXPECT_NEAR(eyes.Flight().height, 65, 2);
  // The decoy straight ahead (its near end 270 m from the camera) shows in the dusk's haze as far
  // as one sees through it; the real runway, 700 m off to the north-east, does not.
  const auto spots = eyes.RunwaySpots(48, 24);
  ASSERT_GE(spots.size(), 8u);
  for (const auto& spot : spots) {
    EXPECT_LT(std::abs(spot.x), 16) << spot.x << ", " << spot.y;
    EXPECT_GT(spot.y, 260);
    EXPECT_LT(glm::length(spot), 0.9f * 650 + 1);
  }
}

// Level 4's first mast, 60 m tall, stands 330 m in front of the plane on its runway.
TEST_F(HudReader, SeesHowTallWhatStandsAheadIsAsFarAsItLooks) {
  game::UIController::tut = false;
  ASSERT_TRUE(engine().LoadSceneNow("4"));
  Frames(1);
  ASSERT_TRUE(Click("StartLevel"));
  Wait(7);
  game::autoplay::CameraEyes eyes;
  eyes.Find();
  EXPECT_NEAR(eyes.TallestAhead(0, 400, 12), 60, 3);
  EXPECT_EQ(eyes.TallestAhead(0, 250, 12), 0) << "short of it";
  EXPECT_LT(eyes.TallestAhead(-60, 400, 12), 50) << "off to the left, the trees";
}

}  // namespace
