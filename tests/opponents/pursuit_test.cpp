// Enemy pursuit: chase strictly within 15 units, back off after a ram, nothing while the vehicle
// takes no control or once the enemy is destroyed.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/vehicles/ai_driver.hpp"
#include "engine/vehicles/vehicle_controller.hpp"
#include "game/level/health_script.hpp"
#include "game/opponents/enemy_pursuit.hpp"
#include "game/prefabs/vehicles.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// The scene has a ground whose top is at y = 0, one enemy from the prefab with a two-point route,
// and a bare object tagged "Enemy" to be rammed. Contacts are handed straight to the pursuit's
// handlers, so the timing of a ram does not depend on real physics.
class Pursuit : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    auto* ground = GameObject::Create("Terrain");
    ground->tag = "Terrain";
    ground->transform.SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
    player = GameObject::Create("Player");
    player->tag = "Player";
    // 100 units away is far outside the 15-unit range, so no test begins with a chase under way.
    player->transform.SetPosition({0, 0, -100});
    health = game::prefabs::EnemyVehicle("Enemy1", {0, 0, 0}, 0, {{0, 0, 60}, {60, 0, 60}});
    enemy = &health->gameObject();
    pursuit = enemy->GetComponent<game::EnemyPursuit>();
    ai = enemy->GetComponent<engine::AiDriver>();
    car = enemy->GetComponent<engine::VehicleController>();
    other = GameObject::Create("Enemy2");
    other->tag = "Enemy";
    // Runs the components' start, after which pursuit->Player is set; the player therefore has to
    // exist before these frames.
    Frames(2);
  }

  // Places the player `distance` from the enemy, level with it, and runs one physics step.
  void PlayerAt(float distance) {
    // Measured from where the enemy is now, since it drives between calls. A single fixed step
    // lets the rule run while the enemy has barely moved from the distance asked for.
    const Vector3 at = enemy->transform.position();
    player->transform.SetPosition(at + Vector3{distance, 0, 0});
    Frames(1, engine::Time::fixedDeltaTime);
  }

  // Fills in the other object alone; contact points, velocity and body keep their defaults, so a
  // handler under test can rely on nothing but gameObject.
  static engine::Collision Contact(GameObject* with) {
    engine::Collision c;
    c.gameObject = with;
    return c;
  }

  GameObject* player = nullptr;
  GameObject* enemy = nullptr;
  GameObject* other = nullptr;
  game::HealthScript* health = nullptr;
  game::EnemyPursuit* pursuit = nullptr;
  engine::AiDriver* ai = nullptr;
  engine::VehicleController* car = nullptr;
};

TEST_F(Pursuit, ChasesOnlyAPlayerStrictlyCloserThan15Units) {
  ASSERT_EQ(pursuit->Player.get(), player) << "looked up at the start";
  struct Case {
    float distance;
    bool chase;
  };
  // The order matters: the chase starts between 15.01 and 14.9, holds at 5, and the last case, 30,
  // shows that it also ends once the player gets away.
  for (const Case c : {Case{100, false}, Case{15.01f, false}, Case{14.9f, true}, Case{5, true}, Case{30, false}}) {
    SCOPED_TRACE(c.distance);
    PlayerAt(c.distance);
    EXPECT_EQ(pursuit->chasing(), c.chase);
    EXPECT_EQ(ai->hasDestination(), c.chase) << "chasing drives at the player, else the route";
    if (c.chase) {
      EXPECT_EQ(ai->destination(), player->transform.position());
    }
  }
}

TEST_F(Pursuit, AtExactly15UnitsThePlayerIsNotChased) {
  // Both placed on whole numbers, so that the distance is exactly 15, and the rule applied at once.
  enemy->transform.SetPosition({0, 1, 0});
  // A 9-12-15 triangle at equal height: 81 + 144 = 225, whose root is exactly 15 in floating
  // point.
  player->transform.SetPosition({9, 1, 12});
  ASSERT_EQ(engine::Distance(player->transform.position(), enemy->transform.position()), 15.0f);
  // Called directly because a simulated frame could move the enemy and spoil the exact distance.
  pursuit->FixedUpdate();
  EXPECT_FALSE(pursuit->chasing());
  // 81 + 141.61 = 222.61, a distance of about 14.92, just inside the range.
  player->transform.SetPosition({9, 1, 11.9f});
  pursuit->FixedUpdate();
  EXPECT_TRUE(pursuit->chasing());
}

TEST_F(Pursuit, AVehicleThatTakesNoControlNeitherChasesNorCruises) {
  car->canControl = false;
  // At 5 units the distance alone would start a chase, so only canControl can hold it back.
  PlayerAt(5);
  const Vector3 from = enemy->transform.position();
  Frames(60);
  EXPECT_FALSE(pursuit->chasing());
  EXPECT_FALSE(ai->hasDestination());
  EXPECT_LT(engine::Distance(enemy->transform.position(), from), 0.3f) << "it stands";
}

TEST_F(Pursuit, BacksOffAfterRammingThePlayerOrAnotherEnemyAndDrivesOn15SecondsAfterTheContactEnds) {
  GameObject* plain = GameObject::Create("Wall");
  // One enemy serves all three rounds; direction is set to 1 at the top of each, and the wall is
  // the control that must never turn it.
  for (GameObject* rammed : {player, other, plain}) {
    SCOPED_TRACE(rammed->name);
    const bool counts = rammed != plain;
    car->direction = 1;
    pursuit->OnCollisionEnter(Contact(rammed));
    EXPECT_EQ(car->direction, counts ? -1 : 1);
    Wait(3);
    EXPECT_EQ(car->direction, counts ? -1 : 1) << "reverse for as long as the contact lasts";
    // The 1.5 s count from here, not from the enter: the 3 s of contact above changed nothing. 1.4
    // s later the car still reverses, and at 1.6 s it drives forward.
    pursuit->OnCollisionExit(Contact(rammed));
    Wait(1.4);
    EXPECT_EQ(car->direction, counts ? -1 : 1);
    Wait(0.2);
    EXPECT_EQ(car->direction, 1);
  }
}

TEST_F(Pursuit, APendingForwardStillComesDuringANewContactAndAPauseHoldsIt) {
  pursuit->OnCollisionEnter(Contact(player));
  pursuit->OnCollisionExit(Contact(player));
  Wait(1);
  pursuit->OnCollisionEnter(Contact(other));  // a new ram within the 1.5 s
  EXPECT_EQ(car->direction, -1);
  // 1 + 0.6 = 1.6 s after the first exit. The second contact has not ended, yet it neither cancels
  // nor restarts the earlier countdown.
  Wait(0.6);
  EXPECT_EQ(car->direction, 1) << "the first contact's routine still runs";

  pursuit->OnCollisionEnter(Contact(player));
  pursuit->OnCollisionExit(Contact(player));
  engine::Time::timeScale = 0;
  // Twice the delay passes while the scale is 0; a countdown in real time would have turned the
  // car forward by now.
  Wait(3);
  EXPECT_EQ(car->direction, -1) << "1.5 s of game time";
  engine::Time::timeScale = 1;
  Wait(1.6);
  EXPECT_EQ(car->direction, 1);
}

TEST_F(Pursuit, DestructionEndsChasingAndBackingOff) {
  // 101 points are enough to destroy this enemy; the player is then put well within range, so its
  // destruction is what prevents the chase.
  health->Damage(101);
  Frames(1);
  PlayerAt(5);
  EXPECT_FALSE(pursuit->chasing());
  pursuit->OnCollisionEnter(Contact(player));
  EXPECT_EQ(car->direction, 1);
}

}  // namespace
