/*
 * Casts rays into small scenes and checks which collider they report, where, and under which
 * limits of length, layer and trigger handling. Most tests share a row of three static cubes along
 * x; the parameterised ones change the cubes' layers, put a trigger in front and repeat each ray
 * through a RayRegion, which must agree with Physics::Raycast. Others cover child colliders of a
 * body, very large ground and scenery that has moved. The last test checks the layer names from
 * which masks are built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "tests/physics/physics_fixture.hpp"

using namespace engine;
using physics_testing::PhysicsRun;

namespace {

class Rays : public PhysicsRun {
 protected:
  // Static boxes on the x axis at 5, 10 and 15 (1 m cubes), the first tagged "Terrain".
  void SetUp() override {
    PhysicsRun::SetUp();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("Block" + std::to_string(i));
      // The cubes are centred at 5, 10 and 15, so a ray from the origin meets their near faces at
      // 4.5, 9.5 and 14.5.
      o->transform.SetPosition({5.0f * static_cast<float>(i + 1), 0, 0});
      o->AddComponent<BoxCollider>();
      blocks.push_back(o);
    }
    blocks[0]->tag = "Terrain";
  }
  std::vector<GameObject*> blocks;
};

TEST_F(Rays, HitTheFirstColliderAndReportItsObjectPointNormalAndDistance) {
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come back as 4.5 units, not as
  // 2.25 multiples of the direction.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
  EXPECT_TRUE(hit.gameObject().CompareTag("Terrain"));
  EXPECT_EQ(hit.collider, blocks[0]->GetComponent<Collider>());
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

// One ray along +x with its limits and the object it must meet first; the name becomes part of the
// test's name, so it may hold only letters and digits.
struct RayCase {
  const char* name;
  float maxDistance;
  std::uint32_t mask;
  QueryTriggerInteraction triggers;
  int expectedBlock;  // -1: no hit; 3: the trigger
};

class RayRules : public Rays, public testing::WithParamInterface<RayCase> {};

TEST_P(RayRules, RespectLengthLayersAndTriggersAlsoInARegion) {
  // Its near face is at 1.5, ahead of all the cubes, so a ray that accepts triggers must report it
  // first.
  GameObject* trigger = TriggerBox("Zone", {2, 0, 0}, {1, 1, 1});
  blocks[1]->layer = 9;
  blocks[0]->layer = 2;  // "Ignore Raycast" when the mask is the default one
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool any = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
  // A region's rays find the same: one that stays inside among what the region gathered, one
  // that leaves the smaller region (an endless ray) as Physics::Raycast casts it.
  for (const float regionEnd : {std::min(c.maxDistance, 20.0f) + 0.5f, 3.0f}) {
    RayRegion region;
    region.Gather({-0.5f, -0.5f, -0.5f}, {regionEnd, 0.5f, 0.5f});
    RaycastHit inRegion;
    ASSERT_EQ(region.Raycast({0, 0, 0}, {1, 0, 0}, inRegion, c.maxDistance, c.mask, c.triggers), any) << regionEnd;
    if (any) {
      EXPECT_EQ(inRegion.collider, hit.collider) << regionEnd;
      // Compared exactly, without a tolerance: both ways of casting must give the identical
      // distance.
      EXPECT_EQ(inRegion.distance, hit.distance) << regionEnd;
    }
  }
  // Returns before expectedBlock is used as an index, since -1 cast to size_t would be far out of
  // range.
  if (c.expectedBlock < 0) {
    EXPECT_FALSE(any);
    return;
  }
  ASSERT_TRUE(any);
  EXPECT_EQ(&hit.gameObject(), c.expectedBlock == 3 ? trigger : blocks[static_cast<std::size_t>(c.expectedBlock)]);
}

// Block 0 is on layer 2 and block 1 on layer 9, so each mask decides which cube is met first: the
// default one passes over block 0, and taking out layer 9 as well leaves block 2. The two lengths
// lie either side of block 1's near face at 9.5: 9.0 misses it, 9.6 reaches it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayRules,
    testing::Values(RayCase{"DefaultSkipsTriggersAndIgnoreRaycast", Physics::kInfinity, Physics::DefaultRaycastLayers,
                            QueryTriggerInteraction::UseGlobal, 1},
                    RayCase{"AllLayers", Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore, 0},
                    RayCase{"TriggersWhenAsked", Physics::kInfinity, Physics::AllLayers,
                            QueryTriggerInteraction::Collide, 3},
                    RayCase{"MaskWithoutLayer9", Physics::kInfinity, Physics::DefaultRaycastLayers & ~(1u << 9),
                            QueryTriggerInteraction::Ignore, 2},
                    RayCase{"TooShort", 9.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, -1},
                    RayCase{"JustLongEnough", 9.6f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rays, HitAChildColliderOfABodyAndNameTheBody) {
  GameObject* car = Box("Car", {0, 10, 0});
  car->GetComponent<Rigidbody>()->isKinematic = true;
  // The roof has a collider but no body of its own, so the hit names the roof as the object and
  // the parent's body as the rigidbody. Its centre is at y = 11 and its top at 11.5.
  GameObject* roof = GameObject::Create("Roof", car);
  roof->transform.SetLocalPosition({0, 1, 0});
  roof->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.gameObject(), roof);
  EXPECT_EQ(hit.rigidbody, car->GetComponent<Rigidbody>());
  EXPECT_NEAR(hit.point.y, 11.5f, 1e-3f);
  const auto all = Physics::RaycastAll({0, 20, 0}, {0, -1, 0});
  // The ray goes through both: the roof's top is 8.5 below the start and the car's 9.5, and the
  // results must come nearest first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(&all[0].gameObject(), roof);
  EXPECT_EQ(&all[1].gameObject(), car);
  EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(Rays, AreExactOnAVeryLargeGround) {
  Ground(0, "Field")->GetComponent<BoxCollider>()->size = {4000, 1, 4000};
  // The field reaches 2000 m each way, so these starts lie near the middle, far out and close to a
  // corner. The ground's top is at y = 0, so the expected distance is simply the start's height,
  // down to 1 cm.
  for (const Vector3& from : {Vector3(0.8f, 0.5f, 1.3f), Vector3(-300, 0.3f, -1500), Vector3(1900, 0.01f, 1900)}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, {0, -1, 0}, hit, 1.0f)) << from.x << "," << from.z;
    EXPECT_NEAR(hit.distance, from.y, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  }
}

TEST_F(Rays, SeeMovedSceneryAfterTheNextStep) {
  blocks[0]->transform.SetPosition({0, 50, 0});
  // The move is only required to show in queries after a step, so one runs before the ray is cast.
  Simulate(0.02);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(&hit.gameObject(), blocks[1]);
}

using Layers = PhysicsRun;

TEST_F(Layers, NamesAreDefinedPerRunAndLookedUpBothWays) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Radar"), -1);
  LayerMask::Define(8, "Radar");
  LayerMask::Define(9, "Invisible");
  // A 32-bit mask has no bit for layer 40, so the definition must leave no name behind; the lookup
  // below gives -1.
  LayerMask::Define(40, "Nowhere");
  EXPECT_EQ(LayerMask::NameToLayer("Radar"), 8);
  EXPECT_EQ(LayerMask::LayerToName(9), "Invisible");
  // An unknown name adds no bits: the result is 256 + 512 = 768.
  EXPECT_EQ(LayerMask::GetMask({"Radar", "Invisible", "Unknown"}), (1u << 8) | (1u << 9));
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  StartRun();
  EXPECT_EQ(LayerMask::NameToLayer("Radar"), -1) << "a new run starts with the built-in names only";
}

}  // namespace
