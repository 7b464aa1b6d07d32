/*
 * Checks what damage, repair and destruction do to the vehicles of levels "1" and "2", and how the
 * player's vehicle resets, drifts and tilts. Tests start a level with Play, hurt a HealthScript by
 * calling Damage or by real contact, and compare its health with what follows from it: the bar,
 * the smoke, the manager's kill count and the end panels. A hit on the player outside the cooldown
 * costs double and starts five seconds in which hits cost once. The order of hits and waits
 * therefore decides the expected numbers.
 */
#include <string>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/media/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/hold_button.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/camera_rig.hpp"
#include "engine/vehicles/mesh_deformation.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/car_rotate.hpp"
#include "game/level/health_script.hpp"
#include "game/prefabs/world.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Time;
using game::HealthScript;
using game::UIController;

namespace {

class VehicleHealth : public LevelRun {
 protected:
  void SetUp() override {
    LevelRun::SetUp();
    // A static flag, set before any level opens. A test that calls Restart sets it again before it
    // plays.
    UIController::tut = false;
  }
  // Opens a level and starts play; the tutorial is skipped.
  void Play(const std::string& scene) {
    Open(scene);
    StartPlay();
  }
  static HealthScript& Health(const std::string& name) { return *Named(name)->GetComponent<HealthScript>(); }
  static HealthScript& Player() { return *Manager().Vehicle->GetComponent<HealthScript>(); }
  static float Fill() { return Named("fuelbar")->GetComponent<engine::Image>()->fillAmount; }
};

TEST_F(VehicleHealth, APlayerHitCostsTwiceAndTheNextFiveSecondsCostOnceOnTheBar) {
  Play("1");
  HealthScript& player = Player();
  player.Damage(5);
  EXPECT_FLOAT_EQ(player.currentHealth, 90);
  EXPECT_NEAR(Fill(), 0.9f, 1e-4);
  EXPECT_TRUE(Logged("DamageDonePlayer5"));
  Wait(4.5);
  player.Damage(5);
  EXPECT_FLOAT_EQ(player.currentHealth, 85);
  EXPECT_NEAR(Fill(), 0.85f, 1e-4) << "a hit in the cooldown shows on the bar at once";
  // This makes 5.1 s since the first hit, so the next 5 cost 10 and leave 75. Had the second hit
  // restarted the cooldown, they would cost 5 and leave 80.
  Wait(0.6);  // 5 s after the first hit, not the second
  player.Damage(5);
  EXPECT_FLOAT_EQ(player.currentHealth, 75);
  EXPECT_NEAR(Fill(), 0.75f, 1e-4);
}

TEST_F(VehicleHealth, ThePlayerBarCountsAHundredPointsWhateverTheFullHealth) {
  Play("1");
  HealthScript& player = Player();
  struct Case {
    float full, before, fill;  // a processed hit of 5 costs 10
  };
  // After the hit 40, 190 and -6 points are left, and the bar shows them over 100, held between 0
  // and 1. Measured against full health the first would read 0.8. The case that ends below zero
  // stands last, since a further case would start from a wreck.
  const Case cases[] = {{50, 50, 0.4f}, {200, 200, 1.0f}, {100, 4, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    player.startingHealth = c.full;
    player.currentHealth = c.before;
    player.Damage(5);
    EXPECT_NEAR(Fill(), c.fill, 1e-4);
    // Outlasts the cooldown, so the next case's hit costs double again.
    Wait(5.1);
  }
}

TEST_F(VehicleHealth, SmokeShowsAtExactlyHalfHealth) {
  Play("2");
  HealthScript& enemy = Health("Enemy1");
  enemy.startingHealth = enemy.currentHealth = 100;  // whatever the level gives it
  enemy.Damage(49);
  EXPECT_FALSE(enemy.SmokeParticle->activeSelf());
  // An enemy's hits are not doubled: 49 leave 51 of 100, and its bar is scaled along z to that
  // share.
  EXPECT_FLOAT_EQ(Named("Enemy1")->transform.Find("HealthBar")->localScale().z, 0.51f);
  enemy.Damage(1);
  EXPECT_TRUE(enemy.SmokeParticle->activeSelf());
  HealthScript& player = Player();
  player.Damage(24.5f);
  EXPECT_FALSE(player.SmokeParticle->activeSelf());
  // Without this wait the next hit would fall in the cooldown and cost once, leaving 50.5, just
  // above the smoke limit.
  Wait(5.1);
  player.Damage(0.5f);  // 100 - 49 - 1 = 50: exactly half
  EXPECT_FLOAT_EQ(player.currentHealth, 50);
  EXPECT_TRUE(player.SmokeParticle->activeSelf());
}

TEST_F(VehicleHealth, AnEnemyFallsOnlyBelowZeroAndItsWreckGoesThreeSecondsLater) {
  Play("2");
  HealthScript& enemy = Health("Enemy1");
  // The handle turns false once the object is destroyed, which a plain pointer could not tell. The
  // `enemy` reference lives on the same object and must not be used after the wreck is gone.
  engine::Handle<engine::GameObject> wreck(Named("Enemy1"));
  enemy.startingHealth = enemy.currentHealth = 100;  // whatever the level gives it
  enemy.Damage(100);
  EXPECT_TRUE(enemy.enabled()) << "exactly zero is not destroyed";
  EXPECT_EQ(Manager().EnemiesKilled, 0);
  enemy.Damage(0.5f);
  EXPECT_FALSE(enemy.enabled());
  EXPECT_EQ(Manager().EnemiesKilled, 1);
  EXPECT_EQ(wreck->layer, HealthScript::kDestroyedLayer);
  EXPECT_FALSE(wreck->transform.Find("Collider")->gameObject().activeSelf());
  EXPECT_FALSE(enemy.HealthBar->activeSelf());
  EXPECT_FALSE(wreck->GetComponent<engine::VehicleController>()->enabled());
  EXPECT_FALSE(wreck->GetComponent<engine::AiDriver>()->enabled());
  EXPECT_FALSE(wreck->GetComponent<engine::MeshDeformation>()->enabled());
  enemy.Damage(50);  // hits on the wreck still count, without a second kill
  EXPECT_EQ(Manager().EnemiesKilled, 1);
  // The swap from the whole model to the wrecked one is given a moment after the kill, so it is
  // not checked at once.
  Wait(0.2);
  EXPECT_FALSE(enemy.NotDestroyedObjects->activeSelf());
  EXPECT_TRUE(enemy.destroyedObjects->activeSelf());
  // Brings the time since the kill to 3.0 s, with the wreck still there; the next wait takes it to
  // 3.3 s.
  Wait(2.8);
  EXPECT_TRUE(wreck);
  Wait(0.3);
  EXPECT_FALSE(wreck) << "an enemy wreck is removed";
}

TEST_F(VehicleHealth, KillListsRunAfterTheCountInTheirOrder) {
  Play("2");
  std::vector<std::string> fired;
  HealthScript& last = Health("Enemy3");
  // Makes the third kill the one at which NoOfKilled runs, so that all three lists fire on the
  // same blow.
  last.NoKilled = 3;
  // Each listener notes the count it sees. "All3" rather than "All2" proves that the kill was
  // counted before the lists ran.
  last.AllKilled.AddListener([&] { fired.push_back("All" + std::to_string(Manager().EnemiesKilled)); });
  last.NoOfKilled.AddListener([&] { fired.push_back("NoOf" + std::to_string(Manager().EnemiesKilled)); });
  last.ThisKilled.AddListener([&] { fired.push_back("This" + std::to_string(Manager().EnemiesKilled)); });
  // 101, because 100 would leave a vehicle of 100 points at exactly zero and still in play.
  Health("Enemy1").Damage(101);
  Health("Enemy2").Damage(101);
  EXPECT_TRUE(fired.empty());
  last.Damage(101);
  EXPECT_EQ(fired, (std::vector<std::string>{"All3", "NoOf3", "This3"}));
}

TEST_F(VehicleHealth, TheLastKillTurnsTheDrivingCameraCinematicUnlessAnEnemyHitAnExplosive) {
  Play("2");
  auto* rig = Manager().rccamera.get();
  ASSERT_NE(rig, nullptr);
  for (const char* enemy : {"Enemy1", "Enemy2", "Enemy3"}) Health(enemy).Damage(101);
  EXPECT_TRUE(rig->cinematic());
  // The completion panel comes about 6 s after the last kill: not yet at 5.9 s, but there at 6.1
  // s.
  Wait(5.9);
  EXPECT_FALSE(Active("LevelCompleteP"));
  Wait(0.2);
  EXPECT_TRUE(Active("LevelCompleteP"));

  Click("Restart");
  Frames(1);
  StartPlay();
  Manager().CameraActive = false;  // as an enemy entering an explosive leaves it
  for (const char* enemy : {"Enemy1", "Enemy2", "Enemy3"}) Health(enemy).Damage(101);
  // The camera is read from the manager again, because `rig` belongs to the scene before the
  // restart.
  EXPECT_FALSE(Manager().rccamera->cinematic());
}

TEST_F(VehicleHealth, AnEnemyInACompletionZoneCompletesTheLevelLikeThePlayer) {
  Play("2");
  engine::GameObject* enemy = Named("Enemy2");
  enemy->GetComponent<engine::AiDriver>()->SetEnabled(false);
  // Built around an enemy whose driver is off, so the two meet without any driving and the enemy
  // cannot leave before the contact is noticed.
  game::prefabs::CompleteZone("CompleteZone", enemy->transform.position() - engine::Vector3{0, 0.3f, 0});
  Wait(0.3);
  EXPECT_EQ(Named("GameManagerPrefab")->GetComponent<engine::Animator>()->GetCurrentStateName(), "Complete");
  EXPECT_TRUE(Manager().hasEnded());
  Wait(1.9);
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_FALSE(Active("LevelFailedP"));
}

TEST_F(VehicleHealth, AnEnemyInAnExplosiveBlowsUpAndKeepsTheLastKillOffTheCinematicCamera) {
  Play("2");
  engine::GameObject* enemy = Named("Enemy1");
  enemy->GetComponent<engine::AiDriver>()->SetEnabled(false);
  engine::GameObject* barrel = game::prefabs::ExplosiveBarrel("ExplosiveBarrel", enemy->transform.position());
  Wait(0.3);
  EXPECT_FALSE(barrel->activeSelf());
  EXPECT_FALSE(Manager().CameraActive);
  EXPECT_EQ(Manager().EnemiesKilled, 1);
  // With the barrel's victim these make three kills, which would turn the camera cinematic had the
  // explosion not cleared CameraActive.
  Health("Enemy2").Damage(101);
  Health("Enemy3").Damage(101);
  EXPECT_FALSE(Manager().rccamera->cinematic());
}

TEST_F(VehicleHealth, RespawnRepairAndBackCameraOfThePlayerVehicle) {
  Play("1");
  HealthScript& player = Player();
  engine::GameObject& car = player.gameObject();
  player.Damage(60);  // 100 - 2 × 60: destroyed
  EXPECT_FALSE(player.enabled());
  Wait(0.2);
  ASSERT_TRUE(player.destroyedObjects->activeSelf());
  car.transform.SetEulerAngles({0, 40, 170});
  // Set by hand so that the respawn has something to undo; it also keeps physics from moving the
  // wreck after its place is noted.
  car.GetComponent<engine::Rigidbody>()->isKinematic = true;
  const engine::Vector3 wreckAt = car.transform.position();
  const float barBefore = Fill();

  player.reSpawnPlayerCar();
  EXPECT_FLOAT_EQ(player.currentHealth, 50);
  EXPECT_TRUE(player.NotDestroyedObjects->activeSelf());
  EXPECT_FALSE(player.destroyedObjects->activeSelf());
  EXPECT_FALSE(player.SmokeParticle->activeSelf());
  // The respawn lifts the car 3 m above the wreck and clears its whole rotation, the heading of 40
  // degrees included. The reset button, tested further down, keeps the heading.
  EXPECT_LT(engine::Distance(car.transform.position(), wreckAt + engine::Vector3{0, 3, 0}), 1e-4f);
  EXPECT_LT(engine::Distance(car.transform.eulerAngles(), engine::vec3::zero), 1e-3f);
  EXPECT_FALSE(car.GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_EQ(Fill(), barBefore) << "the bar is not refilled";
  EXPECT_FALSE(player.enabled()) << "nor is the component switched back on";

  // Repair: 30 % of the present health, never beyond full.
  const std::pair<float, float> repairs[] = {{50, 65}, {10, 13}, {80, 100}, {100, 100}};
  for (const auto& [before, after] : repairs) {
    player.currentHealth = before;
    player.UpdateHealth();
    EXPECT_FLOAT_EQ(player.currentHealth, after) << before;
  }

  ASSERT_FALSE(player.BackCameraObject->activeSelf());
  for (bool shown : {true, false, true}) {
    player.OnBackCamera();
    EXPECT_EQ(player.BackCameraObject->activeSelf(), shown);
  }
}

// Needs no level, as the rule works on the angle alone. A lean to the other side reads as an angle
// below 360: 345 is 15 degrees over, and 299.99 just more than 60.
TEST(RollOver, CountsStrictlyBetweenSixtyAndThreeHundredDegrees) {
  const std::pair<float, bool> rolls[] = {{0, false},  {59.9f, false},  {60, false},  {60.01f, true},
                                          {180, true}, {299.99f, true}, {300, false}, {345, false}};
  for (const auto& [roll, over] : rolls) EXPECT_EQ(HealthScript::RolledOver(roll), over) << roll;
}

TEST_F(VehicleHealth, ARolledPlayerVehicleTakesThreeHundredOnceAtItsFirstContact) {
  const std::pair<float, bool> rolls[] = {{30, false}, {90, true}, {200, true}, {330, false}};
  for (const auto& [roll, fires] : rolls) {
    // A new run for each roll, because the rule fires once per vehicle and a line logged by an
    // earlier case must not count for this one.
    Restart();
    UIController::tut = false;
    Play("1");
    HealthScript& player = Player();
    player.transform().SetEulerAngles({0, 0, roll});
    // A step of 0.02 s is long enough to fire the rule in one call; shorter steps have to add up
    // first.
    player.RollOverRule(0.02f);
    EXPECT_EQ(player.rollOverSpent(), fires) << roll;
    EXPECT_EQ(player.enabled(), !fires) << roll << ": 300 damage destroys a healthy vehicle";
    if (!fires) continue;
    EXPECT_TRUE(Logged("Phatja"));
    const float health = player.currentHealth;
    player.RollOverRule(0.02f);
    EXPECT_EQ(player.currentHealth, health) << "the rule is spent";
  }
}

TEST_F(VehicleHealth, ARollOverInTheCooldownCostsOnceEmptiesTheBarAndTheNextHitDestroys) {
  Play("1");
  HealthScript& player = Player();
  player.Damage(5);  // starts the cooldown: 90 left
  player.transform().SetEulerAngles({0, 0, 180});
  player.RollOverRule(0.02f);
  EXPECT_TRUE(player.rollOverSpent());
  // 90 - 300: inside the cooldown the roll costs once. Doubled it would be -510.
  EXPECT_FLOAT_EQ(player.currentHealth, -210);
  EXPECT_FLOAT_EQ(Fill(), 0) << "the bar shows the roll's cost, not the 90 before it";
  EXPECT_TRUE(player.enabled()) << "the cooldown's grace: no wreck inside it";
  EXPECT_FALSE(Logged("DamageDonePlayer300")) << "the roll costs once inside the cooldown";
  Wait(5.1);
  // The cooldown is over, so this hit is processed in full, finds the health below zero and wrecks
  // the vehicle.
  player.Damage(1);
  EXPECT_FALSE(player.enabled());
  Wait(2.1);
  EXPECT_TRUE(Active("LevelFailedP"));
}

// Like the roll-over above, this hit lands inside the cooldown, but health remains, so the vehicle
// must stay in play after the cooldown too.
TEST_F(VehicleHealth, AHitInTheCooldownThatLeavesHealthShowsOnTheBarAndSmoke) {
  Play("1");
  HealthScript& player = Player();
  player.Damage(20);  // 60 left, cooldown running
  player.Damage(15);  // once: 45 left, under half
  EXPECT_FLOAT_EQ(player.currentHealth, 45);
  EXPECT_NEAR(Fill(), 0.45f, 1e-4);
  EXPECT_TRUE(player.SmokeParticle->activeSelf());
  EXPECT_TRUE(player.enabled());
  EXPECT_TRUE(player.cooldownRunning());
}

// Three steps of 0.004 s make 0.012 s. The rule is still waiting at 0.008 s, so its timer runs out
// between the two.
TEST_F(VehicleHealth, AShortStepCountsUpToTheResetTimerFirst) {
  Play("1");
  HealthScript& player = Player();
  player.transform().SetEulerAngles({0, 0, 90});
  player.RollOverRule(0.004f);
  EXPECT_FALSE(player.rollOverSpent());
  EXPECT_TRUE(Logged("Phatjashoru0.004"));
  player.RollOverRule(0.004f);
  EXPECT_FALSE(player.rollOverSpent());
  player.RollOverRule(0.004f);
  EXPECT_TRUE(player.rollOverSpent());
  EXPECT_EQ(Manager().Vehicle->GetComponent<engine::VehicleController>()->resetTime, 0.0f);
}

TEST_F(VehicleHealth, APickupRepairsOnlyADamagedVehicleAndComesBack) {
  Play("1");
  HealthScript& player = Player();
  engine::GameObject* pickup = Named("HealthPickup");
  player.transform().SetPosition(pickup->transform.position());
  Wait(1.5);
  EXPECT_TRUE(pickup->activeSelf()) << "a vehicle at full health leaves it";
  // Drives off the pickup by placement, so that the return below is a new contact made with a
  // damaged vehicle.
  player.transform().SetPosition({20, 0.3f, -55});
  Wait(0.5);
  player.Damage(10);
  player.transform().SetPosition(pickup->transform.position());
  Wait(0.5);
  // The hit cost 20 and left 80; a repair of 30 % would give 104 and stops at 100.
  EXPECT_FLOAT_EQ(player.currentHealth, 100);
  EXPECT_NEAR(Fill(), 1.0f, 1e-4);
  Wait(0.7);
  EXPECT_FALSE(pickup->activeSelf());
  // The pickup is back no later than 10.4 s after the vehicle was put on it.
  Wait(9.2);
  EXPECT_TRUE(pickup->activeSelf());
}

TEST_F(VehicleHealth, RammingAnEnemyAtSpeedHurtsItAndTheAttackerHurtsThePlayer) {
  Play("2");
  Named("Enemy1")->GetComponent<engine::AiDriver>()->SetEnabled(false);  // it stands and waits
  auto& player = *Manager().Vehicle;
  player.transform.SetPositionAndRotation({25, 0.3f, -10}, engine::EulerToQuaternion({0, 0, 0}));
  engine::Input::SetDriveControl(engine::DriveControl::Throttle, true);
  HealthScript& enemy = Health("Enemy1");
  // Stops at the enemy's first loss of health, or after 600 frames, which are 10 s, if the player
  // never reaches it.
  for (int i = 0; i < 600 && enemy.currentHealth == enemy.startingHealth; ++i) Frames(1);
  engine::Input::SetDriveControl(engine::DriveControl::Throttle, false);
  EXPECT_LT(enemy.currentHealth, 100 - 2 * 5.0f) << "2 × the player's speed, well above 5 m/s";
  // Contact with an attacker costs 5, twice. Its body and its hit box are two colliders that
  // both meet the player, yet one crash is one hit each way.
  Frames(5);
  // A second hit from the same crash would fall in the cooldown, cost 5 and leave 85.
  EXPECT_EQ(Player().currentHealth, 90);
  EXPECT_NEAR(Fill(), 0.9f, 1e-4);
  EXPECT_TRUE(Player().cooldownRunning());
  int rams = 0;
  for (const auto& line : engine::Debug::Lines()) rams += line.starts_with("DamageDoneEnemy") ? 1 : 0;
  EXPECT_EQ(rams, 1);
}

TEST_F(VehicleHealth, AResetLiftsTheVehicleUprightKeepingItsHeadingAndStopsIt) {
  Play("1");
  auto& car = *Manager().Vehicle;
  Wait(0.5);
  car.transform.SetEulerAngles({0, 30, 120});  // on its side
  car.GetComponent<engine::Rigidbody>()->SetVelocity({3, 0, 4});
  const engine::Vector3 before = car.transform.position();
  Click("ResetB");
  // Read right after the click, before the test runs more frames; a falling car would soon miss so
  // narrow a tolerance.
  EXPECT_NEAR(car.transform.position().y, before.y + 1, 1e-4);
  EXPECT_NEAR(car.transform.eulerAngles().y, 30, 1e-3);
  EXPECT_NEAR(car.transform.eulerAngles().x, 0, 1e-3);
  EXPECT_NEAR(car.transform.eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(car.GetComponent<engine::Rigidbody>()->velocity(), engine::vec3::zero);
}

TEST_F(VehicleHealth, SlidingSidewaysAtSpeedEarnsDriftPoints) {
  Play("1");
  auto* body = Manager().Vehicle->GetComponent<engine::Rigidbody>();
  Wait(0.5);
  EXPECT_EQ(TextOf("DriftText"), "") << "no points standing still";
  auto* caption = Named("DriftCaption")->GetComponent<engine::Text>();
  EXPECT_FALSE(caption->enabled()) << "no DRIFT caption without a score";
  body->SetVelocity({9, 0, 3});  // facing +z, moving mostly sideways at about 34 km/h
  // A tenth of a second is enough to score while the car is still sliding fast.
  Frames(6);
  EXPECT_GT(Interface().driftCount(), 0);
  EXPECT_EQ(TextOf("DriftText"), std::string("+").append(std::to_string(Interface().driftCount())));
  EXPECT_TRUE(caption->enabled()) << "the score is named DRIFT";
}

TEST_F(VehicleHealth, TiltTurnsTheVehicleOnlyInTheAirWhileItsControlIsHeld) {
  Play("1");
  auto* body = Manager().Vehicle->GetComponent<engine::Rigidbody>();
  auto* air = Manager().Vehicle->GetComponent<game::CarRotate>();
  auto* tiltUp = Named("RotateAngelCarUp")->GetComponent<engine::HoldButton>();
  tiltUp->SetPressed(true);
  // The button sets the angle as it is pressed, with no frame in between, and releasing it clears
  // the angle just as directly.
  EXPECT_LT(air->rotateangle, 0);
  Wait(0.5);
  EXPECT_FALSE(air->Airborne());
  // The control has been held for half a second by now, yet with the wheels on the ground it must
  // not turn the body.
  EXPECT_LT(glm::length(body->angularVelocity()), 0.05f);
  Manager().Vehicle->transform.SetPosition({0, 30, -150});
  Wait(0.4);
  EXPECT_TRUE(air->Airborne());
  // The part of the spin about the car's own right axis is its pitch, and the size alone is
  // compared, whichever way the nose goes.
  EXPECT_GT(std::abs(glm::dot(body->angularVelocity(), Manager().Vehicle->transform.right())), 0.3f);
  tiltUp->SetPressed(false);
  EXPECT_EQ(air->rotateangle, 0);
}

}  // namespace
