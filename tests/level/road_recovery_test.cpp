/*
 * Loses vehicles in a level with one bent road, outside the playable area, below its floor, on a
 * roof or against a wall, and checks whether and where they are put back. The level and the
 * expected places are built from the same TestRoad, so changing the road moves both together. The
 * fixture opens the level and starts play before each test, and the cases of a table start over
 * with Begin(true). A test then places a car with Put, lets frames run and reads its position, the
 * notice and the log.
 */
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/services/input.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_script.hpp"
#include "game/level/road_path.hpp"
#include "game/level/road_recovery.hpp"
#include "game/prefabs/recovery.hpp"
#include "game/prefabs/vehicles.hpp"
#include "game/scenes/level_core.hpp"
#include "game/state/progress.hpp"
#include "tests/level/level_run.hpp"

using namespace level_test;
using engine::Vector3;
using game::HealthScript;
using game::RoadPath;
using game::UIController;

namespace {

constexpr const char* kRoadLevel = "RoadTest";

// A level on the game's usual ground (its top at y = 0, 420 m square) with one road running north
// from the start, then east; the playable area stops 10 m short of the ground's edge.
RoadPath TestRoad() { return RoadPath::Smooth({{0, 0, -180}, {0, 0, 100}, {150, 0, 100}}, 20); }

void BuildRoadLevel() {
  game::LevelSetup setup;
  setup.clockTime = 120;
  setup.totalEnemies = 1;
  setup.ui = {"ROAD", "A road to stay on", std::nullopt, false};
  setup.start = {0, 0, -150};
  game::Level level = game::BuildLevelCore(setup);
  game::prefabs::EnemyVehicle("Enemy1", {6, 0, -120}, 0, {{6, 0, -100}, {6, 0, 0}});
  // The area runs from -200 to 200 in x and z and its floor lies at y = -10, while the ground
  // reaches out to 210. A car at x = -205 is therefore outside the level and still has ground
  // under its wheels.
  game::prefabs::RoadRecoveryObject(level.ui, {TestRoad()}, {-200, -200}, {200, 200}, -10);
}

// Where a vehicle should be put back: on the road, 6 m short of the nearest point to `lostAt`,
// resting at the usual height and facing along the road.
struct Expected {
  Vector3 at, facing;
};
// Measures along the road, not in a straight line: the distance of the nearest point, less 6 m. A
// car lost at (-205, 0.3, 0) lies beside the northbound stretch, nearest to about (0, 0, 0), so it
// is expected near z = -6 and facing north.
Expected BehindNearest(const Vector3& lostAt) {
  const RoadPath road = TestRoad();
  const float along = road.Nearest(lostAt) - 6;
  return {road.PointAt(along) + Vector3{0, game::prefabs::kZoneHeight, 0}, road.DirectionAt(along)};
}

class RoadRecoveryRun : public LevelRun {
 protected:
  void GameStarted() override {
    // The base adds the bare level, so leaving this call out would lose that scene for the
    // fixture.
    LevelRun::GameStarted();
    engine().RegisterScene(kRoadLevel, [](engine::Scene&) { BuildRoadLevel(); });
  }
  void SetUp() override {
    LevelRun::SetUp();
    Begin();
  }
  // Opens the level and starts play, the enemy standing still; `fresh` starts a new program run.
  void Begin(bool fresh = false) {
    if (fresh) Restart();
    // Set after a restart and before the scene opens, so that the level comes up without the
    // tutorial.
    UIController::tut = false;
    Open(kRoadLevel);
    StartPlay();
    Named("Enemy1")->GetComponent<engine::AiDriver>()->SetEnabled(false);
    Wait(0.5);  // everyone settles on the wheels
  }
  // Runs frames until `car` stands within 1 m of `at`; the seconds it took, or -1 after `limit`.
  double SecondsUntilAt(engine::GameObject& car, const Vector3& at, double limit) {
    // Looks before it runs a frame, so a car already in place gives 0. With a limit of 2 the last
    // look comes after 120 frames, at exactly 2 s.
    for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
      if (glm::distance(car.transform.position(), at) < 1.0f) return frame / 60.0;
      Frames(1);
    }
    return -1;
  }
  // Looked up through the manager at each call. A reference kept from before Begin(true) belongs
  // to the former run and must be fetched again.
  static engine::GameObject& Player() { return *Manager().Vehicle; }
  static engine::Rigidbody& Body(engine::GameObject& car) { return *car.GetComponent<engine::Rigidbody>(); }
  // Moves the car and takes away its motion; otherwise the speed it had before would carry it off
  // from the new place.
  static void Put(engine::GameObject& car, const Vector3& at, const Vector3& euler = {0, 0, 0}) {
    car.transform.SetPositionAndRotation(at, engine::EulerToQuaternion(euler));
    Body(car).SetVelocity({0, 0, 0});
    Body(car).SetAngularVelocity({0, 0, 0});
  }
};

