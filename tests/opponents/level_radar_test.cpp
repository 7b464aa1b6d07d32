// The radar of a shipped level: it rides with the player, points to the far goal from its rim,
// and only its own camera sees its layers.
#include <gtest/gtest.h>

#include "engine/media/camera.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "game/opponents/enemy_pursuit.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_layers.hpp"
#include "tests/level/level_run.hpp"

namespace {

using LevelRadar = level_test::LevelRun;

TEST_F(LevelRadar, TheConvoyRadarPointsAtTheFarGoalFromItsRimAndOnlyItsCameraSeesIt) {
  Open("5");
  StartPlay();
  Frames(3);
  auto* radar = engine::FindObjectOfType<game::Radar>();
  ASSERT_NE(radar, nullptr);
  // Also guards the index 0 used below.
  ASSERT_EQ(radar->ridingBlips().size(), 1u);
  const engine::Vector3 centre = radar->transform().position();
  EXPECT_LT(engine::Distance(centre, Manager().Vehicle->transform.position()), 0.5f) << "it rides with the player";
  engine::GameObject& rim = *radar->borderObjects[0];
  // The goal is beyond the reach, so the rim blip is on the layer the radar camera draws and the
  // riding blip on the hidden one.
  EXPECT_EQ(rim.layer, game::kRadarLayer);
  EXPECT_EQ(radar->ridingBlips()[0]->layer, game::kInvisibleLayer);
  EXPECT_NEAR(engine::Distance(rim.transform.position(), centre), 120, 0.5f);
  // The rim is 120 from the centre, so more than 100 of that along +z puts the blip within about
  // 34 degrees of north.
  EXPECT_GT(rim.transform.position().z, centre.z + 100) << "the goal lies north";

  auto* radarCamera = Named("RadarCamera")->GetComponent<engine::Camera>();
  // The mask has one bit for each layer. Equality with this single bit means that the camera draws
  // nothing else.
  EXPECT_EQ(radarCamera->cullingMask, 1u << game::kRadarLayer);
  EXPECT_TRUE(radarCamera->orthographic);
  auto* main = engine::Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->ShowsLayer(game::kRadarLayer));
  EXPECT_FALSE(main->ShowsLayer(game::kInvisibleLayer));
}

TEST_F(LevelRadar, TheDemolitionEnemiesPursueAndTheirRadarTracksThemAll) {
  Open("2");
  StartPlay();
  Frames(3);
  for (const char* name : {"Enemy1", "Enemy2", "Enemy3"}) {
    SCOPED_TRACE(name);
    auto* pursuit = Named(name)->GetComponent<game::EnemyPursuit>();
    ASSERT_NE(pursuit, nullptr);
    // Compares the objects themselves, so an enemy chasing a different vehicle would fail here.
    EXPECT_EQ(pursuit->Player.get(), Manager().Vehicle.get());
  }
  auto* radar = engine::FindObjectOfType<game::RadarBlips>();
  ASSERT_NE(radar, nullptr);
  // One riding blip for each of the three enemies.
  EXPECT_EQ(radar->ridingBlips().size(), 3u);
}

}  // namespace
