// The attack truck, the timed bomb, the bullet and the proximity spawner, on the engine's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/opponents/attackontruck.hpp"
#include "game/opponents/bombexplosionscript.hpp"
#include "game/opponents/bullet.hpp"
#include "game/opponents/flash.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

class Hazards : public testing_support::FreshRun {
 protected:
  void TearDown() override {
    // The time scale is static, so it outlives a test. Tests here stop it at 0, and without this
    // line the next one would start paused.
    engine::Time::timeScale = 1;
    FreshRun::TearDown();
  }

  // A slab whose top is at y = 0, tagged `tag`.
  static GameObject* Slab(const std::string& tag) {
    auto* ground = GameObject::Create("Ground");
    ground->tag = tag;
    ground->transform.SetPosition({0, -0.5f, 0});
    // The top is at -0.5 + 0.5 = 0. At 400 by 400 the slab reaches far beyond the 8.2 m or so at
    // which a launcher pitched 20 degrees down meets it, whatever its yaw.
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
    return ground;
  }

  // A truck at the origin whose launcher, 3 m up, looks `pitch` degrees down (negative: up) and is
  // rolled 5 degrees, so that both can be seen to stay.
  static game::attackontruck* Truck(float pitch) {
    auto* truck = GameObject::Create("Truck");
    auto* launcher = GameObject::Create("Launcher", truck);
    launcher->transform.SetLocalPosition({0, 3, 0});
    launcher->transform.SetLocalEulerAngles({pitch, 0, 5});
    auto* attack = truck->AddComponent<game::attackontruck>();
    attack->BigRigGameobject = launcher;
    // The prefab is named BonFire and its copies BonFire(Clone), which is how Fires tells a fire
    // that was set from the template.
    attack->BonFire = GameObject::CreatePrefab("BonFire");
    return attack;
  }

  static int Fires() {
    int count = 0;
    engine::Engine::Current().ForEachObject([&](GameObject& o) { count += o.name == "BonFire(Clone)"; });
    return count;
  }

  static float SignedYaw(const GameObject& launcher) {
    // Brings yaws above 180 to the negative side, so that the range can be checked as one
    // interval: 300 becomes -60, 59 stays 59.
    const float yaw = launcher.transform.localEulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
  }
};

TEST_F(Hazards, TheLauncherTakesOnlyWholeYawsFromMinus60To59AndKeepsItsPitchAndRoll) {
  Slab("Terrain");
  auto* truck = Truck(20);
  GameObject& launcher = *truck->BigRigGameobject;
  // A fixed seed makes the run repeatable. 3000 shots over 120 headings are 25 for each on
  // average, enough for the count at the end to expect them all.
  engine::Random::Seed(7);
  std::set<int> seen;
  for (int shot = 0; shot < 3000; ++shot) {
    // Called directly, so 3000 shots need no waiting for the truck's own timer.
    truck->AimAndFire();
    const float yaw = SignedYaw(launcher);
    // Rounds to the nearest whole number instead of cutting off: a heading of -60 read back as
    // -59.9999 must count as -60, not -59.
    const int whole = static_cast<int>(std::lround(yaw));
    ASSERT_NEAR(yaw, static_cast<float>(whole), 1e-3f);
    ASSERT_GE(whole, -60);
    ASSERT_LE(whole, 59);
    seen.insert(whole);
    const Vector3 angles = launcher.transform.localEulerAngles();
    // Read and written back 3000 times: no more than float rounding.
    ASSERT_NEAR(angles.x, 20, 1e-2f);
    ASSERT_NEAR(angles.z, 5, 1e-2f);
  }
  EXPECT_EQ(seen.size(), 120u) << "every one of the 120 headings comes up";
}

