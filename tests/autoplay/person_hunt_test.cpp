// The person bot's hunt: from the radar's blips and the view alone, it turns to an enemy, charges
// where a moving one will be, breaks off for a repair it sees when hurt or rolled, judges walls from
// the car's nose, sets a heeling car back on its wheels and leaves an enemy it cannot get at.
#include "game/autoplay/person_hunt.hpp"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(PersonHunt, HuntsOnHurtWhenNoRepairComesIntoViewForLong) {
  PersonHunt hunt(Open, [](float&, float&) { return false; });
  const PlayerView hurt = Radar({0, 40}, 30, 0.4f);
  hunt.Hunt(hurt, kFrame);
  ASSERT_EQ(hunt.phase(), PersonHunt::Phase::Repair);
  for (int frame = 0; frame < 16 * 60; ++frame) hunt.Hunt(hurt, kFrame);
  EXPECT_NE(hunt.phase(), PersonHunt::Phase::Repair);
  // After a while of hunting, it looks again.
  for (int frame = 0; frame < 21 * 60; ++frame) hunt.Hunt(hurt, kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Repair);
}

TEST(PersonHunt, SetsAHeelingCarBackOnItsWheelsAndBacksOffWhatItRodeOnto) {
  float heel = 0;
  PersonHunt hunt(Open, {}, {}, [&] { return heel; });
  hunt.Hunt(Radar({0, 40}), kFrame);
  heel = 35;  // up an enemy's flank
  const Intent going = hunt.Hunt(Radar({0, 3}, 5), kFrame);
  EXPECT_TRUE(going.reset);
  heel = 0;  // RESET pressed: on its wheels, the enemy still under its nose
  const Intent after = hunt.Hunt(Radar({0, 3}, 0), kFrame);
  EXPECT_FALSE(after.reset);
  EXPECT_TRUE(after.brake);
  EXPECT_EQ(after.steer, 0);
}

TEST(PersonHunt, JudgesAWallBeforeTheEnemyFromTheCarsNoseNotTheCamera) {
  // The camera stands 9 m behind the nose; a wall 14 m ahead of the camera is 5 m from the car.
  struct Case {
    const char* what;
    float enemyAhead;  // metres from the car to the enemy's blip
    PersonHunt::Phase phase;
  };
  const Case cases[] = {
      {"the wall before the enemy: round it", 30, PersonHunt::Phase::Round},
      {"the enemy before the wall: on at it", 8, PersonHunt::Phase::Charge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PersonHunt hunt([](float, float range) { return std::min(range, 14.0f); }, {}, {}, {}, [] { return 9.0f; });
    hunt.Hunt(Radar({0, 60}, 60), kFrame);
    ASSERT_EQ(hunt.phase(), PersonHunt::Phase::Charge);
    hunt.Hunt(Radar({0, c.enemyAhead}, 60), kFrame);
    EXPECT_EQ(hunt.phase(), c.phase);
  }
}

TEST(PersonHunt, BacksOffAnEnemyTooCloseForAHurtingBlowBeforeItCharges) {
  PersonHunt hunt(Open);
  const Intent backing = hunt.Hunt(Radar({0, 8}, 5), kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Back);
  EXPECT_TRUE(backing.brake);
  EXPECT_FALSE(backing.throttle);
  // Room again after a moment: the charge.
  for (int frame = 0; frame < 90; ++frame) hunt.Hunt(Radar({0, 25}, 10), kFrame);
  EXPECT_EQ(hunt.phase(), PersonHunt::Phase::Charge);
}

TEST(PersonHunt, LeavesAnEnemyItLandsNoBlowOnForAnother) {
  PlayerView view = Radar({0, 40}, 30);
  view.blips.push_back({1, {60, -60}, false, true});
  PersonHunt hunt(Open);
  hunt.Hunt(view, kFrame);
  ASSERT_EQ(hunt.target(), 0);
  // Half a minute at it and no blow (pinned behind something, say): the other one.
  for (int frame = 0; frame < 30 * 60; ++frame) hunt.Hunt(view, kFrame);
  EXPECT_EQ(hunt.target(), 1);
}

}  // namespace
