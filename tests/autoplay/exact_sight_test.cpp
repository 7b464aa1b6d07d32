// What the exact bot makes of the ground ahead: walls and ramps stand in the way, the ground and
// moving things do not.
#include "game/autoplay/exact_sight.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/prefabs/world.hpp"
#include "tests/support/fresh_run.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::autoplay::exact::WallClearance;

class ExactSight : public testing_support::FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    game::prefabs::Ground(400);
    Frames(1);
  }
};

TEST_F(ExactSight, ARampBlocksTheWayFromItsFootAWallFromItsFaceAndACrateNotAtAll) {
  // A ramp as the arenas have them: 2.5 m high over 14 m.
  game::prefabs::Ramp("Ramp", {0, 0, 20}, {8, 2.5f, 14}, {1, 1, 1, 1});
  auto* wall = GameObject::Create("Wall");
  wall->transform.SetPosition({30, 1.5f, 20});
  wall->AddComponent<engine::BoxCollider>()->size = {4, 3, 1};
  auto* crate = GameObject::Create("Crate");
  crate->transform.SetPosition({-30, 0.5f, 10});
  crate->AddComponent<engine::BoxCollider>();
  crate->AddComponent<engine::Rigidbody>();
  Frames(1);
  const Vector3 north{0, 0, 1};
  EXPECT_NEAR(WallClearance({0, 0, 0}, north, 60), 13 + 0.3f / 2.5f * 14, 0.3f) << "the ramp's foot is at 13 m";
  EXPECT_NEAR(WallClearance({30, 0, 0}, north, 60), 19.5f, 0.1f);
  EXPECT_EQ(WallClearance({-30, 0, 0}, north, 60), 60) << "a crate moves: it is no wall";
  EXPECT_EQ(WallClearance({60, 0, 0}, north, 60), 60);
}

}  // namespace