TEST_F(Hazards, AFireLandsWhereTheAimMeetsTheTerrainAndNowhereElse) {
  struct Case {
    const char* what;
    const char* groundTag;  // nullptr: no ground at all
    float pitch;
    bool fire;
  };
  const Case cases[] = {
      {"aim at the terrain", "Terrain", 20, true},
      {"aim at untagged ground", "Untagged", 20, false},
      {"aim at the sky", "Terrain", -20, false},
      {"nothing to hit", nullptr, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The number of fires is compared with exactly 0 or 1, so each case needs a scene without the
    // fire of the case before.
    StartRun();
    if (c.groundTag) Slab(c.groundTag);
    auto* truck = Truck(c.pitch);
    // One frame is far short of the 4 s a truck waits at least before it swings by itself, so the
    // direct call below is the only shot.
    Frames(1);
    truck->AimAndFire();
    ASSERT_EQ(Fires(), c.fire ? 1 : 0);
    if (!c.fire) continue;
    GameObject* fire = nullptr;
    // The count was just asserted to be 1, so the match found here is the only one and the pointer
    // is set.
    engine::Engine::Current().ForEachObject([&](GameObject& o) {
      if (o.name == "BonFire(Clone)") fire = &o;
    });
    // 3 m up, 20 degrees down: the ground is met 3 / tan(20) m away along the launcher's heading.
    const float yaw = glm::radians(SignedYaw(*truck->BigRigGameobject));
    // About 3 / 0.364 = 8.24 m. Yaw 0 looks along +z, so x takes the sine and z the cosine: a yaw
    // of 30 puts the fire near (4.12, 0, 7.14). The 5 degree roll turns the launcher about its own
    // line of aim and does not shift the point.
    const float reach = 3.0f / std::tan(glm::radians(20.0f));
    EXPECT_NEAR(fire->transform.position().x, reach * std::sin(yaw), 1e-2f);
    EXPECT_NEAR(fire->transform.position().y, 0, 1e-3f);
    EXPECT_NEAR(fire->transform.position().z, reach * std::cos(yaw), 1e-2f);
    EXPECT_NEAR(glm::dot(fire->transform.up(), engine::vec3::up), 1, 1e-4f) << "upright on flat ground";
    EXPECT_EQ(fire->parent(), nullptr);
  }
}

TEST_F(Hazards, TheTruckGoesOnSwingingEvery4To6SecondsOfGameTimeHitOrMiss) {
  Slab("Untagged");  // never a fire
  auto* truck = Truck(20);
  GameObject& launcher = *truck->BigRigGameobject;
  // Each swing is seen as the yaw leaving 90, a heading the truck never picks.
  launcher.transform.SetLocalEulerAngles({20, 90, 5});
  std::vector<double> swings;
  // 30 s at 60 frames a second, room for at least the five swings or so asked for below.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    if (std::abs(SignedYaw(launcher) - 90) > 1e-3f) {
      swings.push_back(engine::Time::time);
      // Turned back to 90 after each swing, or the next one could not be told from the last.
      launcher.transform.SetLocalEulerAngles({20, 90, 5});
    }
  }
  ASSERT_GE(swings.size(), 5u);
  // Starting from 0 holds the first wait to the same 4 to 6 s as the later ones.
  double last = 0;
  for (double at : swings) {
    EXPECT_GE(at - last, 4.0 - 1e-6);
    // A swing is noticed only once a whole frame has run, so the upper bound allows two frames
    // more. The lower bound allows only for rounding.
    EXPECT_LE(at - last, 6.0 + 2.0 / 60);
    last = at;
  }
  engine::Time::timeScale = 0;
  // Longer than the longest interval of 6 s, so a timer on real time would have moved the launcher
  // off 90.
  Wait(10);
  EXPECT_NEAR(SignedYaw(launcher), 90, 1e-3f) << "game time: a pause holds the truck";
  EXPECT_EQ(Fires(), 0);
}

TEST_F(Hazards, ABombGoesOffOnceAfterItsDelayOfGameTime) {
  auto make = [](float delay) {
    auto* site = GameObject::Create("Bomb");
    auto* target = GameObject::Create("Target", site);
    auto* blast = GameObject::Create("Blast", site);
    // Hidden at first, so that the explosion shows as the blast turning on while the target turns
    // off.
    blast->SetActive(false);
    auto* bomb = site->AddComponent<game::bombexplosionscript>();
    bomb->Target = target;
    bomb->ExpParticle = blast;
    bomb->TimeToInstantiateParticle = delay;
    return bomb;
  };
  auto* instant = make(0);
  auto* later = make(2);
  Frames(1);  // both start
  EXPECT_FALSE(instant->exploded());
  Frames(1);
  EXPECT_TRUE(instant->exploded()) << "delay 0: the first frame after the start";
  EXPECT_FALSE(instant->Target->activeSelf());
  EXPECT_TRUE(instant->ExpParticle->activeSelf());

  engine::Time::timeScale = 0;
  Wait(5);
  EXPECT_FALSE(later->exploded()) << "a pause holds the fuse";
  engine::Time::timeScale = 1;
  // With the few frames already run this comes to a little over 1.9 s of game time, short of the 2
  // s delay. The next 0.2 s carries it past.
  Wait(1.9);
  EXPECT_FALSE(later->exploded());
  Wait(0.2);
  EXPECT_TRUE(later->exploded());

  instant->Target->SetActive(true);  // put back by hand: the bomb never re-arms
  Wait(3);
  EXPECT_TRUE(instant->Target->activeSelf());
}

