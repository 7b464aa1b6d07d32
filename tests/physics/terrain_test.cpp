// Ground made of a grid of heights: rays and bodies meet it where HeightAt says, and the drawn
// mesh lies on the same triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/height_grid_mesh.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "tests/physics/physics_fixture.hpp"

using namespace engine;
using physics_testing::CallbackLog;
using physics_testing::PhysicsRun;

namespace {

// A bumpy sloped grid, 6 x 5 samples 2 m apart: a rise along x and z with a checkerboard of
// bumps, so that the two ways of splitting a cell give different heights at its middle.
constexpr int kColumns = 6, kRows = 5;
constexpr float kCell = 2;

std::vector<float> BumpyHeights() {
  std::vector<float> h;
  for (int z = 0; z < kRows; ++z)
    for (int x = 0; x < kColumns; ++x)
      h.push_back(0.4f * static_cast<float>(x) + 0.25f * static_cast<float>(z) + ((x + z) % 2 ? 1.1f : -0.6f));
  return h;
}

// Local points: sample corners, the middles of edges and diagonals, and points either side of a
// cell's diagonal (the grid spans x -5..5 and z -4..4).
const std::vector<Vector2> kLocalPoints = {
    {-5, -4},       {5, 4},         {-1, 0},       {3, -2},       // corners of cells (the last two inside)
    {0, 0},         {-4, -3},       {2, 1},        {4.9f, 3.9f},  // middles of cells: on the diagonal
    {-3.4f, -3.6f}, {-2.6f, -2.4f},                               // just before and after one diagonal
    {0.5f, -1.5f},  {1.5f, -0.5f},  {-4.5f, 2.7f},                // near corners, either side
    {-2, -1},       {1, 2},                                       // middles of cell edges
};

struct Placement {
  const char* name;
  Vector3 position;
  float yaw;
  Vector3 scale;
};

class TerrainRays : public PhysicsRun, public testing::WithParamInterface<Placement> {
 protected:
  TerrainCollider* MakeTerrain() {
    GameObject* o = GameObject::Create("Terrain");
    o->transform.SetPosition(GetParam().position);
    o->transform.SetEulerAngles({0, GetParam().yaw, 0});
    o->transform.SetLocalScale(GetParam().scale);
    auto* t = o->AddComponent<TerrainCollider>();
    t->columns = kColumns;
    t->rows = kRows;
    t->cellSize = kCell;
    t->SetHeights(BumpyHeights());
    return t;
  }
  // The world point of the surface above local (x, z).
  Vector3 Surface(const TerrainCollider& t, float x, float z) const {
    return t.transform().TransformPoint({x, t.HeightAt(x, z), z});
  }
};

TEST_P(TerrainRays, ARayStraightDownHitsWhereHeightAtSays) {
  TerrainCollider* terrain = MakeTerrain();
  for (const Vector2& p : kLocalPoints) {
    const Vector3 expected = Surface(*terrain, p.x, p.y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(expected + Vector3{0, 30, 0}, {0, -1, 0}, hit)) << p.x << ", " << p.y;
    EXPECT_EQ(hit.collider, terrain);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, expected.y, 2e-3f) << "at local " << p.x << ", " << p.y;
    EXPECT_NEAR(hit.distance, 30.0f, 2e-3f);
    EXPECT_GT(hit.normal.y, 0.3f) << "the surface faces up, toward the ray";
  }
}

