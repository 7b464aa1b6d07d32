/*
 * Plays level "1" and checks what its zones do to the player vehicle and to the state of the game.
 * A test moves the vehicle straight onto a named object, lets the engine run for a while, then
 * reads the outcome from the manager's statics, the stored coins, the log or which objects are
 * active. The moves set a position and do not steer, so the wait after each one is what gives
 * physics time to notice the contact. The fixture has the level open and in play before a test
 * body starts.
 */
#include "engine/media/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/tween_position.hpp"
#include "engine/ui/tween_rotation.hpp"
#include "game/level/env.hpp"
#include "game/level/health_script.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using game::GameManagerScript;
using game::UIController;

namespace {

class Zones : public LevelRun {
 protected:
  void SetUp() override {
    LevelRun::SetUp();
    // Set before the level opens, so that the scene loads with the flag already false.
    UIController::tut = false;
    Open("1");
    StartPlay();
  }
  // Puts the player vehicle at a zone (as a teleport would) and lets physics see it.
  void DriveInto(const std::string& zone, double seconds = 0.3) {
    Manager().Vehicle->transform.SetPosition(Named(zone)->transform.position());
    Wait(seconds);
  }
  void DriveOutTo(const engine::Vector3& where, double seconds = 0.3) {
    Manager().Vehicle->transform.SetPosition(where);
    Wait(seconds);
  }
};

TEST_F(Zones, CheckpointsRecordTheLastOneReachedAndSwitchOff) {
  const engine::Vector3 first = Named("Checkpoint1")->transform.position();
  DriveInto("Checkpoint1");
  EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint1");
  EXPECT_EQ(GameManagerScript::checkpointpostion, first);
  EXPECT_FALSE(Active("Checkpoint1"));
  EXPECT_TRUE(Active("CheckPointUi"));
  DriveInto("Checkpoint2");
  EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint2");
  EXPECT_EQ(GameManagerScript::checkpointpostion, Named("Checkpoint2")->transform.position());
  EXPECT_FALSE(GameManagerScript::checkpointactive) << "only the revive control sets it";
}

// A car still rolling after the clock ran out reaches the next checkpoint too late: it stays the
// first one that a revive goes back to.
TEST_F(Zones, ACheckpointReachedAfterTheTimeRanOutDoesNotCount) {
  DriveInto("Checkpoint1");
  Manager().Level_clockTime = 0.5f;
  Frames(2);
  // An assert, because the late checkpoint below would prove nothing if the level were still
  // running.
  ASSERT_TRUE(Manager().hasEnded());
  DriveInto("Checkpoint2");
  EXPECT_EQ(GameManagerScript::checkpointname, "Checkpoint1");
  EXPECT_EQ(GameManagerScript::checkpointpostion, Named("Checkpoint1")->transform.position());
}

TEST_F(Zones, ARevivedLevelStartsAtTheCheckpointUprightWithItSwitchedOff) {
  DriveInto("Checkpoint2");
  // Turned and tilted on purpose: without this the upright check after the revive would pass even
  // if the rotation were never reset.
  Manager().Vehicle->transform.SetEulerAngles({0, 70, 10});
  Manager().StartRoutine("LevelFailed");
  Wait(2.1);
  Click("Revive");
  Frames(1);  // the level is loaded again at the end of this frame
  // Looked up after the reload, since a reference taken earlier would belong to the vehicle of the
  // old scene.
  auto& car = *Manager().Vehicle;
  EXPECT_LT(engine::Distance(car.transform.position(), GameManagerScript::checkpointpostion), 1e-4f);
  EXPECT_LT(engine::Distance(car.transform.eulerAngles(), engine::vec3::zero), 1e-3f);
  EXPECT_FALSE(Active("Checkpoint2"));
  // This one was never reached, so the reload leaves it on and switches off just the recorded one.
  EXPECT_TRUE(Active("Checkpoint1"));
  EXPECT_FALSE(GameManagerScript::checkpointactive);
  EXPECT_EQ(Named("GameManagerPrefab")->GetComponent<engine::Animator>()->GetCurrentStateName(), "stop");
  EXPECT_TRUE(Active("levelStartPanel"));
}

TEST_F(Zones, OnlyThePlayerReachesACheckpoint) {
  auto* other = Named("Vehicles1");
  other->SetActive(true);  // a garage vehicle nobody drives: not tagged "Player"
  other->transform.SetPosition(Named("Checkpoint1")->transform.position());
  Wait(0.5);
  EXPECT_TRUE(Active("Checkpoint1"));
  EXPECT_FALSE(GameManagerScript::checkpointname.has_value());
}

TEST_F(Zones, TheGiveZonePaysOnEveryEntry) {
  DriveInto("GiveZone");
  EXPECT_EQ(Stored("GetCoins"), 50);
  EXPECT_TRUE(Active("showCoins"));
  EXPECT_TRUE(Logged("Player"));
  // The zone pays on entry, so the vehicle has to leave before it can be paid again: 50 after the
  // first visit, 100 after the second.
  DriveOutTo({0, 0.3f, -85});
  DriveInto("GiveZone");
  EXPECT_EQ(Stored("GetCoins"), 100);
}

TEST_F(Zones, GatesOpenWhileThePlayerIsInsideAndCloseBehindIt) {
  auto* gate = Named("enterancegate0")->GetComponent<engine::TweenRotation>();
  EXPECT_FALSE(gate->enabled());
  // Long enough for the tween to run to its end, where the factor is 1; the way back ends at 0.
  // The last entry waits 0.1 s and so checks the direction alone.
  DriveInto("GateZone", 1.5);
  EXPECT_TRUE(gate->playingForward());
  EXPECT_NEAR(gate->tweenFactor(), 1.0f, 1e-3) << "open";
  EXPECT_TRUE(Logged("playerChassis"));
  DriveOutTo({30, 0.3f, -5}, 1.5);
  EXPECT_FALSE(gate->playingForward());
  EXPECT_NEAR(gate->tweenFactor(), 0.0f, 1e-3) << "closed";
  DriveInto("GateZone", 0.1);
  EXPECT_TRUE(gate->playingForward()) << "and open again on the next entry";
}

TEST_F(Zones, TheTweenZoneStartsItsPlatformOnce) {
  auto* slide = Named("tp")->GetComponent<engine::TweenPosition>();
  EXPECT_FALSE(slide->enabled());
  DriveInto("TweenZone");
  Wait(4.5);
  EXPECT_NEAR(Named("tp")->transform.position().x, slide->to.x, 1e-3);
}

TEST_F(Zones, AnExplosiveBarrelBlowsUpTheVehicleThatHitsIt) {
  DriveInto("ExplosiveBarrel");
  EXPECT_FALSE(Active("ExplosiveBarrel"));
  EXPECT_FALSE(Manager().Vehicle->GetComponent<game::HealthScript>()->enabled()) << "300 damage, twice";
  Wait(2);
  EXPECT_TRUE(Active("LevelFailedP"));
}

TEST_F(Zones, PropsAVehicleKnocksOverAreGoneSevenSecondsLater) {
  // Handles and not plain pointers, because the crate is destroyed during the test and a handle
  // then reads as false.
  engine::Handle<engine::GameObject> crate(Named("Props2"));  // the middle one of the front row
  engine::Handle<engine::GameObject> untouched(Named("Props4"));
  // 10 m short of the row along the road, which runs west there, heading into it.
  const engine::Vector3 row = crate->transform.position();
  Manager().Vehicle->transform.SetEulerAngles({0, -90, 0});
  DriveOutTo(row + engine::Vector3{10, 0.5f, 0}, 0.1);
  auto* body = Manager().Vehicle->GetComponent<engine::Rigidbody>();
  // At 12 m/s the 10 m take about 0.8 s, so the hit falls within the next 1.5 s. After 6.5 s in
  // all the crate has been down for less than seven seconds and still exists; after 8 s it has
  // been down for more than seven and is gone.
  body->SetVelocity({-12, 0, 0});
  Wait(1.5);
  body->SetVelocity(engine::vec3::zero);  // short of the completion zone: the level goes on
  Wait(5);
  EXPECT_TRUE(crate);
  Wait(1.5);
  EXPECT_FALSE(crate);
  EXPECT_TRUE(untouched) << "a crate the vehicle never touched stays";
}

TEST_F(Zones, OneEnvironmentLivesForTheWholeRun) {
  engine::Handle<game::Env> first(game::Env::instance);
  ASSERT_TRUE(first);
  Open("2");
  // Gives the second scene's copy a frame in which to remove itself before the count.
  Frames(1);
  EXPECT_EQ(game::Env::instance.get(), first.get());
  int envs = 0;
  engine::Engine::Current().ForEachObject([&](engine::GameObject& o) { envs += o.GetComponent<game::Env>() ? 1 : 0; });
  EXPECT_EQ(envs, 1) << "the second scene's copy deleted itself";
}

}  // namespace
