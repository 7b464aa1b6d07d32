// The radar of a shipped level: it rides with the player, points to the far goal from its rim,
// its blips are the HUD's (the driving camera never sees their layers), and the HUD's radar
// turns with the player and agrees with the way the goal marker points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media/camera.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "game/autoplay/player_view.hpp"
#include "game/level/health_script.hpp"
#include "game/level/level_route.hpp"
#include "game/opponents/enemy_pursuit.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_layers.hpp"
#include "game/opponents/radar_screen.hpp"
#include "tests/level/level_run.hpp"

namespace {

using LevelRadar = level_test::LevelRun;

engine::Vector2 PlaceOf(const engine::GameObject* o) {
  return o->GetComponent<engine::RectTransform>()->anchoredPosition;
}

TEST_F(LevelRadar, TheConvoyRadarPointsAtTheFarGoalFromItsRimAndOnlyTheHudShowsIt) {
  Open("5");
  StartPlay();
  Frames(3);
  auto* radar = engine::FindObjectOfType<game::Radar>();
  ASSERT_NE(radar, nullptr);
  ASSERT_EQ(radar->ridingBlips().size(), 1u);
  const engine::Vector3 centre = radar->transform().position();
  EXPECT_LT(engine::Distance(centre, Manager().Vehicle->transform.position()), 0.5f) << "it rides with the player";
  engine::GameObject& rim = *radar->borderObjects[0];
  EXPECT_EQ(rim.layer, game::kRadarLayer);
  EXPECT_EQ(radar->ridingBlips()[0]->layer, game::kInvisibleLayer);
  EXPECT_NEAR(engine::Distance(rim.transform.position(), centre), 120, 0.5f);
  EXPECT_GT(rim.transform.position().z, centre.z + 100) << "the goal lies north";

  // On the HUD: on the rim, ahead (the car starts facing north).
  auto* screen = engine::FindObjectOfType<game::RadarScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Named("goalBlips0")->activeInHierarchy());
  EXPECT_NEAR(glm::length(PlaceOf(Named("goalBlips0"))), screen->rimRadius, 0.5f);
  EXPECT_GT(PlaceOf(Named("goalBlips0")).y, screen->rimRadius * 0.8f);
  // The goal due north sits where the north mark is: the N must leave it in sight.
  const auto* n = Named("RadarNorth")->GetComponent<engine::RectTransform>();
  const engine::Vector2 gap = PlaceOf(Named("goalBlips0")) - n->anchoredPosition;
  const float clear = (screen->blipSize + std::min(n->sizeDelta.x, n->sizeDelta.y)) / 2;
  EXPECT_GE(glm::length(gap), clear) << "the N lies over the goal's blip";
  EXPECT_EQ(Named("RadarCamera"), nullptr) << "the HUD draws the radar; no camera of its own";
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
    EXPECT_EQ(pursuit->Player.get(), Manager().Vehicle.get());
  }
  auto* radar = engine::FindObjectOfType<game::RadarBlips>();
  ASSERT_NE(radar, nullptr);
  EXPECT_EQ(radar->ridingBlips().size(), 3u);
  // A wrecked enemy leaves the HUD's radar at once, as it leaves the way marker.
  Frames(2);
  ASSERT_TRUE(Named("enemyBlips0")->activeSelf());
  Named("Enemy1")->GetComponent<game::HealthScript>()->Damage(100000);
  Frames(2);
  EXPECT_FALSE(Named("enemyBlips0")->activeSelf());
  EXPECT_TRUE(Named("enemyBlips1")->activeSelf());
}