TEST_F(Hazards, ABulletFliesAtGameSpeedAndExpiresOnRealTimeEvenWhilePaused) {
  auto fire = [](const Vector3& at, float yaw) {
    auto* bullet = GameObject::Create("Bullet");
    bullet->transform.SetPosition(at);
    bullet->transform.SetEulerAngles({0, yaw, 0});
    bullet->AddComponent<game::Bullet>();
    // A handle tests false once its object is destroyed, which lets the test ask whether the
    // bullet is gone. A raw pointer would dangle.
    return engine::Handle<GameObject>(bullet);
  };
  auto flying = fire({0, 1, 0}, 90);  // along +x
  Frames(1);
  const Vector3 start = flying->transform.position();
  Wait(1);
  // The speed is 0.8 units a second. The tolerance of 0.02 is more than the 0.013 covered in one
  // frame.
  EXPECT_NEAR(flying->transform.position().x - start.x, 0.8f, 0.02f);
  EXPECT_NEAR(flying->transform.position().z, 0, 1e-4f);
  Wait(1.05);
  EXPECT_FALSE(flying) << "gone 2 s after it started";

  auto paused = fire({5, 1, 5}, 0);
  Frames(1);
  engine::Time::timeScale = 0;
  const Vector3 held = paused->transform.position();
  Wait(1.5);
  // Must stop the test on failure, because the next line dereferences the handle. 1.5 s is within
  // the 2 s lifetime, and the 0.6 s that follow bring the total to 2.1 s.
  ASSERT_TRUE(paused);
  EXPECT_EQ(paused->transform.position(), held) << "stands still while paused";
  Wait(0.6);
  EXPECT_FALSE(paused) << "and still expires";
}

class Spawner : public Hazards {
 protected:
  void SetUp() override {
    Hazards::SetUp();
    gm = GameObject::Create("GameManagerPrefab")->AddComponent<game::GameManagerScript>();
    player = GameObject::Create("Player");
    gm->Vehicle = player;
    // The spawner stays at the origin, so the length of the player's position is its distance from
    // the spawner.
    auto* post = GameObject::Create("Spawner");
    spawner = post->AddComponent<game::flash>();
    spawner->SpawnObject = GameObject::CreatePrefab("Crate");
    spawner->distancetospawn = 50;
  }
  static int Spawned() {
    int count = 0;
    engine::Engine::Current().ForEachObject([&](GameObject& o) { count += o.name == "Crate(Clone)"; });
    return count;
  }
  game::GameManagerScript* gm = nullptr;
  GameObject* player = nullptr;
  game::flash* spawner = nullptr;
};

TEST_F(Spawner, ReleasesEveryIntervalOnlyWhileThePlayerIsStrictlyInsideItsReach) {
  // 30 * 30 + 40 * 40 = 2500, whose root is 50 with no rounding. The 39.99 used later gives about
  // 49.99.
  player->transform.SetPosition({30, 0, 40});  // exactly 50 away
  Wait(5);
  EXPECT_FALSE(spawner->startspawn);
  EXPECT_EQ(Spawned(), 0) << "at exactly the distance: nothing";

  player->transform.SetPosition({30, 0, 39.99f});
  Wait(0.1);  // the next release is due at 6 s
  EXPECT_TRUE(spawner->startspawn);
  // Brings the clock to about 6.1 s. The releases due at 2 and 4 s fell while the player was out
  // of reach and are not made up for, so only the one at 6 s counts.
  Wait(1.0);
  EXPECT_EQ(Spawned(), 1);
  Wait(2);
  EXPECT_EQ(Spawned(), 2) << "one every 2 s";
  GameObject* crate = nullptr;
  engine::Engine::Current().ForEachObject([&](GameObject& o) {
    // Keeps the last match. Either crate would do, as both appear at the spawner and nothing moves
    // them.
    if (o.name == "Crate(Clone)") crate = &o;
  });
  EXPECT_EQ(crate->transform.position(), spawner->transform().position());
  EXPECT_EQ(crate->parent(), nullptr);

  player->transform.SetPosition({300, 0, 0});
  // Runs to about 12.1 s, past the releases due at 10 and 12 s, so both must have been withheld.
  Wait(4);
  EXPECT_EQ(Spawned(), 2) << "out of reach again";
}

TEST_F(Spawner, KeepsReleasingInRealTimeWhileTheGameIsPaused) {
  player->transform.SetPosition({0, 0, 10});
  Frames(1);
  engine::Time::timeScale = 0;
  // Covers the releases due at 2, 4 and 6 s, none of which a timer on game time would reach.
  Wait(6.1);
  EXPECT_EQ(Spawned(), 3);
}

TEST_F(Spawner, WithoutAPlayerVehicleNothingIsInReach) {
  // The Player object still stands right at the spawner, so this shows that the reach is measured
  // to the manager's Vehicle and not to an object found in the scene.
  gm->Vehicle = nullptr;
  Wait(3);
  EXPECT_FALSE(spawner->startspawn);
  EXPECT_EQ(Spawned(), 0);
}

}  // namespace
