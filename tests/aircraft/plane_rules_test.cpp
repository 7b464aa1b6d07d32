// The plane's rules in the game's own flown levels, with the engine stepping: the parking gauge,
// crashes, the false runway and the briefing point.
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/vehicles/follow_camera.hpp"
#include "tests/aircraft/aircraft_run.hpp"

using namespace aircraft_test;
using engine::Vector3;

namespace {

// A plane that keeps the velocity it is given: no flight model and no gravity, so that its speed
// is exactly what the case says.
class PlaneRules : public AircraftRun {
 protected:
  // Destroy takes effect at the end of a frame, hence the frame stepped here. Afterwards
  // Controls() must not be called, as the component it dereferences is gone.
  void PlayCoasting(const std::string& scene) {
    Play(scene);
    engine::Destroy(&Controls());
    Body().useGravity = false;
    Frames(1);
  }
  // Three metres above the runway's own position. Without gravity the plane stays at that height,
  // so it does not have to land first.
  Vector3 RunwayAt() const { return Named("Runway")->transform.position() + Vector3{0, 3, 0}; }
  float Gauge() const { return Named("parkingSplash")->GetComponent<engine::Image>()->fillAmount; }
  // Counts exact name matches within service 2 only. Each comparison adds 0 or 1 to the sum.
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : engine::Analytics::Events()) n += e.service == 2 && e.name == name;
    return n;
  }
};

TEST_F(PlaneRules, TheGaugeFillsOnlyBelowTwoMetresASecondAndCompletesOnceWhenFull) {
  const struct {
    float speed;
    // The limit is strict: 1.9 still fills the gauge, exactly 2.0 does not.
    bool fills;
  } cases[] = {{0, true}, {1.9f, true}, {2.0f, false}, {2.5f, false}};
  for (const auto& c : cases) {
    PlayCoasting("3");
    // Even the fastest case drifts only 2.5 m in the second that follows, so the plane stays over
    // the runway and speed alone decides.
    Place(RunwayAt(), 90, {0, 0, c.speed});  // across the runway's 30 m
    Wait(1);
    EXPECT_EQ(Gauge() > 0.1f, c.fills) << c.speed << " m/s: gauge " << Gauge();
    Restart();
  }
  PlayCoasting("3");
  Place(RunwayAt(), 90);
  Wait(1);
  EXPECT_NEAR(Gauge(), 0.15f, 0.02f) << "0.15 a second";
  // At 0.15 a second a full gauge takes about 6.67 s. After 1 + 5.5 = 6.5 s it stands near 0.975,
  // and the next 0.3 s takes it past 1.
  Wait(5.5);
  EXPECT_TRUE(Active("Runway")) << "not full yet";
  Wait(0.3);
  EXPECT_FALSE(Active("Runway")) << "a full gauge switches the runway off";
  EXPECT_EQ(Gauge(), 0.0f);
  Wait(2.1);
  EXPECT_TRUE(Active("LevelCompleteP"));
  EXPECT_EQ(EventCount("LevelComplete3"), 1);
}

TEST_F(PlaneRules, LeavingTheRunwayEmptiesTheGaugeAndMovingFastOnlyHoldsIt) {
  PlayCoasting("3");
  Place(RunwayAt(), 90);
  Wait(2);
  const float held = Gauge();
  ASSERT_NEAR(held, 0.3f, 0.02f);
  Body().SetVelocity({0, 0, 3});
  Wait(1);
  EXPECT_NEAR(Gauge(), held, 0.01f) << "too fast to fill, still on the runway: " << Rules().planeVelocity;
  Place(RunwayAt(), 90);
  // Filling goes on from the held 0.3: 3.3 s more adds about 0.5, which makes 0.795, close to full
  // but not there.
  Wait(3.3);
  ASSERT_GT(Gauge(), 0.75f);
  // The runway is 30 m across along z, so 40 m from its middle is well clear of it.
  Place(RunwayAt() + Vector3{0, 0, 40}, 90);  // rolled off just before it was full
  Frames(3);
  EXPECT_EQ(Gauge(), 0.0f);
  Place(RunwayAt(), 90);
  Wait(1);
  EXPECT_NEAR(Gauge(), 0.15f, 0.02f) << "starting over";
  EXPECT_TRUE(Active("Runway"));
}

TEST_F(PlaneRules, OnlyACrashFasterThanTenMetresASecondIntoAnythingButABulletFails) {
  // The pair 10.0 and 10.01 pins the limit as strict. The pair at 60 shows that the tag decides
  // once the speed is enough.
  const struct {
    float speed;
    const char* tag;
    bool crash;
  } cases[] = {
      {10.0f, "Untagged", false}, {10.01f, "Untagged", true}, {60.0f, "Bullet", false}, {60.0f, "Props", true}};
  for (const auto& c : cases) {
    PlayCoasting("4");
    auto* wall = engine::GameObject::Create("Wall");
    wall->tag = c.tag;
    wall->transform.SetPosition({300, 100, 0});  // high above anything else
    wall->AddComponent<engine::BoxCollider>()->size = {20, 20, 1};
    // The wall spans heights 90 to 110 and its near face is at z = -0.5. The slowest plane needs
    // about 1.15 s for those 11.5 m, so each case has hit within the 1.5 s wait.
    Place({300, 95, -12}, 0, {0, 0, c.speed});
    Wait(1.5);
    const auto* camera = Named("MainCamera")->GetComponent<engine::FollowCamera>();
    EXPECT_EQ(Logged("PlaneHit"), c.crash) << c.speed << " m/s into " << c.tag;
    EXPECT_EQ(Logged("Wall"), c.crash);
    EXPECT_EQ(Active("PlaneExplosion"), c.crash);
    EXPECT_EQ(camera->Target() == nullptr, c.crash) << "a crash stops the camera following";
    Wait(2);
    EXPECT_EQ(Active("LevelFailedP"), c.crash);
    Restart();
  }
}

TEST_F(PlaneRules, AFalseRunwayFailsOnEveryStepAndTheManagerTakesTheFirst) {
  PlayCoasting("3");
  Place(Named("DecoyRunway")->transform.position() + Vector3{0, 3, 0}, 0);
  Frames(3);
  EXPECT_TRUE(Active("LFailWrong"));
  Wait(1);
  Manager().StartRoutine("LevelComplete");  // too late: the failure was first
  // This makes just over 2 s since the first failure request, but only 1.05 s since the completion
  // request. Had a later request restarted the delay, no panel would show yet.
  Wait(1.05);
  EXPECT_TRUE(Active("LevelFailedP")) << "2 s after the first request, not postponed by the later ones";
  EXPECT_FALSE(Active("LevelCompleteP"));
  // The plane stood on the false runway for several frames, yet one failure is reported.
  EXPECT_EQ(EventCount("LevelFailed3"), 1);
}

}  // namespace
