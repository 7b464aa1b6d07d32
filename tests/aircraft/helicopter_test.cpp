// The helicopter drop of level 8, and the movers and followers of the flown levels, with the
// engine stepping.
#include "engine/media/animator.hpp"
#include "game/effects/transmove.hpp"
#include "game/opponents/followplane.hpp"
#include "game/opponents/look_at.hpp"
#include "tests/aircraft/aircraft_run.hpp"

using namespace aircraft_test;
using engine::GameObject;
using engine::Vector3;

namespace {

class Helicopter : public AircraftRun {
 protected:
  // Looks the component up anew at each call and uses it unchecked, so the open level must have a
  // "Helicopter" that carries one.
  static game::transmove& Mover() { return *Named("Helicopter")->GetComponent<game::transmove>(); }
  static GameObject& Car() { return *Manager().Vehicle; }
};

TEST_F(Helicopter, ItCarriesTheCarInDropsItOverThePadAndLeavesASecondLater) {
  Play("8");
  EXPECT_EQ(Car().parent(), Named("Helicopter"));
  // While it is carried, the car is a child of the helicopter and kinematic, so it moves with its
  // parent and not by physics. The drop has to undo both.
  EXPECT_TRUE(Car().GetComponent<engine::Rigidbody>()->isKinematic);
  const float startZ = Named("Helicopter")->transform.position().z;
  Wait(2);
  EXPECT_NEAR(Named("Helicopter")->transform.position().z - startZ, 30, 1) << "15 m/s toward waypoint 0";
  // Gives up after 1200 frames. The assertion below then tells an arrival from a flight that never
  // got there.
  for (int i = 0; i < 20 * 60 && Mover().enabled(); ++i) Frames(1);
  ASSERT_FALSE(Mover().enabled()) << "it hovers over the pad";
  EXPECT_EQ(Car().parent(), nullptr) << "the car drops free";
  EXPECT_FALSE(Car().GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_EQ(Manager().GetComponent<engine::Animator>()->GetCurrentStateName(), "stop");
  const Vector3 hover = Named("Helicopter")->transform.position();
  // The waits of 0.9 s and 0.2 s close in on the one-second pause: at 0.9 s nothing has moved, and
  // by 1.1 s the helicopter has its next waypoint and its higher speed.
  Wait(0.9);
  EXPECT_EQ(Named("Helicopter")->transform.position(), hover);
  EXPECT_TRUE(Active("LandingZone"));
  Wait(0.2);
  EXPECT_TRUE(Mover().enabled());
  EXPECT_EQ(Mover().currentTarget, 1);
  EXPECT_EQ(Mover().speed, 50.0f);
  EXPECT_FALSE(Active("LandingZone")) << "the pad switches itself off";
  Wait(2);
  EXPECT_LT(Car().transform.position().y, 1.0f) << "the car is down on the pad";
  EXPECT_GT(glm::length(Named("Helicopter")->transform.position() - hover), 60.0f) << "and the helicopter gone";
}

TEST_F(Helicopter, ComingBackInWhileLeavingOnlyLosesItsTrigger) {
  Play("8");
  // The pad switches off as the helicopter leaves, so from here it is already bound for waypoint 1
  // at 50 m/s.
  for (int i = 0; i < 20 * 60 && Active("LandingZone"); ++i) Frames(1);
  ASSERT_FALSE(Active("LandingZone"));
  // Back over the pad on its way to waypoint 1.
  Named("LandingZone")->SetActive(true);
  Named("Helicopter")->transform.SetPosition(Named("LandingZone")->transform.position() + Vector3{0, 8, 0});
  Frames(3);
  EXPECT_FALSE(Active("HeliTrigger"));
  EXPECT_TRUE(Active("LandingZone")) << "the zone stays: it only sends helicopters on their way";
  EXPECT_TRUE(Mover().enabled());
  // The target and the speed are the same as before, so a second entry neither advances the
  // waypoint nor starts another hover.
  EXPECT_EQ(Mover().currentTarget, 1);
  EXPECT_EQ(Mover().speed, 50.0f);
}

TEST_F(Helicopter, MoversAndFollowersKeepToTheirTargets) {
  game::UIController::tut = false;
  Open(level_test::kBareLevel);
  StartPlay();
  auto* a = GameObject::Create("A");
  a->transform.SetPosition({0, 5, 20});
  auto* b = GameObject::Create("B");
  b->transform.SetPosition({-30, 0, 0});
  auto* flyer = GameObject::Create("Flyer");
  auto* mover = flyer->AddComponent<game::transmove>();
  EXPECT_EQ(mover->speed, 0.1f);
  mover->speed = 10;
  mover->Target = {a, b};
  // The two waypoints have indices 0 and 1, so 2 is the first index out of range.
  mover->currentTarget = 2;  // no such waypoint: it stays
  Wait(1);
  EXPECT_EQ(flyer->transform.position(), Vector3(0, 0, 0));
  mover->currentTarget = 0;
  // A lies about 20.6 m off (5 up, 20 along), so one second at 10 m/s covers 10 m and ends short
  // of it.
  Wait(1);
  EXPECT_NEAR(glm::length(flyer->transform.position()), 10, 0.5f);
  // Arrival takes about 2.1 s in all. The rest of these 4 s shows that it stays there and does not
  // fly on past.
  Wait(4);
  EXPECT_LT(glm::length(flyer->transform.position() - a->transform.position()), 0.5f) << "hovers round the waypoint";

  auto* plane = GameObject::Create("P");
  plane->transform.SetPosition({3, 40, -7});
  // Pitch, yaw and roll all differ from zero, so the checks below can tell that only the yaw of 35
  // is taken over.
  plane->transform.SetEulerAngles({10, 35, 5});
  auto* above = GameObject::Create("Above")->AddComponent<game::followplane>();
  above->transform().SetEulerAngles({90, 0, 0});
  above->planeTarget = plane;
  auto* sign = GameObject::Create("Sign");
  sign->transform.SetPosition({0, 2, 0});
  auto* look = sign->AddComponent<game::LookAt>();
  look->target = {a, b};
  look->i = 1;
  Frames(1);
  // The follower keeps the plane's x and z and sits 1000 m higher: 40 + 1000 = 1040.
  EXPECT_LT(glm::length(above->transform().position() - Vector3(3, 1040, -7)), 1e-3f);
  EXPECT_NEAR(above->transform().eulerAngles().y, 35, 0.1f);
  EXPECT_NEAR(above->transform().eulerAngles().x, 90, 0.1f) << "its own pitch kept";
  // B is 30 m to the side and 2 m lower than the sign. Looking straight at it would tilt forward
  // by about 0.07, far over the tolerance, so the height difference must be ignored.
  EXPECT_LT(glm::length(sign->transform.forward() - Vector3(-1, 0, 0)), 1e-3f) << "faces B, level";
  look->i = 2;  // past the end
  // B moves to the opposite side, so a sign that still followed it would now face +x.
  b->transform.SetPosition({30, 0, 0});
  Frames(1);
  EXPECT_LT(glm::length(sign->transform.forward() - Vector3(-1, 0, 0)), 1e-3f) << "still";
}

}  // namespace
