/*
 * Checks how rigid bodies move under gravity, forces and changes to their transforms. Each test
 * builds a small scene with the fixture's helpers, advances it by a stated time and compares
 * positions and velocities with values worked out from the laws of motion. Boxes are 1 unit on a
 * side unless a size is given, so one at rest on the ground has its centre at 0.5. Several tests
 * change the transform or the hierarchy between steps, since the simulation has to take up such
 * changes from outside.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "tests/physics/physics_fixture.hpp"

using namespace engine;
using physics_testing::PhysicsRun;

namespace {
using Bodies = PhysicsRun;

TEST_F(Bodies, FallsAndComesToRestOnTheGround) {
  Ground();
  GameObject* box = Box("Crate", {0, 5, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  Simulate(0.5);
  // Half a second of fall covers 1.23 m, so the box should be near 3.77, moving down at about 4.9
  // m/s.
  EXPECT_NEAR(box->transform.position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f) << "free fall for half a second";
  EXPECT_LT(rb->velocity().y, -4.0f);
  Simulate(3.5);
  EXPECT_NEAR(box->transform.position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
  // The absolute value also accepts a box lying upside down. One on its side or on an edge fails.
  EXPECT_NEAR(std::abs(glm::dot(box->transform.up(), vec3::up)), 1.0f, 1e-3f) << "lands flat";
}

TEST_F(Bodies, TeleportThroughTransformMovesAtOnceAndWakesTheBody) {
  Ground();
  GameObject* box = Box("Crate", {0, 0.5f, 0});
  auto* rb = box->GetComponent<Rigidbody>();
  Simulate(4);
  ASSERT_TRUE(rb->IsSleeping()) << "a resting body falls asleep";
  box->transform.SetPosition({10, 3, 0});
  // One step. The fall in it is only about 0.004, so the height still shows where the box was put.
  Simulate(0.02);
  EXPECT_NEAR(box->transform.position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(box->transform.position().y, 3.0f, 0.02f);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_LT(rb->velocity().y, 0.0f) << "falls from where it was put";
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Ground();
  GameObject* pusher = Box("Pusher", {-3, 0.5f, 0});
  pusher->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* crate = Box("Crate", {0, 0.5f, 0});
  Simulate(0.5);
  for (int i = 0; i < 100; ++i) {
    // 100 moves of 0.04 are 4 m, from -3 to 1. The pusher's front face then stands at 1.5, and the
    // crate ahead of it has its centre near 2 or beyond.
    pusher->transform.Translate({0.04f, 0, 0}, true);  // 2 m/s
    Simulate(0.02);
  }
  EXPECT_NEAR(pusher->transform.position().x, 1.0f, 1e-4f) << "a kinematic body goes only where it is put";
  EXPECT_NEAR(pusher->transform.position().y, 0.5f, 1e-4f) << "and does not fall";
  EXPECT_GT(crate->transform.position().x, 1.8f) << "the crate was pushed ahead of it";
}

TEST_F(Bodies, CollidersOnChildObjectsBelongToTheNearestBodyAbove) {
  Ground();
  GameObject* early = GameObject::Create("Early");  // a body made before its parent's
  auto* earlyBody = early->AddComponent<Rigidbody>();
  early->AddComponent<BoxCollider>();
  GameObject* car = GameObject::Create("Car");
  car->transform.SetPosition({0, 3, 0});
  auto* body = car->AddComponent<Rigidbody>();
  GameObject* shell = GameObject::Create("Shell", car);
  shell->transform.SetLocalPosition({0, -1, 0});
  auto* shellBox = shell->AddComponent<BoxCollider>();
  GameObject* trailer = GameObject::Create("Trailer", shell);
  trailer->transform.SetLocalPosition({5, 0, 0});
  auto* trailerBody = trailer->AddComponent<Rigidbody>();
  auto* trailerBox = trailer->AddComponent<BoxCollider>();
  // Moves an object that already has a body under one with a body of its own. Together with the
  // local position set next, it starts at (-5, 2, 0), level with the shell.
  early->transform.SetParent(&shell->transform, false);
  early->transform.SetLocalPosition({-5, 0, 0});
  Simulate(0.02);
  EXPECT_EQ(early->GetComponent<Collider>()->attachedRigidbody(), earlyBody);
  EXPECT_EQ(shellBox->attachedRigidbody(), body);
  EXPECT_EQ(trailerBox->attachedRigidbody(), trailerBody);
  Simulate(0.48);
  // The body above falls too. If its motion were passed down on top of the child's own fall, this
  // object would drop twice as far.
  EXPECT_NEAR(early->transform.position().y, 2.0f - 0.5f * 9.81f * 0.25f, 0.1f) << "a free fall, not twice one";
  Simulate(3);
  // The box sits on the shell, 1 below the car's origin. With the shell at 0.5 the car itself
  // stays up at 1.5.
  EXPECT_NEAR(shell->transform.position().y, 0.5f, 0.03f) << "the child's box carries the body";
  EXPECT_NEAR(car->transform.position().y, 1.5f, 0.03f);
  EXPECT_NEAR(trailer->transform.position().y, 0.5f, 0.03f);
  EXPECT_NEAR(early->transform.position().y, 0.5f, 0.03f);
  EXPECT_NEAR(early->transform.position().x, -5.0f, 0.05f) << "fell straight down beside its parent";
}

TEST_F(Bodies, RemovingTheRigidbodyLeavesAStaticColliderThatOthersLandOn) {
  Ground();
  GameObject* shelf = Box("Shelf", {0, 5, 0}, {3, 0.5f, 3});
  Simulate(0.3);
  Destroy(shelf->GetComponent<Rigidbody>());
  Simulate(0.02);  // removed at the end of this frame
  // Read only after the body is gone, because the shelf has been falling until then.
  const float stoppedAt = shelf->transform.position().y;
  GameObject* crate = Box("Crate", {0, 8, 0});
  Simulate(2);
  EXPECT_NEAR(shelf->transform.position().y, stoppedAt, 0.05f) << "no longer falls";
  // Half the shelf's thickness plus half the crate's height: 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(crate->transform.position().y, shelf->transform.position().y + 0.75f, 0.05f) << "resting on the shelf";
  EXPECT_EQ(shelf->GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, ReparentedKinematicBodyDroppedFreeFallsFromWhereItIs) {
  Ground();
  GameObject* carrier = GameObject::Create("Carrier");
  carrier->transform.SetPosition({0, 10, 0});
  GameObject* load = Box("Load", {0, 8, 0});
  // The load keeps its place in the world while it changes parent, which the height of 8 checked
  // below depends on.
  load->transform.SetParent(&carrier->transform);
  auto* rb = load->GetComponent<Rigidbody>();
  rb->isKinematic = true;
  for (int i = 0; i < 50; ++i) {
    // 50 moves of 0.1 carry the parent, and the load with it, 5 units along x. The load's own
    // transform is not touched.
    carrier->transform.Translate({0.1f, 0, 0}, true);
    Simulate(0.02);
  }
  EXPECT_NEAR(load->transform.position().x, 5.0f, 1e-3f) << "carried along with its parent";
  EXPECT_NEAR(load->transform.position().y, 8.0f, 1e-3f);
  // Detached first and made dynamic afterwards, so the fall starts from the place the carrier
  // brought it to.
  load->transform.SetParent(nullptr);
  rb->isKinematic = false;
  Simulate(0.3);
  EXPECT_NEAR(load->transform.position().x, 5.0f, 0.05f);
  // 0.3 s of free fall is about 0.44 m, which puts the load near 7.56.
  EXPECT_LT(load->transform.position().y, 7.7f);
  Simulate(3);
  EXPECT_NEAR(load->transform.position().y, 0.5f, 0.03f);
}

struct ForceCase {
  ForceMode mode;
  float expectedVelocity;  // after one step, for 10 units on a 2 kg body
};

class ForceModes : public PhysicsRun, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirUnitsSay) {
  GameObject* o = Box("Probe", {0, 10, 0}, {1, 1, 1}, 2);
  auto* rb = o->GetComponent<Rigidbody>();
  // Gravity and angular drag are off, which leaves the added force as the only thing acting on the
  // body.
  rb->useGravity = false;
  rb->angularDrag = 0;
  Simulate(0.02);
  rb->AddForce({10, 0, 0}, GetParam().mode);
  Simulate(0.02);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedVelocity, 1e-3f);
}

// For 10 units on 2 kg over a step of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves
// out the mass and gives 0.2, Impulse leaves out the time and gives 5, and VelocityChange leaves
// out both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * 0.02f},
                                         ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                         ForceCase{ForceMode::Impulse, 10.0f / 2},
                                         ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(Bodies, NoStepWhileTimeIsStopped) {
  Ground();
  GameObject* box = Box("Crate", {0, 5, 0});
  Time::timeScale = 0;
  Frames(30);
  // Compared for exact equality: not a single step may have run.
  EXPECT_EQ(box->transform.position().y, 5.0f);
  Time::timeScale = 1;
  Frames(30);
  EXPECT_LT(box->transform.position().y, 4.0f);
}

}  // namespace