// The player turned to face straight away from what the goal marker aims at: the marker says
// behind ("↓"), the radar's blip of it lies at the bottom of the face, and north on the rim has
// turned with the player. In a destroy level the marker names the nearest enemy and its distance.
TEST_F(LevelRadar, FacingAwayFromTheGoalTheRadarAndTheMarkerBothSayBehind) {
  struct Case {
    const char* level;
    const char* word;  // the marker's first word
    const char* blips;
  };
  for (const Case& c :
       {Case{"2", "ENEMY", "enemyBlips"}, Case{"3", "GOAL", "goalBlips"}, Case{"4", "GOAL", "goalBlips"},
        Case{"6", "ENEMY", "enemyBlips"}, Case{"9", "ENEMY", "enemyBlips"}}) {
    SCOPED_TRACE(std::string("level ") + c.level);
    Open(c.level);
    StartPlay();
    Frames(2);
    engine::GameObject& player = *Manager().Vehicle;
    const engine::Vector3 at = player.transform.position();
    // The nearest target still standing, as a player reads it off the marker.
    engine::Vector3 goal{0, 0, 0};
    float best = std::numeric_limits<float>::infinity();
    for (const auto& target : engine::FindObjectOfType<game::LevelRoute>()->targets) {
      if (!target || !target->activeInHierarchy()) continue;
      engine::Vector3 to = target->transform.position() - at;
      to.y = 0;
      if (glm::length(to) < best) {
        best = glm::length(to);
        goal = to;
      }
    }
    const float away = glm::degrees(std::atan2(-goal.x, -goal.z));
    player.transform.SetPositionAndRotation(at, engine::EulerToQuaternion({0, away, 0}));
    if (auto* body = player.GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
    Frames(2);
    const std::string marker = TextOf("GoalMarker");
    EXPECT_EQ(marker.rfind(std::string(c.word) + " ↓ ", 0), 0u) << marker;
    const int distance = std::stoi(marker.substr(marker.rfind("↓ ") + std::string("↓ ").size()));
    EXPECT_NEAR(distance, best, 3) << "the distance to the nearest";
    // The blip of that target: the one at the bottom of the face, straight below the arrow.
    int below = 0;
    for (int k = 0; Named(c.blips + std::to_string(k)); ++k) {
      engine::GameObject* blip = Named(c.blips + std::to_string(k));
      const engine::Vector2 p = PlaceOf(blip);
      if (blip->activeInHierarchy() && p.y < 0 && std::abs(p.x) < 0.2f * -p.y) ++below;
    }
    EXPECT_GE(below, 1) << "a blip straight behind the player";
    const engine::Vector2 north = PlaceOf(Named("RadarNorth"));
    const float northAngle = glm::degrees(std::atan2(north.x, north.y));  // clockwise from up
    EXPECT_NEAR(std::remainder(northAngle + away, 360.0f), 0, 1) << "north on the rim turned with the player";
  }
}

// On a route the goal arrow names the next point on the way: the radar shows that point (its
// yellow blip) in the arrow's direction at the distance the line gives, whichever way the player
// faces, and beside it the final goal's own blip; once the line says GOAL the yellow blip goes.
TEST_F(LevelRadar, OnARouteTheRadarShowsThePointTheArrowNames) {
  for (const char* level : {"1", "5"}) {
    SCOPED_TRACE(std::string("level ") + level);
    Open(level);
    StartPlay();
    Frames(2);
    auto* screen = engine::FindObjectOfType<game::RadarScreen>();
    auto* radar = engine::FindObjectOfType<game::Radar>();
    ASSERT_TRUE(screen && radar);
    engine::GameObject& player = *Manager().Vehicle;
    const engine::Vector3 at = player.transform.position();
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
      SCOPED_TRACE("facing " + std::to_string(yaw));
      player.transform.SetPositionAndRotation(at, engine::EulerToQuaternion({0, yaw, 0}));
      if (auto* body = player.GetComponent<engine::Rigidbody>()) body->SetVelocity({0, 0, 0});
      Frames(2);
      std::string word;
      float bearing = 0, distance = 0;
      ASSERT_TRUE(game::autoplay::ReadGoalLine(TextOf("GoalMarker"), word, bearing, distance));
      ASSERT_EQ(word, "NEXT");
      engine::GameObject* next = Named("NextPointBlip");
      ASSERT_TRUE(next && next->activeInHierarchy());
      const engine::Vector2 p = PlaceOf(next);
      const float blipBearing = glm::degrees(std::atan2(p.x, p.y));
      EXPECT_LE(std::abs(std::remainder(blipBearing - bearing, 360.0f)), 23) << "the blip and the arrow disagree";
      const float onFace = std::min(distance / radar->switchDistance, 1.0f) * screen->rimRadius;
      EXPECT_NEAR(glm::length(p), onFace, 1.5f) << "the blip is not as far as the line says";
      EXPECT_TRUE(Named("goalBlips0")->activeInHierarchy()) << "the final goal keeps its blip";
    }
    // Drawn in order of the face's children: a point close ahead lies under the player's arrow.
    const engine::Transform& face = screen->transform();
    int nextAt = -1, arrowAt = -1;
    for (int i = 0; i < face.childCount(); ++i) {
      const std::string& child = face.GetChild(i).gameObject().name;
      if (child == "NextPointBlip") nextAt = i;
      if (child == "RadarPlayer") arrowAt = i;
    }
    EXPECT_GT(arrowAt, nextAt) << "the yellow blip covers the player's arrow";
    engine::GameObject* goal = engine::FindObjectOfType<game::LevelRoute>()->targets[0].get();
    ASSERT_NE(goal, nullptr);
    player.transform.SetPosition(goal->transform.position() + engine::Vector3{0, 1, -3});
    Frames(3);
    EXPECT_EQ(TextOf("GoalMarker").rfind("GOAL ", 0), 0u) << TextOf("GoalMarker");
    EXPECT_FALSE(Named("NextPointBlip")->activeInHierarchy());
  }
}

}  // namespace
