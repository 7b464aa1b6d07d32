/*
 * Checks when trigger callbacks fire, how often and on which objects, through the different ways a
 * pair can begin and end. The tests build a zone or gate, attach a CallbackLog before stepping,
 * run the simulation and count what was logged. SetUpFlight supplies the common scene, and tests
 * that need another one build it themselves, often reusing the fixture's pointers. Where a pair
 * ends without the ball flying out, some tests count right away and again after more steps, so a
 * late or repeated exit shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/physics/physics_fixture.hpp"

using namespace engine;
using physics_testing::CallbackLog;
using physics_testing::PhysicsRun;

namespace {

class Triggers : public PhysicsRun {
 protected:
  // A weightless ball flying along +x at 5 m/s through a 2 m trigger box at the origin.
  void SetUpFlight() {
    zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
    zoneLog = zone->AddComponent<CallbackLog>();
    // With radius 0.5 the ball first touches the zone at x = -1.5 after 0.5 s, is at the centre
    // after 0.8 s and is clear of it at x = 1.5 after 1.1 s. The run times in the tests below
    // depend on this.
    ball = Ball("Ball", {-4, 0, 0});
    ballLog = ball->AddComponent<CallbackLog>();
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({5, 0, 0});
  }
  // These stay null until SetUpFlight or the test itself sets them.
  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
  CallbackLog* zoneLog = nullptr;
  CallbackLog* ballLog = nullptr;
};

TEST_F(Triggers, EnterStayExitOncePerPairOnBothObjects) {
  SetUpFlight();
  Simulate(2);
  ASSERT_GT(ball->transform.position().x, 3.0f);
  // The same checks run on both logs, each expecting the other object's name.
  for (auto [log, other] : {std::pair{zoneLog, "Ball"}, std::pair{ballLog, "Zone"}}) {
    const std::string o = other;
    EXPECT_EQ(log->Count("TriggerEnter:" + o), 1);
    EXPECT_EQ(log->Count("TriggerExit:" + o), 1);
    // About 3 m of overlap (box plus the ball's diameter) at 0.1 m per step.
    EXPECT_NEAR(log->Count("TriggerStay:" + o), 28, 3);
    EXPECT_EQ(log->events.front(), "TriggerEnter:" + o);
    EXPECT_EQ(log->events.back(), "TriggerExit:" + o);
    // A search limited to position 0 matches only events that begin with "Collision".
    EXPECT_EQ(std::count_if(log->events.begin(), log->events.end(),
                            [](const std::string& e) { return e.rfind("Collision", 0) == 0; }),
              0)
        << "a trigger has no contact response";
  }
}

struct LeaveCase {
  const char* name;
  // Receives the ball while it is inside the zone and must end the overlap before it returns.
  std::function<void(GameObject&)> leave;
};

class LeavingATrigger : public Triggers, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingATrigger, ProducesExactlyOneExit) {
  SetUpFlight();
  // Stops with the ball at the zone's centre, 0.3 s after it entered.
  Simulate(0.8);
  ASSERT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
  GetParam().leave(*ball);
  EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1) << "the exit comes at once";
  // A pair left behind would have this second to report another exit or a new enter.
  Simulate(1);
  EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingATrigger,
                         testing::Values(LeaveCase{"Deactivated", [](GameObject& o) { o.SetActive(false); }},
                                         LeaveCase{"Destroyed",
                                                   [](GameObject& o) {
                                                     // Destroy takes effect at the end of a frame, so the
                                                     // step after it, with no time passing, completes the
                                                     // removal before the test counts.
                                                     Destroy(&o);
                                                     Engine::Current().Step(0.0);  // the end of a frame
                                                   }},
                                         LeaveCase{
                                             "ColliderSwitchedOff",
                                             [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ReactivatedInsideEntersAgain) {
  SetUpFlight();
  // At 0.5 m/s from the centre the ball moves only about 0.1 m in the whole test, so it cannot
  // leave the zone by flying.
  ball->GetComponent<Rigidbody>()->SetVelocity({0.5f, 0, 0});
  ball->transform.SetPosition({0, 0, 0});
  Simulate(0.1);
  // No step runs between off and on, so the exit has to come from the deactivation itself.
  ball->SetActive(false);
  ball->SetActive(true);
  Simulate(0.1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 2);
  EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
}

TEST_F(Triggers, EachColliderOfABodyIsItsOwnPairAndTheBodyObjectHearsOfChildColliders) {
  zone = TriggerBox("Zone", {0, 0, 0}, {4, 4, 4});
  zoneLog = zone->AddComponent<CallbackLog>();
  GameObject* car = Box("Car", {-6, 0, 0});
  auto* carLog = car->AddComponent<CallbackLog>();
  GameObject* mesh = GameObject::Create("Mesh", car);
  // Mesh has no Rigidbody of its own, so its collider belongs to the car's body.
  mesh->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
  auto* meshLog = mesh->AddComponent<CallbackLog>();
  auto* rb = car->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({10, 0, 0});
  // The car's front starts at x = -5.5 and reaches the zone's side at -2 after 0.35 s, the smaller
  // mesh just after; at 0.6 s both are inside.
  Simulate(0.6);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Car"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Mesh"), 1);
  EXPECT_EQ(carLog->Count("TriggerEnter:Zone"), 2) << "the body's object hears of both of its colliders";
  EXPECT_EQ(meshLog->Count("TriggerEnter:Zone"), 1);
}

TEST_F(Triggers, CallbacksReachDisabledComponents) {
  SetUpFlight();
  zoneLog->SetEnabled(false);
  Simulate(0.8);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
}

TEST_F(Triggers, UnloadingASceneEndsItsPairsWithObjectsKeptAcrossTheLoad) {
  engine().RegisterScene("Level", [](Scene&) {
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->isTrigger = true;
    zone->AddComponent<CallbackLog>();
  });
  engine().RegisterScene("Menu", [](Scene&) {});
  ASSERT_TRUE(engine().LoadSceneNow("Level"));
  // Created inside the zone, so the pair begins without any movement.
  ball = Ball("Ball", {0, 0, 0});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ballLog = ball->AddComponent<CallbackLog>();
  // Without this the ball would be unloaded with Level, and ballLog with it.
  DontDestroyOnLoad(ball);
  Simulate(0.1);
  ASSERT_EQ(ballLog->Count("TriggerEnter:Zone"), 1);
  // The exit must come during the load; it is counted before any further step.
  ASSERT_TRUE(engine().LoadSceneNow("Menu"));
  EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
  Simulate(0.1);
  EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
}

TEST_F(Triggers, ATriggerCarriedByAKinematicBodyMeetsAStaticTrigger) {
  zone = TriggerBox("LandingZone", {0, 0, 0}, {6, 2, 6});
  zoneLog = zone->AddComponent<CallbackLog>();
  GameObject* heli = GameObject::Create("Helicopter");
  heli->transform.SetPosition({0, 10, 0});
  heli->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* skid = TriggerBox("Skid", {0, 0, 0}, {1, 1, 1});
  skid->transform.SetParent(&heli->transform, false);
  skid->transform.SetLocalPosition({0, -1, 0});
  // The helicopter comes down 10 m in steps of 0.1 m, far less than the zone's 2 m height. The
  // skid hangs 1 m lower, so it enters at a helicopter height of about 2.5 and ends at y = -1,
  // still overlapping.
  for (int i = 0; i < 100; ++i) {
    heli->transform.Translate({0, -0.1f, 0}, true);
    Simulate(0.02);
  }
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Skid"), 1);
  EXPECT_EQ(skid->GetComponent<Collider>()->attachedRigidbody(), heli->GetComponent<Rigidbody>());
}

TEST_F(Triggers, ASolidColliderTurnedIntoATriggerLetsBodiesThroughAndReportsThem) {
  GameObject* gate = GameObject::Create("Gate");
  gate->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
  auto* gateLog = gate->AddComponent<CallbackLog>();
  ball = Ball("Ball", {0, 0, -3});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
  // The gate's near face is at z = -0.25, so the ball is stopped near z = -0.75 after about 0.56
  // s.
  Simulate(1);
  ASSERT_LT(ball->transform.position().z, 0.0f) << "stopped by the solid gate";
  ASSERT_EQ(gateLog->Count("CollisionEnter:Ball"), 1);
  // Switched in place, so the solid contact has to end and a trigger pair begin between the same
  // two colliders.
  gate->GetComponent<Collider>()->isTrigger = true;
  // The gate took the ball's speed, so it is pushed again; 1.5 s at 4 m/s covers 6 m.
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 4});
  Simulate(1.5);
  EXPECT_GT(ball->transform.position().z, 2.0f);
  EXPECT_EQ(gateLog->Count("TriggerEnter:Ball"), 1);
  EXPECT_EQ(gateLog->Count("CollisionExit:Ball"), 1);
}

TEST_F(Triggers, StaticTriggerAndStaticColliderDoNotReport) {
  zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  zoneLog = zone->AddComponent<CallbackLog>();
  GameObject* wall = GameObject::Create("Wall");
  // The wall sits wholly inside the zone, so they do overlap; nothing is reported because neither
  // has a Rigidbody.
  wall->AddComponent<BoxCollider>();
  Simulate(0.2);
  EXPECT_TRUE(zoneLog->events.empty());
}

}  // namespace
