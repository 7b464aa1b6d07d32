// Flying the plane of a flown level with the player's controls, as the keyboard, the gamepad and
// the on-screen controls hold them.
#include <algorithm>

#include "tests/aircraft/aircraft_run.hpp"

using namespace aircraft_test;
using engine::ControlLayout;
using engine::DriveControl;
using engine::Input;

namespace {

float Heading() { return engine::GameObject::Find("Plane")->transform.eulerAngles().y; }

TEST_F(AircraftRun, ThePlayerTakesOffClimbsTurnsAndSinksWhenSlow) {
  Play("3");
  Named("BriefPoint")->SetActive(false);  // no briefing pause in this flight
  EXPECT_EQ(Input::controlLayout(), ControlLayout::Flight) << "the keys and sticks fly";
  Wait(2);
  EXPECT_TRUE(Controls().isGrounded());
  EXPECT_LT(Rules().planeVelocity, 0.5f) << "the lever starts at idle: it waits on its wheels";

  Hold({DriveControl::Throttle}, 2);  // the lever all the way up; it stays there
  for (int i = 0; i < 10 * 60 && Controls().forwardSpeed() < 28; ++i) Frames(1);
  Hold({DriveControl::PitchUp}, 0.5);
  Wait(3);
  EXPECT_FALSE(Controls().isGrounded());
  const float climbed = Height();
  EXPECT_GT(climbed, 15.0f);
  EXPECT_FALSE(Logged("PlaneHit"));

  const float heading = Heading();
  Hold({DriveControl::RollRight}, 0.5);
  Wait(3);
  EXPECT_GT(engine::DeltaAngle(heading, Heading()), 10.0f) << "the bank turned it right";
  const float turned = Heading();
  Hold({DriveControl::YawLeft}, 1);
  EXPECT_LT(engine::DeltaAngle(turned, Heading()), 0.0f) << "the rudder swings the nose left";

  Hold({DriveControl::Brake}, 2.2);  // the lever back to idle
  EXPECT_EQ(Controls().throttleInput, 0.0f);
  const float fast = Rules().planeVelocity;
  float highest = Height();
  for (int i = 0; i < 25 * 60 && Height() > 20; ++i) {
    Frames(1);
    highest = std::max(highest, Height());
  }
  EXPECT_LT(Rules().planeVelocity, fast - 5) << "the air slows it";
  EXPECT_LT(Height(), highest - 30) << "too slow to hold its height";

  Click("PauseButton");
  Click("BackToMM");
  Wait(2.5);
  EXPECT_EQ(Input::controlLayout(), ControlLayout::Driving) << "out of the plane, the keys drive again";
}

}  // namespace
