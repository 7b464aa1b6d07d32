// Meshes made in code in the game window: drawn where their vertices are, in their vertex colours
// times the renderer's colour, and kept on the GPU only while something holds them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/height_grid_mesh.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using Pixel = desktop::Picture::Pixel;

bool Reddish(const Pixel& p) { return p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b; }
bool Bluish(const Pixel& p) { return p.b > 100 && p.b > 2 * p.r && p.b > 2 * p.g; }

// A 4 m square wall facing the camera, red on its left side and blue on its right, standing
// 20 m to the right of its object's origin.
std::shared_ptr<MeshData> Wall() {
  auto m = std::make_shared<MeshData>();
  m->vertices = {{18, 0, 0}, {18, 4, 0}, {22, 4, 0}, {22, 0, 0}};
  m->normals.assign(4, {0, 0, -1});
  m->colors = {Color::red, Color::red, Color::blue, Color::blue};
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

class CustomMeshWindow : public WindowRun {
 protected:
  void SetUp() override {
    WindowRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartBareRun();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.SetPosition({0, 2, -6});
    cam->AddComponent<Camera>()->farClipPlane = 1000;
    GameObject::Create("Sun")->AddComponent<Light>();
    // The object stands out of view; only its mesh is in front of the camera.
    wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    wall->transform().SetPosition({-20, 0, 0});
    Frame(2);
  }
  Pixel At(const desktop::Picture& p, Vector2 canvasPoint) {
    const Vector2 px = PixelOf(canvasPoint, {static_cast<float>(p.width), static_cast<float>(p.height)});
    return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
  }

  MeshRenderer* wall = nullptr;
};

}  // namespace

TEST_F(CustomMeshWindow, TheMeshIsDrawnWhereItsVerticesAreInItsVertexColours) {
  wall->customMesh = Wall();
  const desktop::Picture p = Shot();
  SavePicture(p, "custom_mesh.png");
  EXPECT_EQ(frontend().meshesDrawn(), 1) << "seen by its vertices' bounds, not its object's";
  EXPECT_TRUE(Reddish(At(p, {500, 360}))) << "left of the middle";
  EXPECT_TRUE(Bluish(At(p, {780, 360}))) << "right of the middle";
  const Pixel sky = At(p, {640, 700});
  EXPECT_FALSE(Reddish(sky) || Bluish(sky)) << "above the wall's top";

  wall->color = {0, 1, 1, 1};  // the renderer's colour multiplies the vertex colours
  const desktop::Picture tinted = Shot();
  EXPECT_LT(At(tinted, {500, 360}).r, 20) << "red times cyan is black";
  EXPECT_TRUE(Bluish(At(tinted, {780, 360})));
}

TEST_F(CustomMeshWindow, AMeshIsUploadedOnceAndFreedWhenNothingHoldsIt) {
  auto mesh = Wall();
  wall->customMesh = mesh;
  GameObject* twin = GameObject::Create("Twin");
  twin->transform.SetPosition({-20, 0, 5});
  twin->AddComponent<MeshRenderer>()->customMesh = mesh;
  Frame();
  EXPECT_EQ(frontend().meshesDrawn(), 2);
  EXPECT_EQ(frontend().customMeshesOnGpu(), 1) << "one upload for both renderers";
  wall->customMesh.reset();
  Frame();
  EXPECT_EQ(frontend().customMeshesOnGpu(), 1) << "the twin still draws it";
  twin->GetComponent<MeshRenderer>()->customMesh.reset();
  mesh.reset();
  Frame();
  EXPECT_EQ(frontend().customMeshesOnGpu(), 0);
  EXPECT_EQ(frontend().meshesDrawn(), 0) << "back to their built-in boxes, out of view";
  wall->customMesh = Wall();  // a new mesh, maybe where the old one was in memory
  EXPECT_TRUE(Reddish(At(Shot(), {500, 360})));
  EXPECT_EQ(frontend().customMeshesOnGpu(), 1);
}

// A hilly ground big enough to be drawn in patches at several levels, turned and stretched by its
// object and seen from inside it, looking all ways from high and low: every pixel of it in view
// is drawn (no patch dropped by a wrong box, no crack where patches at different levels meet).
TEST_F(CustomMeshWindow, ALargeGroundSeenFromInsideHasNoHoles) {
  constexpr int kSamples = 101;  // 20 000 triangles
  std::vector<float> heights(kSamples * kSamples);
  for (int z = 0; z < kSamples; ++z)
    for (int x = 0; x < kSamples; ++x)
      heights[static_cast<std::size_t>(z * kSamples + x)] = std::sin(0.35f * x) * std::cos(0.23f * z);
  auto ground = HeightGridMesh(kSamples, kSamples, 4.0f, heights);
  const Bounds local = MeshBounds(*ground);
  wall->customMesh = ground;
  wall->color = Color::red;
  wall->transform().SetLocalScale({3, 1, 2});
  wall->transform().SetLocalEulerAngles({0, 90, 0});
  // Its middle under the camera: turned a quarter, local x runs along world -z and z along x.
  const Vector3 middle = Vector3(wall->transform().localToWorldMatrix() * glm::vec4(local.center, 1));
  wall->transform().SetPosition(wall->transform().position() - Vector3{middle.x, 0, middle.z});
  // From 80 m every patch is far off; from 20 m the near ones keep every cell; from 3 m, looking
  // out level, the rims of far patches meet nearly edge on.
  struct View {
    float height, pitch;
  };
  for (View view : {View{80, 25}, View{20, 25}, View{3, 0}})
    for (float yaw : {0.0f, 45.0f, 130.0f, 270.0f}) {
      Transform& cam = Camera::main()->transform();
      cam.SetPosition({20, view.height, -15});
      cam.SetLocalEulerAngles({view.pitch, yaw, 0});
      const desktop::Picture p = Shot();
      for (float x = 2; x < 1278; x += 1)
        for (float y = 30; y < 350; y += 1) {
          const Pixel px = At(p, {x, y});
          ASSERT_TRUE(px.r > 40 && px.r > 2 * px.g && px.r > 2 * px.b)
              << "from " << view.height << " m, yaw " << yaw << " at (" << x << ", " << y << "): " << int(px.r) << " "
              << int(px.g) << " " << int(px.b);
        }
    }
}

