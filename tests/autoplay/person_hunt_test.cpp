// The person bot's hunt: from the radar's blips and the view alone, it turns to an enemy, charges
// where a moving one will be, and breaks off for a repair it sees when hurt or rolled.
#include "game/autoplay/person_hunt.hpp"

#include <gtest/gtest.h>

#include "game/autoplay/person_driver.hpp"

namespace {

using game::autoplay::Blip;
using game::autoplay::Intent;
using game::autoplay::PersonHunt;
using game::autoplay::PlayerView;

constexpr float kFrame = 1.0f / 60;

// The car heading north at `speed`, one enemy blip `at` metres (x right, y ahead) on the radar.
PlayerView Radar(engine::Vector2 at, float speed = 40, float health = 1) {
  PlayerView view;
  view.speed = speed;
  view.health = health;
  view.blips.push_back({0, at, false, true});
  return view;
}

float Open(float, float range) { return range; }

TEST(PersonHunt, TurnsToAnEnemyAndChargesItOnceItIsAhead) {
  PersonHunt hunt(Open);
  const Intent turning = hunt.Hunt(Radar({40, 5}, 20), kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Turn);
  EXPECT_GT(turning.steer, 0);
  const Intent charging = hunt.Hunt(Radar({0, 40}, 20), kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Charge);
  EXPECT_TRUE(charging.throttle);
  EXPECT_EQ(charging.steer, 0);
  // At the blow, on for room to come again.
  hunt.Hunt(Radar({0, 4}, 100), kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::RunOn);
}

TEST(PersonHunt, ChargesWhereAMovingBlipIsGoingNotWhereItIs) {
  // The car drives north at 36 km/h (10 m/s) on a turning radar held north up; the enemy, 40 m
  // ahead, crosses from left to right at 8 m/s: its blip comes 10 m/s nearer and drifts right.
  PersonHunt hunt(Open);
  Intent intent;
  engine::Vector2 at{-5, 40};
  for (int frame = 0; frame < 37; ++frame) {
    intent = hunt.Hunt(Radar(at, 36), kFrame);
    at += engine::Vector2{8, -10} * kFrame;
  }
  ASSERT_EQ(hunt.phase(), PersonHunt::Phase::Charge);
  EXPECT_GT(at.x, -1.0f);  // still about dead ahead
  EXPECT_LT(at.x, 1.0f);
  EXPECT_GT(intent.steer, 0);  // and aimed to its right, where it is going
}

TEST(PersonHunt, BreaksOffForARepairInViewWhenHurtOrRolled) {
  bool tipped = false, inView = true;
  auto repair = [&](float& degrees, float& metres) {
    degrees = -30;
    metres = 35;
    return inView;
  };
  struct Case {
    const char* what;
    float health;
    bool rolled, repairShown;
    float steer;  // the sign of the steer
  };
  const Case cases[] = {
      {"hurt, a repair in view to the left", 0.4f, false, true, -1},
      {"hurt, none in view: round to find one", 0.4f, false, false, 1},
      {"rolled with the bar still high", 0.8f, true, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PersonHunt hunt(Open, repair, [&] { return tipped; });
    tipped = c.rolled;
    inView = c.repairShown;
    hunt.Hunt(Radar({0, 40}, 40, c.health), kFrame);
    tipped = false;
    const Intent intent = hunt.Hunt(Radar({0, 40}, 40, c.health), kFrame);
    EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Repair);
    EXPECT_GT(intent.steer * c.steer, 0);
    // A full bar again: back to the hunt.
    hunt.Hunt(Radar({0, 40}, 40, 1), kFrame);
    EXPECT_NE(hunt.phase(), PersonHunt::Phase::Repair);
  }
}

}  // namespace
