/*
 * Drops balls and boxes onto a ground and checks which collision callbacks their scripts hear, in
 * what number and order, and with what contact data. Each test builds its scene, attaches a
 * CallbackLog to the objects it listens to, advances time with Simulate and then reads the log's
 * event strings, such as "CollisionEnter:Ground". Contacts are ended in several ways: by moving a
 * body away, by changing its layer and by deactivating it. Logs have to be attached before the
 * simulation runs, or the first events would go unrecorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.hpp"
#include "tests/physics/physics_fixture.hpp"

using namespace engine;
using physics_testing::CallbackLog;
using physics_testing::PhysicsRun;

namespace {
using Collisions = PhysicsRun;

TEST_F(Collisions, EnterReportsTheImpactOnBothSidesOnceThenStaysUntilTheyPart) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<CallbackLog>();
  GameObject* ball = Ball("Ball", {0, 5, 0});
  auto* ballLog = ball->AddComponent<CallbackLog>();
  Simulate(2);
  // These counts also guard the calls to front() below, which need at least one recorded
  // collision.
  ASSERT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
  ASSERT_EQ(groundLog->Count("CollisionEnter:Ball"), 1);
  // Free fall from centre height 5 to 0.5, where the ball touches the ground: v = sqrt(2 * 9.81 *
  // 4.5), about 9.4 m/s.
  const float impact = std::sqrt(2 * 9.81f * 4.5f);
  const Collision& hit = ballLog->collisions.front();
  EXPECT_EQ(hit.gameObject, ground);
  EXPECT_EQ(hit.rigidbody, nullptr) << "the ground is static";
  EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.4f) << "the ground's velocity minus the falling ball's";
  EXPECT_NEAR(glm::length(hit.relativeVelocity), impact, 0.4f);
  ASSERT_GE(hit.contactCount(), 1);
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.15f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "pointing from the ground toward the ball";
  const Collision& seen = groundLog->collisions.front();
  EXPECT_EQ(seen.gameObject, ball);
  EXPECT_EQ(seen.rigidbody, ball->GetComponent<Rigidbody>());
  EXPECT_NEAR(seen.relativeVelocity.y, -impact, 0.4f);
  EXPECT_NEAR(seen.contacts[0].normal.y, -1.0f, 1e-3f);
  // The fall takes about 0.96 s of the 2 s, which leaves roughly one second of resting contact to
  // be reported step by step.
  EXPECT_GT(ballLog->Count("CollisionStay:Ground"), 50);

  // In 0.1 s the ball falls only about 5 cm from its new height, so the old contact ends and no
  // second enter can occur.
  ball->transform.SetPosition({0, 20, 0});
  Simulate(0.1);
  EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionExit:Ball"), 1);
  EXPECT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
}

TEST_F(Collisions, IgnoredLayerPairsPassThroughEachOther) {
  constexpr int kWrecks = 19, kTerrain = 8;
  Physics::IgnoreLayerCollision(kWrecks, 0);
  // The ground must leave layer 0, because the wreck ignores that layer and would otherwise fall
  // through the ground too.
  Ground()->layer = kTerrain;
  GameObject* car = Box("Car", {0, 0.5f, 0}, {2, 1, 4});
  GameObject* wreck = Box("Wreck", {0, 3, 0});
  wreck->layer = kWrecks;
  auto* carLog = car->AddComponent<CallbackLog>();
  Simulate(2);
  // Lying on the terrain, the wreck's centre is at 0.5; stopped by the car, whose top is at 1, it
  // would be at 1.5.
  EXPECT_NEAR(wreck->transform.position().y, 0.5f, 0.05f) << "fell through the car onto the terrain";
  EXPECT_EQ(carLog->Count("CollisionEnter:Wreck"), 0);
  // The pair was registered as (19, 0) and is asked for as (0, 19): the order of the two layers
  // does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kWrecks));
}

TEST_F(Collisions, MovingToAnIgnoredLayerEndsTheContact) {
  Physics::IgnoreLayerCollision(19, 0);
  Ground()->layer = 8;
  GameObject* car = Box("Car", {0, 0.5f, 0}, {2, 1, 4});
  GameObject* enemy = Box("Enemy", {0, 1.5f, 0});
  auto* carLog = car->AddComponent<CallbackLog>();
  Simulate(1);
  ASSERT_EQ(carLog->Count("CollisionEnter:Enemy"), 1);
  ASSERT_NEAR(enemy->transform.position().y, 1.5f, 0.05f) << "resting on the car";
  // Changed while the two touch: the existing contact has to end with an exit, and the enemy then
  // drops 1 m through the car to the terrain.
  enemy->layer = 19;
  Simulate(1);
  EXPECT_EQ(carLog->Count("CollisionExit:Enemy"), 1);
  EXPECT_NEAR(enemy->transform.position().y, 0.5f, 0.05f);
}

TEST_F(Collisions, DeactivatingAnObjectEndsItsCollisions) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<CallbackLog>();
  GameObject* box = Box("Crate", {0, 0.5f, 0});
  Simulate(0.5);
  ASSERT_EQ(groundLog->Count("CollisionEnter:Crate"), 1);
  box->SetActive(false);
  // No step runs between the deactivation and this check, so the exit must be told within
  // SetActive itself. The later check shows that the next steps do not repeat it.
  EXPECT_EQ(groundLog->Count("CollisionExit:Crate"), 1);
  EXPECT_EQ(groundLog->collisions.size(), 1u);
  Simulate(0.5);
  EXPECT_EQ(groundLog->Count("CollisionExit:Crate"), 1);
}

TEST_F(Collisions, KinematicBodiesDoNotReportTouchingStaticScenery) {
  GameObject* ground = Ground();
  auto* groundLog = ground->AddComponent<CallbackLog>();
  // Its underside is at -0.1, so it overlaps the ground from the start and the silence cannot come
  // from a gap.
  GameObject* lift = Box("Lift", {0, 0.4f, 0});
  lift->GetComponent<Rigidbody>()->isKinematic = true;
  Simulate(0.5);
  EXPECT_TRUE(groundLog->events.empty());
}

}  // namespace

TEST_F(Collisions, ManyContactsAreToldInTheOrderTheirCollidersWereMadeWhenTheyBeginStayAndEnd) {
  GameObject* ground = Ground();
  auto* log = ground->AddComponent<CallbackLog>();
  std::vector<GameObject*> balls;
  std::vector<std::string> made;
  for (int i = 0; i < 24; ++i) {  // one row, landing in the same step
    // Centres run from x = -24 to 22, 2 m apart, so the balls do not touch one another; equal
    // heights make them land together.
    balls.push_back(Ball("Ball" + std::to_string(i), {static_cast<float>(i) * 2 - 24, 1, 0}));
    made.push_back(balls.back()->name);
  }
  Simulate(1);
  // Picks the events of one kind in the order they were logged and strips the prefix, leaving the
  // names of the other objects.
  auto told = [&](const std::string& kind) {
    std::vector<std::string> names;
    for (const std::string& e : log->events)
      if (e.starts_with(kind)) names.push_back(e.substr(kind.size()));
    return names;
  };
  EXPECT_EQ(told("CollisionEnter:"), made);
  const std::vector<std::string> stays = told("CollisionStay:");
  ASSERT_GE(stays.size(), made.size());
  // The last 24 stays are those of the final step, one per ball. The size check above keeps the
  // iterator arithmetic inside the vector.
  EXPECT_EQ(std::vector<std::string>(stays.end() - static_cast<std::ptrdiff_t>(made.size()), stays.end()), made);
  for (GameObject* ball : balls) ball->transform.SetPosition(ball->transform.position() + Vector3(0, 30, 0));
  Simulate(0.1);
  EXPECT_EQ(told("CollisionExit:"), made);
}