// A blue road laid 6 cm above a ground of long waves, as the game lays its roads, seen from a
// height down its whole length: far away the ground is drawn with larger cells, which across a
// hollow would rise above the road, but no red of the ground shows through it anywhere.
TEST_F(CustomMeshWindow, FarAwayTheGroundStaysUnderARoadLaidOnIt) {
  constexpr int kSamples = 101;
  constexpr float kCell = 4, kHalf = (kSamples - 1) * kCell / 2;
  auto wave = [](float z) { return 2.5f * std::sin(z / 9); };
  std::vector<float> heights(kSamples * kSamples);
  for (int z = 0; z < kSamples; ++z)
    for (int x = 0; x < kSamples; ++x)
      heights[static_cast<std::size_t>(z * kSamples + x)] = wave(static_cast<float>(z) * kCell - kHalf);
  wall->customMesh = HeightGridMesh(kSamples, kSamples, kCell, heights);
  wall->color = Color::red;
  wall->transform().SetPosition({0, 0, 0});
  // The road follows the ground's samples along it (across, the ground is level), so that it lies
  // exactly 6 cm above the ground's own triangles.
  auto road = std::make_shared<MeshData>();
  for (int z = 0; z < kSamples; ++z) {
    const float at = static_cast<float>(z) * kCell - kHalf;
    for (float x : {-10.0f, 10.0f}) road->vertices.push_back({x, wave(at) + 0.06f, at});
    road->normals.insert(road->normals.end(), 2, {0, 1, 0});
    const auto i = static_cast<std::uint32_t>(2 * z);
    if (z > 0)
      for (std::uint32_t v : {i - 2, i, i - 1, i - 1, i, i + 1}) road->indices.push_back(v);
  }
  auto* strip = GameObject::Create("Road")->AddComponent<MeshRenderer>();
  strip->customMesh = road;
  strip->color = Color::blue;
  Transform& cam = Camera::main()->transform();
  cam.SetPosition({0, 40, -kHalf + 5});  // high enough to see into the far hollows
  cam.SetLocalEulerAngles({10, 0, 0});
  const desktop::Picture p = Shot();
  SavePicture(p, "road_far_away.png");
  // Up the middle of the view, from the foot of the picture to where the road ends far away.
  int blue = 0;
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = p.width / 2 - 8; x <= p.width / 2 + 8; ++x) {
      const Pixel px = p.At(x, y);
      ASSERT_FALSE(Reddish(px)) << "the ground over the road at (" << x << ", " << y << ") " << int(px.r) << " "
                                << int(px.g) << " " << int(px.b);
      blue += Bluish(px) ? 1 : 0;
    }
  EXPECT_GT(blue, 17 * p.height / 3) << "the road fills the lower part of the middle";
}

// A large mesh that is not a grid (squares standing apart, like a road's dashes), far from the
// camera: its patches keep every triangle there, where the ground's far kind would merge each
// square into a point.
TEST_F(CustomMeshWindow, FarAwayAMeshOfSmallPartsKeepsThem) {
  auto dashes = std::make_shared<MeshData>();
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 50; ++column) {
      const auto at = static_cast<std::uint32_t>(dashes->vertices.size());
      const float x = static_cast<float>(column) * 4 - 100, z = static_cast<float>(row) * 4 + 100;
      for (Vector3 v : {Vector3{x, 0, z}, Vector3{x, 0, z + 2}, Vector3{x + 2, 0, z + 2}, Vector3{x + 2, 0, z}})
        dashes->vertices.push_back(v);
      dashes->normals.insert(dashes->normals.end(), 4, {0, 1, 0});
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) dashes->indices.push_back(at + i);
    }
  wall->customMesh = dashes;  // 5000 triangles: drawn in patches
  wall->color = Color::red;
  wall->transform().SetPosition({0, 0, 0});
  Transform& cam = Camera::main()->transform();
  cam.SetPosition({0, 90, 0});  // every square more than 90 m away
  cam.SetLocalEulerAngles({40, 0, 0});
  const desktop::Picture p = Shot();
  int red = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Pixel px = p.At(x, y);  // lit only by the sky: the sun stands low in this run
      red += px.r > 40 && px.r > 2 * px.g && px.r > 2 * px.b ? 1 : 0;
    }
  // Half of the field's 200 m square is dashes; it fills a good part of the view.
  EXPECT_GT(red, p.width * p.height / 20);
}