TEST_F(RoadRecoveryRun, AVehicleOutOfTheLevelIsBackOnTheRoadBehindWhereItLeftWithNothingElseLost) {
  struct Case {
    const char* what;
    const char* vehicle;  // "player" or an object name
    Vector3 lostAt;
  };
  // The four cases leave by different limits: x = -205 is past the area but over the ground, x =
  // -230 is past both, y = -15 is under the floor though well inside the sides, and the enemy's
  // nearest road point is the road's eastern end.
  const Case cases[] = {
      {"beyond the area's side, still on the ground", "player", {-205, 0.3f, 0}},
      {"off the ground's edge, falling", "player", {-230, 5, 20}},
      {"below the floor", "player", {50, -15, -50}},
      {"an enemy past the road's end", "Enemy1", {250, 2, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin(true);
    const bool player = std::string(c.vehicle) == "player";
    engine::GameObject& car = player ? Player() : *Named(c.vehicle);
    auto* health = car.GetComponent<HealthScript>();
    // A value below full health, so a recovery that repaired the car would show as clearly as one
    // that hurt it.
    health->currentHealth = 77;
    const int coins = game::progress::Coins(), killed = Manager().EnemiesKilled, lines = LogCount("back on the road");
    const float clock = Manager().Level_clockTime;
    // Worked out from where the car is put, not from where it is picked up. The road is level, so
    // a car falling straight down meanwhile keeps the same nearest point.
    const Expected expected = BehindNearest(c.lostAt);

    Put(car, c.lostAt);
    const double took = SecondsUntilAt(car, expected.at, 2.0);
    ASSERT_GE(took, 0) << "not back within 2 s";
    EXPECT_GE(took, 0.5) << "a short trip out is forgiven";
    EXPECT_NEAR(car.transform.position().y, expected.at.y, 0.05f);
    EXPECT_GT(glm::dot(car.transform.forward(), expected.facing), 0.999f) << "facing along the road";
    EXPECT_GT(car.transform.up().y, 0.999f) << "upright";
    EXPECT_LT(glm::length(Body(car).velocity()), 0.5f) << "stopped";
    EXPECT_LT(glm::length(Body(car).angularVelocity()), 0.1f);

    EXPECT_EQ(health->currentHealth, 77);
    EXPECT_TRUE(health->enabled());
    EXPECT_EQ(game::progress::Coins(), coins);
    EXPECT_EQ(Manager().EnemiesKilled, killed);
    EXPECT_TRUE(Manager().allowTimer);
    // Play goes on during the recovery: the clock has to lose just the seconds the return took,
    // within three frames.
    EXPECT_NEAR(Manager().Level_clockTime, clock - took, 0.05) << "the clock ran on, untouched";
    EXPECT_EQ(LogCount("back on the road"), lines + (player ? 1 : 0));
    EXPECT_EQ(Active("BackOnRoad"), player) << "the notice is the player's";
    Wait(1.0);
    EXPECT_LT(glm::distance(car.transform.position(), expected.at), 0.3f) << "it stays there";
    EXPECT_EQ(Active("BackOnRoad"), player);
    // Together with the second before, 2.1 s have passed since the return, just over the notice's
    // time.
    Wait(1.1);
    EXPECT_FALSE(Active("BackOnRoad")) << "the notice goes after 2 s";
  }
}

TEST_F(RoadRecoveryRun, AVehicleInsideTheLevelIsNeverMovedAndAShortTripOutIsForgiven) {
  engine::GameObject& car = Player();
  const Vector3 onGrass{150, 0.3f, -150};  // inside the area, far from the road
  Put(car, onGrass);
  Wait(3);
  // Only x and z are compared, here and below, because the height changes as the car settles or
  // falls.
  EXPECT_NEAR(car.transform.position().x, onGrass.x, 0.1f);
  EXPECT_NEAR(car.transform.position().z, onGrass.z, 0.1f);
  // Flying high over the road is inside too.
  Put(car, {0, 40, 0});
  Wait(2.5);
  EXPECT_NEAR(car.transform.position().x, 0, 0.1f);
  EXPECT_NEAR(car.transform.position().z, 0, 0.1f);

  Put(car, {-205, 0.3f, 0});
  Wait(0.5);
  Put(car, {-195, 0.3f, 0});  // back in before the grace time is up
  // Long enough to show a count that went on after the car came back in: 0.5 s outside and these 2
  // s exceed the time in which a lost car is returned.
  Wait(2);
  EXPECT_NEAR(car.transform.position().x, -195, 0.2f);
  EXPECT_FALSE(Logged("back on the road"));
  EXPECT_FALSE(Active("BackOnRoad"));
}

TEST_F(RoadRecoveryRun, APlayerVehicleLeftOnItsRoofIsRightedOnTheRoadUnlessTheRollOverWreckedIt) {
  struct Case {
    float health;
    bool righted;
  };
  // The roll-over rule costs a healthy player vehicle 600 at its first contact on the roof: a
  // standard car is wrecked there, a tougher one lies on its roof and is righted.
  const Case cases[] = {{100, false}, {1000, true}};
  // With 100 points the roll-over leaves -500 and a wreck; with 1000 it leaves 400 and a car that
  // can be rescued.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    Begin(true);
    engine::GameObject& car = Player();
    auto* health = car.GetComponent<HealthScript>();
    health->startingHealth = health->currentHealth = c.health;
    const Vector3 roof{100, 1.5f, -100};
    const Expected expected = BehindNearest(roof);
    Put(car, roof, {0, 0, 180});
    const double took = SecondsUntilAt(car, expected.at, 4.0);
    EXPECT_TRUE(Logged("Phatja")) << "the roll-over rule fired";
    if (!c.righted) {
      // SecondsUntilAt gives -1 when the car has not arrived within the limit, so a negative time
      // means it was not moved to the road.
      EXPECT_LT(took, 0) << "a wreck stays where it is";
      EXPECT_FALSE(health->enabled());
      EXPECT_FALSE(Logged("back on the road"));
      continue;
    }
    ASSERT_GE(took, 0) << "not righted within 4 s";
    // With the 4 s limit above, this places the rescue at about 3 s after the car was put on its
    // roof.
    EXPECT_GT(took, 2.9);
    EXPECT_TRUE(Logged("back on the road"));
    EXPECT_TRUE(Active("BackOnRoad"));
    EXPECT_GT(car.transform.up().y, 0.999f);
    EXPECT_GT(glm::dot(car.transform.forward(), expected.facing), 0.999f);
    // The 600 are the roll-over's 300 counted twice. Being put back on the road neither adds to
    // that nor repairs it.
    EXPECT_FLOAT_EQ(health->currentHealth, c.health - 600);
    EXPECT_TRUE(health->enabled());
  }
}

TEST_F(RoadRecoveryRun, RPutsACarThatCannotGetAwayBackOnTheRoadAndOnlyRightsACarThatIsFree) {
  struct Case {
    const char* what;
    bool againstWall;
    bool onRoof;
    double throttleSeconds;  // held before R is pressed, and while it is
    bool backOnRoad;
  };
  // A car counts as stuck after somewhere between 1 and 2.5 s of throttle without getting away.
  // Short of that, R sets it upright where it stands.
  const Case cases[] = {
      {"upright and free, no pedal held", false, false, 0, false},
      {"against a wall, the throttle held 1 s", true, false, 1, false},
      {"against a wall, the throttle held 2.5 s", true, false, 2.5, true},
      {"on its roof in the open, the throttle held 2.5 s", false, true, 2.5, true},
  };
  using engine::DriveControl;
  using engine::Input;
  using engine::KeyCode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin(true);
    engine::GameObject& car = Player();
    auto* health = car.GetComponent<HealthScript>();
    health->startingHealth = health->currentHealth = 1000;            // the roll-over rule leaves it driving
    car.GetComponent<engine::VehicleController>()->resetDelay = 100;  // only R rescues it here
    const Vector3 spot{100, 0.3f, -100};
    if (c.againstWall) {
      auto* wall = engine::GameObject::Create("Wall");
      // The wall is 1 m thick with its middle 3 m ahead, so its near face is 2.5 m in front of the
      // car's middle and the throttle gets the car almost nowhere.
      wall->transform.SetPosition(spot + Vector3{0, 2, 3});
      wall->AddComponent<engine::BoxCollider>()->size = {20, 4, 1};
    }
    Put(car, spot + Vector3{0, c.onRoof ? 1.5f : 0, 0}, {0, 0, c.onRoof ? 180.0f : 0});
    Wait(1);
    Input::SetDriveControl(DriveControl::Throttle, c.throttleSeconds > 0);
    Wait(c.throttleSeconds);
    // Taken after the throttle time, since the car may have crept up to the wall; the nearest road
    // point is reckoned from where it stands when R goes down.
    const Vector3 before = car.transform.position();
    const Expected road = BehindNearest(before);
    // R is down for a single frame with the throttle still held, so the press meets the car while
    // it is trying to get away.
    Input::SetKeyHeld(KeyCode::R, true);
    Frames(1);
    Input::SetKeyHeld(KeyCode::R, false);
    Input::SetDriveControl(DriveControl::Throttle, false);
    Frames(1);

    EXPECT_GT(car.transform.up().y, 0.99f) << "upright";
    EXPECT_TRUE(Active("BackOnRoad"));
    if (c.backOnRoad) {
      EXPECT_LT(glm::distance(car.transform.position(), road.at), 0.5f) << "on the road";
      EXPECT_GT(glm::dot(car.transform.forward(), road.facing), 0.999f);
      EXPECT_TRUE(Logged("back on the road"));
      EXPECT_EQ(TextOf("BackOnRoadText"), "BACK ON THE ROAD");
    } else {
      // Multiplying by (1, 0, 1) drops the height, which righting a car may change.
      EXPECT_LT(glm::distance(car.transform.position() * Vector3{1, 0, 1}, before * Vector3{1, 0, 1}), 0.5f)
          << "righted where it was";
      EXPECT_FALSE(Logged("back on the road"));
      EXPECT_EQ(TextOf("BackOnRoadText"), "BACK ON ITS WHEELS");
    }
  }
}

}  // namespace
