/*
 * Lets an AiDriver drive a car over flat ground and judges it by where the car ends up, how fast
 * it goes and which inputs it receives. A test lays the ground, places the car, gives the driver a
 * destination, waypoints or a target, and then advances the simulation. Loops step by 0.02 s, so
 * `15 * 50` steps are 15 seconds.
 */
#include <gtest/gtest.h>

#include "engine/vehicles/ai_driver.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

using namespace engine;
using vehicle_testing::VehicleRun;

namespace {

struct GoalCase {
  // Becomes the end of the test's name, so it must be unique and hold no spaces.
  const char* name;
  Vector3 destination;
  int direction;
};

class AiDestinations : public VehicleRun, public testing::WithParamInterface<GoalCase> {};

TEST_P(AiDestinations, ReachTheDestinationTwentyUnitsAwayAndStop) {
  Ground();
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  car->direction = GetParam().direction;
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->SetDestination(GetParam().destination);
  float mostBackward = 0;
  // Being there is not enough to end the run, as the car may still be rolling; it must also have
  // slowed to under 1, or the 15 seconds run out.
  for (int i = 0; i < 15 * 50 && !(ai->reachedDestination() && car->speed() < 1.0f); ++i) {
    Simulate(0.02);
    mostBackward = std::min(mostBackward, car->forwardSpeed());
  }
  EXPECT_TRUE(ai->reachedDestination());
  // The car's height is masked out because the destinations lie at y = 0.
  EXPECT_LT(Distance(car->transform().position() * Vector3(1, 0, 1), GetParam().destination), ai->stopDistance + 1.0f);
  EXPECT_LT(car->speed(), 1.0f) << "it stops there";
  if (GetParam().direction < 0) {
    EXPECT_LT(mostBackward, -2.0f) << "backing all the way";
  }
}

INSTANTIATE_TEST_SUITE_P(Goals, AiDestinations,
                         testing::Values(GoalCase{"Ahead", {0, 0, 20}, 1}, GoalCase{"Right", {20, 0, 0}, 1},
                                         GoalCase{"Behind", {0, 0, -20}, 1},
                                         GoalCase{"BehindInReverse", {0, 0, -20}, -1},
                                         GoalCase{"BackRightInReverse", {-12, 0, -16}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

using Ai = VehicleRun;

TEST_F(Ai, FollowsItsWaypointsInOrder) {
  Ground();
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->waypoints = {{0, 0, 30}, {30, 0, 30}, {30, 0, 0}, {0, 0, 0}};
  std::vector<int> visited{ai->currentWaypoint};
  for (int i = 0; i < 40 * 50; ++i) {
    Simulate(0.02);
    if (ai->currentWaypoint != visited.back()) visited.push_back(ai->currentWaypoint);
  }
  // Six entries mean five changes among four waypoints, so the index must have wrapped from 3 to 0
  // at least once.
  ASSERT_GE(visited.size(), 6u) << "round the square and on";
  for (std::size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 4);
}

TEST_F(Ai, SteersAroundAWallInItsWay) {
  Ground();
  GameObject* wall = GameObject::Create("Wall");
  // The wall spans x from -4 to 1 and so blocks the straight line at x = 0; the short way round is
  // to the right.
  wall->transform.SetPosition({-1.5f, 1, 20});
  wall->AddComponent<BoxCollider>()->size = {5, 2, 1};
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->SetDestination({0, 0, 45});
  int crashes = 0;
  // Set low so that a light brush against the wall is reported as well and cannot pass for a clear
  // run.
  car->minimumCollisionForce = 1;
  car->onCollision = [&](VehicleController&, const Collision& c) { crashes += c.gameObject == wall; };
  Simulate(15);
  EXPECT_EQ(crashes, 0);
  EXPECT_TRUE(ai->reachedDestination());
}

// Cruising straight with nothing near, the probes' answer is held for a step or two: a wall that
// turns up ahead is still braked for within three steps.
TEST_F(Ai, BrakesWithinThreeStepsForAWallThatTurnsUpAheadOnAClearStraight) {
  Ground();
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->waypoints = {{0, 0, 400}};
  ai->loop = false;
  Simulate(4);
  ASSERT_GT(car->speed(), 40.0f);
  ASSERT_EQ(car->brakeInput, 0.0f);
  for (int shift = 0; shift < 3; ++shift) {  // whichever of the held steps the wall turns up on
    GameObject* wall = GameObject::Create("Wall");
    wall->transform.SetPosition(car->transform().position() + Vector3(0, 1, 7));
    wall->AddComponent<BoxCollider>()->size = {6, 2, 1};
    int steps = 0;
    while (car->brakeInput == 0 && steps < 5) Simulate(0.02), ++steps;
    EXPECT_LE(steps, 3) << "the wall came on step " << shift;
    Destroy(wall);
    // Two seconds to get back to cruising, then one step more each round (101, 102, 103 steps),
    // which shifts the moment the next wall appears against the held probes.
    Simulate(2.0 + 0.02 * (shift + 1));
    // With the brake still on, the next round's loop would end at 0 steps and prove nothing.
    ASSERT_EQ(car->brakeInput, 0.0f);
  }
}

TEST_F(Ai, DoesNothingWhileTheCarDoesNotAcceptControl) {
  Ground();
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  car->canControl = false;
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->SetDestination({0, 0, 20});
  Simulate(3);
  EXPECT_LT(car->transform().position().z, 0.5f);
  EXPECT_EQ(car->throttleInput, 0.0f);
}

TEST_F(Ai, ChasesAMovingTarget) {
  Ground();
  GameObject* prey = GameObject::Create("Prey");
  prey->transform.SetPosition({10, 0, 30});
  VehicleController* car = Car("Enemy", {0, 0.2f, 0});
  auto* ai = car->gameObject().AddComponent<AiDriver>();
  ai->target = prey;
  Simulate(6);
  // Must hold before the prey jumps some 45 units away. The target is not set again, so the driver
  // has to read its position as it goes.
  ASSERT_LT(Distance(car->transform().position(), prey->transform.position()), 8.0f);
  prey->transform.SetPosition({-30, 0, 10});
  Simulate(10);
  EXPECT_LT(Distance(car->transform().position(), prey->transform.position()), 8.0f) << "after it again";
}

}  // namespace
