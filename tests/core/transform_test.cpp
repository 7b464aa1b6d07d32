/*
 * Pins down the rotation conventions and the parent and child arithmetic of transforms: +z is
 * forward, +y is up and angles are in degrees. Vectors are compared through ExpectNear, axis by
 * axis, because rotations leave small rounding errors. The hierarchy tests build objects inside
 * the shared fixture, while the angle test works on plain values.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
using TransformTest = testing_support::FreshRun;
}  // namespace

TEST(EulerAngles, RoundTripAndAxisConventions) {
  struct Case {
    Vector3 euler;
    Vector3 forward;  // where +z ends up
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},           // yaw right
      {{0, 270, 0}, {-1, 0, 0}}, {{30, 0, 0}, {0, -0.5f, 0.866f}},  // positive pitch looks down
      {{10, 200, 350}, {}},
  };
  for (const auto& c : cases) {
    const Quaternion q = EulerToQuaternion(c.euler);
    // The tolerance is wider than the default because these are degrees, with values up to 350,
    // rather than unit vectors.
    ExpectNear(QuaternionToEuler(q), c.euler, 1e-2f);
    // A zero vector marks a case with no expected direction, which is checked for the round trip
    // only. No rotation can turn forward into zero.
    if (c.forward != Vector3{}) ExpectNear(q * vec3::forward, c.forward);
  }
  EXPECT_NEAR(QuaternionToEuler(EulerToQuaternion({-10, 0, 0})).x, 350.0f, 1e-2f) << "angles in [0, 360)";
}

TEST_F(TransformTest, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  parent->transform.SetPosition({10, 0, 0});
  parent->transform.SetEulerAngles({0, 90, 0});
  child->transform.SetLocalPosition({0, 0, 2});
  // The parent's quarter turn takes the child's local +z to world +x, so the child stands at 10 +
  // 2 = 12.
  ExpectNear(child->transform.position(), {12, 0, 0});
  ExpectNear(child->transform.forward(), {1, 0, 0});
  ExpectNear(parent->transform.TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent->transform.InverseTransformPoint({12, 0, 0}), {0, 0, 2});

  child->transform.SetParent(nullptr);
  ExpectNear(child->transform.position(), {12, 0, 0});
  // The child had no rotation of its own. Once detached, it must hold the parent's 90 degrees
  // itself to keep facing the same way.
  ExpectNear(child->transform.eulerAngles(), {0, 90, 0});
  EXPECT_EQ(parent->transform.childCount(), 0);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
  GameObject* go = GameObject::Create("A");
  go->transform.SetPosition({1, 0, 1});
  go->transform.LookAt(Vector3{1, 0, -5});
  // The target lies 6 units straight along -z from (1, 0, 1), which gives the unit direction (0,
  // 0, -1).
  ExpectNear(go->transform.forward(), {0, 0, -1});
  ExpectNear(go->transform.up(), {0, 1, 0});
}

TEST_F(TransformTest, FindByPathAmongChildren) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject::Create("B", a);
  ASSERT_NE(root->transform.Find("A/B"), nullptr);
  EXPECT_EQ(root->transform.Find("A/B")->gameObject().name, "B");
  EXPECT_EQ(root->transform.Find("B"), nullptr) << "only direct children by plain name";
}
