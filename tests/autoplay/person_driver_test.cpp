// The person bot's hands and eyes: keys only, a reaction time after what it sees, and the HUD's
// texts read as a player reads them.
#include "game/autoplay/person_driver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/autoplay/player_view.hpp"

namespace {

using game::autoplay::BotRandom;
using game::autoplay::Controls;
using game::autoplay::Eyes;
using game::autoplay::kReactMax;
using game::autoplay::kReactMin;
using game::autoplay::PersonDriver;
using game::autoplay::PlayerView;

constexpr float kFrame = 1.0f / 60;

PlayerView Arrow(float bearing, float distance = 150, float speed = 50) {
  PlayerView view;
  view.goalShown = true;
  view.goalWord = "NEXT";
  view.goalBearing = bearing;
  view.goalDistance = distance;
  view.speed = speed;
  return view;
}

// Open ground all round, no road in sight.
Eyes OpenField() {
  Eyes eyes;
  eyes.clear = [](float, float range) { return range; };
  eyes.hazard = [](float, float range) { return range; };
  eyes.ramp = [](float range) { return range; };
  eyes.road = [](float, float) { return false; };
  return eyes;
}

TEST(PersonDriver, TurnsOnlyAReactionTimeAfterTheArrowTurnsAndOnlyWithTheKeys) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    BotRandom random(seed);
    PersonDriver driver(OpenField(), random);
    for (int frame = 0; frame < 60; ++frame) {
      const Controls keys = driver.Drive(Arrow(0), kFrame);
      ASSERT_FALSE(keys.left || keys.right) << "the arrow straight ahead";
    }
    // The arrow swings right: the key comes between 0.2 and 0.35 s later.
    float firstRight = -1;
    for (int frame = 1; frame <= 60 && firstRight < 0; ++frame) {
      const Controls keys = driver.Drive(Arrow(90), kFrame);
      EXPECT_FALSE(keys.stick) << "never an amount, only keys";
      EXPECT_FALSE(keys.left);
      if (keys.right) firstRight = frame * kFrame;
    }
    EXPECT_GE(firstRight, kReactMin - kFrame);
    EXPECT_LE(firstRight, kReactMax + kFrame);
  }
}

TEST(PersonDriver, EachDecisionDrawsItsOwnReactionTimeFromTheBotsStream) {
  // Two runs of one seed react alike; another seed reacts at other moments.
  auto reactions = [](std::uint64_t seed) {
    BotRandom random(seed);
    PersonDriver driver(OpenField(), random);
    std::vector<int> changes;
    bool right = false;
    for (int frame = 0; frame < 600; ++frame) {
      const float bearing = (frame / 60) % 2 ? 90.0f : -90.0f;  // swings every second
      const Controls keys = driver.Drive(Arrow(bearing, 150, 20), kFrame);
      if (keys.right != right && (keys.right || keys.left)) changes.push_back(frame);
      if (keys.right || keys.left) right = keys.right;
    }
    return changes;
  };
  EXPECT_EQ(reactions(7), reactions(7));
  EXPECT_NE(reactions(7), reactions(8));
  EXPECT_GE(reactions(7).size(), 8u);
}

TEST(PersonDriver, BacksOutOfWhatItRanIntoAndDrivesOnAfter) {
  BotRandom random(1);
  PersonDriver driver(OpenField(), random);
  bool backed = false, onAgain = false;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    // Stuck against a wall (no speed whatever the throttle) for the first 3 s, then free.
    const Controls keys = driver.Drive(Arrow(0, 150, frame < 3 * 60 ? 0.0f : 30.0f), kFrame);
    if (frame < 3 * 60 && keys.brake && !keys.throttle) backed = true;
    if (frame > 5 * 60 && keys.throttle) onAgain = true;
  }
  EXPECT_TRUE(backed);
  EXPECT_TRUE(onAgain);
}

// A straight road 12 m wide ahead of the eye, the car in its middle, and fires on it: each a
// spot (metres ahead of the eye, metres right) burning 1.25 m round, seen along a band 1.9 m
// either side of a look, as the camera's eyes see them.
Eyes RoadWithFires(std::vector<engine::Vector2> fires) {
  Eyes eyes = OpenField();
  eyes.road = [](float, float across) { return std::abs(across) <= 6; };
  eyes.hazard = [fires](float degrees, float range) {
    const engine::Vector2 way{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    float nearest = range;
    for (const auto& fire : fires) {
      const float along = glm::dot(fire, way), off = std::abs(fire.x * way.y - fire.y * way.x);
      if (along > 0 && off < 1.25f + 1.9f) nearest = std::min(nearest, along);
    }
    return nearest;
  };
  return eyes;
}

TEST(PersonDriver, KeepsClearOfFiresItSeesAndBrakesWhereNoWayIsClear) {
  struct Case {
    const char* what;
    std::vector<engine::Vector2> fires;
    int side;  // the key it steers with: -1 left, 1 right, 0 neither, 2 either (towards the most room)
    bool brakes;
  };
  const Case cases[] = {
      {"a clear road: straight on", {}, 0, false},
      {"a fire on the left half ahead: to the right half", {{40, -2}}, 1, false},
      {"a fire on the right half ahead: to the left half", {{40, 2.5f}}, -1, false},
      {"a fire in the middle, the left verge burning: round it on the right", {{35, 0}, {30, -5}}, 1, false},
      {"fires across the whole way close ahead: brakes", {{14, -6}, {14, -3}, {14, 0}, {14, 3}, {14, 6}}, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BotRandom random(3);
    PersonDriver driver(RoadWithFires(c.fires), random);
    bool left = false, right = false, braked = false;
    for (int frame = 0; frame < 60; ++frame) {
      const Controls keys = driver.Drive(Arrow(0, 150, 60), kFrame);
      left |= keys.left;
      right |= keys.right;
      braked |= keys.brake;
    }
    if (c.side != 2) {
      EXPECT_EQ(left, c.side < 0);
      EXPECT_EQ(right, c.side > 0);
    }
    EXPECT_EQ(braked, c.brakes);
  }
}

TEST(HudReading, TheGoalLineAndTheClockAsAPlayerReadsThem) {
  struct Case {
    const char* line;
    bool read;
    const char* word;
    float bearing, distance;
  };
  const Case cases[] = {
      {"NEXT ↑ 85 m", true, "NEXT", 0, 85},
      {"GOAL ↗ 120 m", true, "GOAL", 45, 120},
      {"NEXT → 7 m", true, "NEXT", 90, 7},
      {"ENEMY ↓ 40 m", true, "ENEMY", 180, 40},
      {"GOAL ↙ 3 m", true, "GOAL", -135, 3},
      {"NEXT ↖ 1200 m", true, "NEXT", -45, 1200},
      {"", false, "", 0, 0},
      {"GOAL 12 m", false, "GOAL", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string word;
    float bearing = 0, distance = 0;
    ASSERT_EQ(game::autoplay::ReadGoalLine(c.line, word, bearing, distance), c.read);
    if (!c.read) continue;
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(bearing, c.bearing);
    EXPECT_EQ(distance, c.distance);
  }
  EXPECT_EQ(game::autoplay::ReadClockText("01:05"), 65);
  EXPECT_EQ(game::autoplay::ReadClockText("00:00"), 0);
  EXPECT_EQ(game::autoplay::ReadClockText("12:30"), 750);
}

}  // namespace