TEST_P(TerrainRays, ASlantingRayHitsTheSurfaceAndNothingAboveIt) {
  TerrainCollider* terrain = MakeTerrain();
  const Vector3 target = Surface(*terrain, 0.7f, -0.9f);
  for (const Vector3& direction : {Vector3{1, -1, 0.5f}, Vector3{-0.3f, -0.7f, -1}, Vector3{0.05f, -1, 0}}) {
    RaycastHit hit;
    // Toward the target from 10 m above it, higher than any of the bumps.
    const Vector3 from = target - glm::normalize(direction) * (10 / std::abs(glm::normalize(direction).y));
    ASSERT_TRUE(Physics::Raycast(from, direction, hit));
    const Vector3 local = terrain->transform().InverseTransformPoint(hit.point);
    EXPECT_NEAR(local.y, terrain->HeightAt(local.x, local.z), 3e-3f) << "the hit lies on the surface";
    // Points along the ray before the hit are all above the ground, where there is ground.
    for (float f = 0; f < 0.99f; f += 0.02f) {
      const Vector3 before =
          terrain->transform().InverseTransformPoint(hit.point - glm::normalize(direction) * hit.distance * (1 - f));
      if (std::abs(before.x) <= 5 && std::abs(before.z) <= 4) {
        EXPECT_GT(before.y, terrain->HeightAt(before.x, before.z) - 1e-3f);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, TerrainRays,
                         testing::Values(Placement{"AtTheOrigin", {0, 0, 0}, 0, {1, 1, 1}},
                                         Placement{"MovedAndTurned", {40, -7, 12}, 35, {1, 1, 1}},
                                         Placement{"Stretched", {-3, 2, 5}, -20, {2, 1.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

using Terrain = PhysicsRun;

TerrainCollider* FlatTerrain(const std::string& name, int columns, int rows, float cell, float height = 0,
                             GameObject* parent = nullptr) {
  auto* t = GameObject::Create(name, parent)->AddComponent<TerrainCollider>();
  t->columns = columns;
  t->rows = rows;
  t->cellSize = cell;
  t->SetHeights(std::vector<float>(static_cast<std::size_t>(columns * rows), height));
  return t;
}

float GroundBelow(const Vector3& from) {
  RaycastHit hit;
  return Physics::Raycast(from, {0, -1, 0}, hit) ? hit.point.y : -1000.0f;
}

TEST(HeightAt, EdgesAndCornersAreExactAndOutsideTakesTheNearestEdge) {
  TerrainCollider t;
  t.columns = kColumns;
  t.rows = kRows;
  t.cellSize = kCell;
  t.SetHeights(BumpyHeights());
  const std::vector<float> h = BumpyHeights();
  EXPECT_FLOAT_EQ(t.HeightAt(-5, -4), h[0]);
  EXPECT_FLOAT_EQ(t.HeightAt(5, 4), h.back());
  EXPECT_FLOAT_EQ(t.HeightAt(-1, 0), h[2 * kColumns + 2]);
  EXPECT_FLOAT_EQ(t.HeightAt(-50, -4), h[0]) << "beyond the -x edge";
  EXPECT_FLOAT_EQ(t.HeightAt(5, 90), h.back()) << "beyond the +z edge";
  EXPECT_FLOAT_EQ(t.HeightAt(80, -1), t.HeightAt(5, -1));
  // The middle of a cell is on its diagonal from (x+1, z) to (x, z+1): the mean of those two.
  EXPECT_FLOAT_EQ(t.HeightAt(-4, -3), (h[1] + h[kColumns]) * 0.5f);
  t.SetHeights({h[0], h[1], h[2]});
  EXPECT_FLOAT_EQ(t.HeightAt(5, 4), 0.0f) << "missing heights are 0";
}

TEST_F(Terrain, ChangingHeightsOrTheGridRebuildsTheShape) {
  TerrainCollider* t = FlatTerrain("Terrain", 5, 5, 1, 1);
  EXPECT_NEAR(GroundBelow({0.3f, 10, 0.2f}), 1.0f, 1e-3f);
  t->SetHeights(std::vector<float>(25, 2.5f));
  Simulate(0.02);
  EXPECT_NEAR(GroundBelow({0.3f, 10, 0.2f}), 2.5f, 1e-3f) << "new heights";
  t->SetHeight(12, 4);  // the middle sample
  Simulate(0.02);
  EXPECT_NEAR(GroundBelow({0, 10, 0}), 4.0f, 1e-3f);
  EXPECT_NEAR(GroundBelow({0.5f, 10, 0}), 3.25f, 1e-3f);
  t->cellSize = 3;
  Simulate(0.02);
  EXPECT_NEAR(GroundBelow({5.5f, 10, 0}), 2.5f, 1e-3f) << "bigger cells reach further";
  t->columns = 2;
  t->rows = 2;
  t->SetHeights({0, 0, 6, 6});
  Simulate(0.02);
  EXPECT_NEAR(GroundBelow({0, 10, 0}), 3.0f, 1e-3f) << "a single cell rising along z";
  EXPECT_EQ(GroundBelow({2, 10, 0}), -1000.0f) << "nothing beyond the smaller grid";
}

TEST_F(Terrain, ABoxDroppedOnASlopeComesToRestOnItAndHearsTheCollision) {
  // 15 degrees rising along z, within the grip of the box's friction.
  TerrainCollider* t = FlatTerrain("Hill", 21, 21, 2);
  const float rise = std::tan(glm::radians(15.0f)) * 2;
  for (int z = 0; z < 21; ++z)
    for (int x = 0; x < 21; ++x) t->SetHeight(static_cast<std::size_t>(z * 21 + x), rise * static_cast<float>(z));
  const Vector3 start{1.3f, t->HeightAt(1.3f, 2.1f) + 0.9f, 2.1f};
  GameObject* box = Box("Crate", start);
  auto* log = box->AddComponent<CallbackLog>();
  Simulate(4);
  const Vector3 p = box->transform.position();
  EXPECT_NEAR(p.y - t->HeightAt(p.x, p.z), 0.5f / std::cos(glm::radians(15.0f)), 0.05f) << "resting on the slope";
  EXPECT_NEAR(glm::length(box->GetComponent<Rigidbody>()->velocity()), 0.0f, 0.05f);
  EXPECT_LT(glm::distance(Vector2(p.x, p.z), Vector2(start.x, start.z)), 1.5f) << "it does not slide away";
  EXPECT_NEAR(glm::dot(box->transform.up(), glm::normalize(Vector3{0, 2, -rise})), 1.0f, 0.01f) << "flat on the slope";
  EXPECT_EQ(log->Count("CollisionEnter:Hill"), 1);
}

TEST_F(Terrain, FastFallingBodiesDoNotPassThrough) {
  TerrainCollider* t = FlatTerrain("Ground", 11, 11, 4, 3);
  t->SetHeight(60, 5);  // one steep bump in the middle, 2 m over 4 m
  GameObject* ball = Ball("Ball", {0.5f, 150, 0.5f}, 0.2f);
  GameObject* crate = Box("Crate", {7, 150, -6}, {0.4f, 0.4f, 0.4f});
  bool landed = false;
  for (int frame = 0; frame < 300; ++frame) {  // over 50 m/s when they land
    Simulate(0.02);
    const Vector3 p = ball->transform.position();
    landed = landed || p.y < 6;
    if (std::abs(p.x) < 19 && std::abs(p.z) < 19) {  // the ball rolls off the bump, maybe off the grid
      ASSERT_GT(p.y - t->HeightAt(p.x, p.z), 0.15f) << "frame " << frame;
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_NEAR(crate->transform.position().y, 3.2f, 0.01f);
}

TEST_F(Terrain, TriggersMeetTerrainBothWays) {
  FlatTerrain("Ground", 5, 5, 4, 0);
  // A zone riding on a body, lowered into the ground.
  GameObject* car = Box("Car", {0, 3, 0});
  car->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* zone = TriggerBox("Zone", {0, 3, 0}, {1, 1, 1});
  zone->transform.SetParent(&car->transform);
  auto* zoneLog = zone->AddComponent<CallbackLog>();
  // Terrain as a trigger: a ball falls through it and is told.
  TerrainCollider* mist = FlatTerrain("Mist", 3, 3, 2, 0);
  mist->transform().SetPosition({30, 5, 0});
  mist->isTrigger = true;
  GameObject* ball = Ball("Ball", {30, 6, 0});
  auto* ballLog = ball->AddComponent<CallbackLog>();
  Simulate(0.2);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ground"), 0);
  car->transform.SetPosition({0, 0.2f, 0});
  Simulate(1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ground"), 1);
  EXPECT_EQ(ballLog->Count("TriggerEnter:Mist"), 1);
  EXPECT_LT(ball->transform.position().y, 4.0f) << "fell through the trigger";
}

TEST_F(Terrain, StaysStaticUnderABodyAndFollowsItsTransformLikeScenery) {
  GameObject* carrier = GameObject::Create("Carrier");
  carrier->AddComponent<Rigidbody>()->useGravity = false;
  TerrainCollider* t = FlatTerrain("Deck", 3, 3, 4, 0, carrier);
  Simulate(0.1);
  EXPECT_EQ(t->attachedRigidbody(), nullptr);
  EXPECT_NEAR(GroundBelow({1, 10, 1}), 0.0f, 1e-3f);
  carrier->transform.SetPosition({0, 2, 100});
  Simulate(0.02);
  EXPECT_NEAR(GroundBelow({1, 10, 101}), 2.0f, 1e-3f) << "moved with its object";
}

TEST_F(Terrain, TheMeshLiesOnTheSameTrianglesAsTheCollider) {
  TerrainCollider t;
  t.columns = kColumns;
  t.rows = kRows;
  t.cellSize = kCell;
  t.SetHeights(BumpyHeights());
  const std::vector<Color> colors(10, Color::red);  // fewer than the samples
  const auto mesh = HeightGridMesh(t.columns, t.rows, t.cellSize, t.heights(), &colors);
  ASSERT_EQ(mesh->vertices.size(), std::size_t{kColumns * kRows});
  ASSERT_EQ(mesh->indices.size(), std::size_t{(kColumns - 1) * (kRows - 1) * 6});
  for (const Vector3& v : mesh->vertices) EXPECT_FLOAT_EQ(v.y, t.HeightAt(v.x, v.z));
  EXPECT_FLOAT_EQ(mesh->vertices.front().x, -5.0f);
  EXPECT_FLOAT_EQ(mesh->vertices.back().z, 4.0f);
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const Vector3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                  c = mesh->vertices[mesh->indices[i + 2]];
    // Any point inside a drawn triangle is on the collider's surface.
    for (const Vector3& w : {Vector3{1, 1, 1}, Vector3{4, 1, 1}, Vector3{1, 1, 6}}) {
      const Vector3 p = (a * w.x + b * w.y + c * w.z) / (w.x + w.y + w.z);
      EXPECT_NEAR(p.y, t.HeightAt(p.x, p.z), 1e-4f) << "triangle " << i / 3;
    }
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "counter-clockwise seen from above";
  }
  for (const Vector3& n : mesh->normals) {
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    EXPECT_GT(n.y, 0.0f);
  }
  ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
  EXPECT_EQ(mesh->colors[9], Color::red);
  EXPECT_EQ(mesh->colors[10], Color::white) << "missing colours are white";
  EXPECT_TRUE(HeightGridMesh(3, 3, 1, {})->colors.empty()) << "no colours asked for";
}

TEST(HeightGridMeshTest, NormalsOfAPlainSlopeAreTheSlopesNormalEverywhere) {
  std::vector<float> heights;
  for (int z = 0; z < 4; ++z)
    for (int x = 0; x < 5; ++x) heights.push_back(0.5f * static_cast<float>(x));
  const auto mesh = HeightGridMesh(5, 4, 1, heights);
  const Vector3 expected = glm::normalize(Vector3{-0.5f, 1, 0});
  for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::dot(n, expected), 1.0f, 1e-5f);
}

}  // namespace
