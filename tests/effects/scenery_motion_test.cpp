// Scrolling textures and spinning scenery, on the engine's clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "game/effects/offset_texture.hpp"
#include "game/effects/planet_rotate.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

class SceneryMotion : public testing_support::FreshRun {
 protected:
  void TearDown() override {
    // The tests leave the clock at scale 0, and the scale is static, so without this the next test
    // would start paused.
    engine::Time::timeScale = 1;
    FreshRun::TearDown();
  }
  // The angle (degrees) between where the object's nose points and where it pointed at the start.
  static float Turned(const GameObject& o, const Vector3& nose) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that. The angle comes out between 0 and 180, without a direction.
    return glm::degrees(std::acos(engine::Clamp(glm::dot(o.transform.forward(), nose), -1, 1)));
  }
};

TEST_F(SceneryMotion, ASpinWithTheDefaultSpeedAndFactor10TurnsOneDegreeASecondAboutItsOwnY) {
  auto* sign = GameObject::Create("Sign");
  sign->transform.SetEulerAngles({30, 0, 0});  // tilted: the spin is about its own axis, not the world's
  auto* spin = sign->AddComponent<game::planetRotate>();
  EXPECT_FLOAT_EQ(spin->speed, 0.1f);
  // 0.1 x 10 = 1 degree a second.
  spin->rotateFactorY = 10;
  Frames(1);
  // Taken after a first frame, so the turn is measured from a running state. The nose is at right
  // angles to the object's y axis, so its angle equals the whole spin.
  const Vector3 axis = sign->transform.up();
  const Vector3 nose = sign->transform.forward();
  Wait(1);
  EXPECT_NEAR(Turned(*sign, nose), 1, 1e-3f);
  EXPECT_NEAR(glm::dot(sign->transform.up(), axis), 1, 1e-6f) << "about its own y";
  // One second has already passed, so the total is 10 s and 10 degrees.
  Wait(9);
  EXPECT_NEAR(Turned(*sign, nose), 10, 1e-2f);

  engine::Time::timeScale = 0;
  const Vector3 held = sign->transform.forward();
  Wait(2);
  EXPECT_EQ(sign->transform.forward(), held) << "game time: a pause holds it";
}

TEST_F(SceneryMotion, EachAxisSpinsByItsOwnFactor) {
  struct Case {
    float x, y;
    int z;
    Vector3 axis;
  };
  // One factor per case is non-zero, so the sum checked below is that factor alone: |0 + 0 - 30| =
  // 30 degrees.
  for (const Case c : {Case{20, 0, 0, {1, 0, 0}}, Case{0, 0, -30, {0, 0, 1}}, Case{0, 40, 0, {0, 1, 0}}}) {
    // Gives each case a new run, so no earlier spinner or clock time carries over.
    StartRun();
    auto* o = GameObject::Create("Spinner");
    auto* spin = o->AddComponent<game::planetRotate>();
    spin->rotateFactorX = c.x;
    spin->rotateFactorY = c.y;
    spin->rotateFactorZ = c.z;
    spin->speed = 1;
    Frames(1);
    const engine::Quaternion start = o->transform.rotation();
    Wait(1);
    // Takes the starting rotation out, leaving just the turn made during the second.
    const engine::Quaternion turn = o->transform.rotation() * glm::inverse(start);
    const float degrees = glm::degrees(glm::angle(turn));
    EXPECT_NEAR(degrees, std::abs(c.x + c.y + static_cast<float>(c.z)), 0.05f);
    // The sign is dropped because -30 degrees about z may be read back as 30 about -z.
    EXPECT_NEAR(std::abs(glm::dot(glm::axis(turn), c.axis)), 1, 1e-4f);
  }
}

TEST_F(SceneryMotion, TheTextureOffsetFollowsTheClockAndStandsStillWhilePaused) {
  auto* water = GameObject::Create("Water");
  auto* renderer = water->AddComponent<engine::MeshRenderer>();
  auto* scroll = water->AddComponent<game::OffsetTexture>();
  scroll->offsetX = 0.5f;
  scroll->offsetY = -0.25f;
  Frames(1);
  const auto t0 = static_cast<float>(engine::Time::time);
  const engine::Vector2 start = renderer->mainTextureOffset;
  // The offset is minus the speed times the clock's total time, not a sum of steps: at 2 s it is
  // -1.
  EXPECT_FLOAT_EQ(start.x, -0.5f * t0);
  Wait(1);
  EXPECT_NEAR(renderer->mainTextureOffset.x - start.x, -0.5f, 1e-4f) << "half a width in 1 s";
  EXPECT_NEAR(renderer->mainTextureOffset.y - start.y, 0.25f, 1e-4f);
  Wait(1);
  const float shifted = renderer->mainTextureOffset.x - start.x;
  EXPECT_NEAR(shifted, -1, 1e-4f) << "a whole width in 2 s: the same picture";

  engine::Time::timeScale = 0;
  const engine::Vector2 held = renderer->mainTextureOffset;
  Wait(3);
  EXPECT_EQ(renderer->mainTextureOffset, held);
  engine::Time::timeScale = 1;
  renderer->mainTextureOffset = {7, 7};  // anything written in between is overwritten from the clock
  Frames(1);
  EXPECT_FLOAT_EQ(renderer->mainTextureOffset.x, -0.5f * static_cast<float>(engine::Time::time));
}

}  // namespace
