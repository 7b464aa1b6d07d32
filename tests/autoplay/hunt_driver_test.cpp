// The hunter's choices from what the player sees: a car, the enemies and the open ground.
#include "game/autoplay/hunt_driver.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using game::autoplay::CarView;
using game::autoplay::Clearance;
using game::autoplay::Controls;
using game::autoplay::EnemyView;
using game::autoplay::HuntDriver;
using Phase = HuntDriver::Phase;

constexpr float kFrame = 1.0f / 60;

CarView Car(float speed = 0) { return {{0, 0, 0}, {0, 0, 1}, speed, speed}; }

EnemyView Enemy(int id, Vector3 at, float health = 100, Vector3 velocity = {0, 0, 0}) {
  EnemyView enemy;
  enemy.id = id;
  enemy.position = at;
  enemy.velocity = velocity;
  enemy.forward = {1, 0, 0};  // side on to a car coming along z
  enemy.health = health;
  return enemy;
}

// Open ground, but for what lies straight ahead along +z from `from` within `block` metres of it.
Clearance BlockedAhead(float block) {
  return [block](const Vector3&, const Vector3& direction, float range) {
    return direction.z > 0.95f ? std::min(block, range) : range;
  };
}

TEST(HuntDriver, ChargesFlatOutPastTheSideOfAnEnemyFarAhead) {
  HuntDriver hunter;
  const Controls c = hunter.Hunt(Car(), {Enemy(1, {0, 0, 60})}, kFrame);
  EXPECT_EQ(hunter.phase(), Phase::Charge);
  EXPECT_TRUE(c.throttle);
  EXPECT_FALSE(c.brake);
  // Not at the middle, where a blow stops the car dead; not so far out that it misses.
  ASSERT_TRUE(c.stick);
  EXPECT_GT(std::abs(c.steer), 0.05f);
  EXPECT_LT(std::abs(c.steer), 0.5f);
}

TEST(HuntDriver, LeadsAnEnemyCrossingTheWayIn) {
  HuntDriver hunter;
  const Controls c = hunter.Hunt(Car(60), {Enemy(1, {0, 0, 60}, 100, {10, 0, 0})}, kFrame);
  ASSERT_TRUE(c.stick);
  EXPECT_GT(c.steer, 0.5f) << "towards where it will be, on the right";
}

TEST(HuntDriver, TooCloseForAHardBlowItGetsRoomFirstThenComesBack) {
  HuntDriver hunter;
  const std::vector<EnemyView> near{Enemy(1, {0, 0, 12})};
  hunter.Hunt(Car(), near, kFrame);
  EXPECT_EQ(hunter.phase(), Phase::RunOn);
  // Far off now and slowed down: round and at it again.
  const std::vector<EnemyView> far{Enemy(1, {0, 0, 70})};
  hunter.Hunt(Car(10), far, kFrame);
  EXPECT_EQ(hunter.phase(), Phase::Charge);
}

TEST(HuntDriver, ABlowLandedRunsOnInsteadOfTurningOnTheSpot) {
  HuntDriver hunter;
  hunter.Hunt(Car(100), {Enemy(1, {0, 0, 8})}, kFrame);
  ASSERT_EQ(hunter.phase(), Phase::Charge);
  const Controls c = hunter.Hunt(Car(90), {Enemy(1, {0, 0, 3}, 60)}, kFrame);
  EXPECT_EQ(hunter.phase(), Phase::RunOn);
  EXPECT_TRUE(c.throttle) << "on, for room to strike again at speed";
}

TEST(HuntDriver, FacingAWallWithTheEnemyBehindItBacksRound) {
  HuntDriver hunter(BlockedAhead(3));
  const Controls c = hunter.Hunt(Car(), {Enemy(1, {0, 0, -60})}, kFrame);
  EXPECT_EQ(hunter.phase(), Phase::Reverse);
  EXPECT_TRUE(c.brake) << "held at a standstill, the brake backs the car";
  EXPECT_FALSE(c.throttle);
}

TEST(HuntDriver, GoesRoundWhatStandsBetweenInsteadOfChargingIt) {
  HuntDriver hunter(BlockedAhead(10));
  const Controls c = hunter.Hunt(Car(20), {Enemy(1, {0, 0, 60})}, kFrame);
  EXPECT_NE(hunter.phase(), Phase::Charge);
  ASSERT_TRUE(c.stick);
  EXPECT_GT(std::abs(c.steer), 0.9f) << "off to one side of the obstacle";
}

TEST(HuntDriver, PicksTheWoundedEnemyAndStopsWhenNoneIsLeft) {
  HuntDriver hunter;
  hunter.Hunt(Car(), {Enemy(1, {-30, 0, 50}), Enemy(2, {30, 0, 50}, 40)}, kFrame);
  EXPECT_EQ(hunter.target(), 2);
  const Controls c = hunter.Hunt(Car(30), {}, kFrame);
  EXPECT_EQ(hunter.target(), -1);
  EXPECT_FALSE(c.throttle);
  EXPECT_TRUE(c.brake);
}

}  // namespace
