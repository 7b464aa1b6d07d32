// Dust behind the wheels: more off the road and while sliding, tyre smoke on the road in a slide,
// nothing from a car standing still or in the air.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/particle_system.hpp"
#include "game/effects/wheel_dust.hpp"
#include "game/level/road_surface.hpp"
#include "tests/vehicles/vehicle_fixture.hpp"

namespace {

using namespace engine;

// Holds a car at a speed and a slide angle (motion turned from its heading), facing north, and
// optionally at a height above the ground.
struct HoldMotion : Component {
  float speed = 0, slipDegrees = 0, height = -1;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    const float a = glm::radians(slipDegrees), v = speed / 3.6f;
    body->SetVelocity({v * std::sin(a), height < 0 ? body->velocity().y : 0, v * std::cos(a)});
    body->SetAngularVelocity({0, 0, 0});
    if (height >= 0) {
      Vector3 p = transform().position();
      p.y = height;
      body->MovePosition(p);
    }
  }
};

class WheelDustRun : public vehicle_testing::VehicleRun {
 protected:
  void SetUp() override {
    VehicleRun::SetUp();
    Ground();
    auto* surface = GameObject::Create("RoadSurface")->AddComponent<game::RoadSurface>();
    surface->roads.push_back({game::RoadPath::Smooth({{0, 0, -1000}, {0, 0, 1000}}, 0), 40});
    GameObject::Create("WheelDust")->AddComponent<game::WheelDust>();
  }

  struct Thrown {
    int puffs = 0;
    float farthest = 0;  // metres from the car's middle, at the moment it was thrown
    Color color;
  };
  // Puffs thrown in 2 s by a car on a wide road (x = 0) or on the grass beside it (x = 60).
  Thrown Drive(bool onRoad, float speed, float slip, float height = -1) {
    VehicleController* car = Car("Car", {onRoad ? 0.0f : 60.0f, 0.3f, 0});
    auto* hold = car->gameObject().AddComponent<HoldMotion>();
    hold->height = height;
    Simulate(1);  // settles on its wheels
    hold->speed = speed;
    hold->slipDegrees = slip;
    Thrown out;
    std::vector<int> before;
    for (ParticleSystem* p : Puffs()) before.push_back(p->playCount());
    for (int frame = 0; frame < 100; ++frame) {
      Simulate(0.02);
      const auto puffs = Puffs();
      for (std::size_t i = 0; i < puffs.size(); ++i) {
        const int now = puffs[i]->playCount();
        if (now == before[i]) continue;
        out.puffs += now - before[i];
        before[i] = now;
        out.color = puffs[i]->startColor;
        out.farthest = std::max(out.farthest, Distance(puffs[i]->transform().position(), car->transform().position()));
      }
    }
    Destroy(&car->gameObject());
    Simulate(1.5);  // a second to forget the car, and its dust settles
    return out;
  }
  static std::vector<ParticleSystem*> Puffs() {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
      if (p->name() == "DustPuff") out.push_back(p);
    return out;
  }
};

}  // namespace

TEST_F(WheelDustRun, MoreOffTheRoadAndWhileSlidingNoneStandingStillOrInTheAir) {
  EXPECT_EQ(Drive(false, 0, 0).puffs, 0) << "parked";
  for (ParticleSystem* p : Puffs()) EXPECT_EQ(p->playCount(), 0) << "no puff plays on being made";
  const Thrown grass = Drive(false, 60, 0), grassSlide = Drive(false, 60, 25);
  const Thrown road = Drive(true, 60, 0), roadSlide = Drive(true, 60, 25);
  const Thrown flying = Drive(false, 60, 25, 4);
  EXPECT_GT(grass.puffs, 10) << "dust behind a car on the grass";
  EXPECT_GT(grassSlide.puffs, grass.puffs * 3 / 2) << "more in a slide";
  EXPECT_LT(road.puffs, grass.puffs / 2) << "little on tarmac driving straight";
  EXPECT_GT(roadSlide.puffs, road.puffs * 3) << "tyre smoke in a slide on the road";
  EXPECT_LT(roadSlide.puffs, grassSlide.puffs);
  EXPECT_EQ(flying.puffs, 0) << "wheels off the ground throw nothing";
  EXPECT_LT(grass.farthest, 3.5f) << "thrown up at the wheels";
  EXPECT_GT(roadSlide.color.r, grassSlide.color.b + 0.2f) << "pale smoke, not brown dust";
}

TEST_F(WheelDustRun, TheDustStaysWhereItWasThrownUpAndNothingIsThrownWhileTheGameStandsStill) {
  VehicleController* car = Car("Car", {60, 0.3f, 0});
  auto* hold = car->gameObject().AddComponent<HoldMotion>();
  Simulate(1);
  hold->speed = 60;
  Simulate(0.5);
  ParticleSystem* first = nullptr;
  for (ParticleSystem* p : Puffs())
    if (p->playCount() > 0 && (!first || p->elapsed() > first->elapsed())) first = p;
  ASSERT_TRUE(first);
  const Vector3 where = first->transform().position();
  Simulate(0.3);
  EXPECT_EQ(first->transform().position(), where) << "the car drove on; its dust did not follow";
  EXPECT_GT(Distance(car->transform().position(), where), 4.0f);

  int played = 0;
  for (ParticleSystem* p : Puffs()) played += p->playCount();
  Time::timeScale = 0;
  Frames(30);
  int still = 0;
  for (ParticleSystem* p : Puffs()) still += p->playCount();
  EXPECT_EQ(still, played);
}
