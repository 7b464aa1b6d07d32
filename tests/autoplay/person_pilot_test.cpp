// The person bot's hands on the plane: keys only, a reaction time after what it sees, and the
// throttle lever where the hands put it by how long they held its key.
#include "game/autoplay/person_pilot.hpp"

#include <gtest/gtest.h>

namespace {

using game::autoplay::BotRandom;
using game::autoplay::FlightControls;
using game::autoplay::FlightEyes;
using game::autoplay::FlightSight;
using game::autoplay::kReactMax;
using game::autoplay::kReactMin;
using game::autoplay::PersonPilot;
using game::autoplay::PlayerView;

constexpr float kFrame = 1.0f / 60;

// On the wheels at the end of a runway, nothing ahead, no runway in sight.
FlightEyes StandingOnARunway() {
  FlightEyes eyes;
  eyes.sight = [] {
    FlightSight sight;
    sight.plane = true;
    sight.height = 5;
    return sight;
  };
  eyes.runway = [] { return std::vector<engine::Vector2>{}; };
  eyes.tallest = [](float, float, float) { return 0.0f; };
  return eyes;
}

PlayerView GoalAhead() {
  PlayerView view;
  view.goalShown = true;
  view.goalWord = "GOAL";
  view.goalDistance = 1000;
  return view;
}

TEST(PersonPilot, OpensTheThrottleAReactionTimeAfterTheStartAndHoldsItUntilTheLeverIsUp) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    BotRandom random(seed);
    PersonPilot pilot(StandingOnARunway(), random);
    float first = -1, held = 0;
    for (int frame = 1; frame <= 5 * 60; ++frame) {
      const FlightControls keys = pilot.Fly(GoalAhead(), kFrame);
      EXPECT_FALSE(keys.throttleDown || keys.pitchUp || keys.pitchDown || keys.rollLeft || keys.rollRight ||
                   keys.airBrake)
          << "standing still, only the throttle";
      if (!keys.throttleUp) continue;
      if (first < 0) first = frame * kFrame;
      held += kFrame;
    }
    EXPECT_GE(first, kReactMin - kFrame);
    EXPECT_LE(first, kReactMax + kFrame);
    // The lever travels half its way a second: full after two seconds held, then let go.
    EXPECT_NEAR(held, 2.0f, 0.1f);
  }
}

}  // namespace
