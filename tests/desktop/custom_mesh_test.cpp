// Meshes made in code in the game window: drawn where their vertices are, in their vertex colours
// times the renderer's colour, and kept on the GPU only while something holds them.
#include <gtest/gtest.h>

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

// A ground big enough to be drawn in patches, turned and stretched by its object and seen from
// inside it, looking all ways: every pixel of it in view is drawn (no patch dropped by a wrong
// box, no crack where a near patch meets a far one with fewer triangles).
TEST_F(CustomMeshWindow, ALargeGroundSeenFromInsideHasNoHoles) {
  constexpr int kSamples = 101;  // 20 000 triangles
  auto ground = HeightGridMesh(kSamples, kSamples, 4.0f, std::vector<float>(kSamples * kSamples, 0.0f));
  const Bounds local = MeshBounds(*ground);
  wall->customMesh = ground;
  wall->color = Color::red;
  wall->transform().SetLocalScale({3, 1, 2});
  wall->transform().SetLocalEulerAngles({0, 90, 0});
  // Its middle under the camera: turned a quarter, local x runs along world -z and z along x.
  const Vector3 middle = Vector3(wall->transform().localToWorldMatrix() * glm::vec4(local.center, 1));
  wall->transform().SetPosition(wall->transform().position() - Vector3{middle.x, 0, middle.z});
  for (float yaw : {0.0f, 45.0f, 130.0f, 270.0f}) {
    Transform& cam = Camera::main()->transform();
    cam.SetPosition({20, 80, -15});  // the far half of the view beyond 150 m
    cam.SetLocalEulerAngles({25, yaw, 0});
    const desktop::Picture p = Shot();
    for (float x = 2; x < 1278; x += 1)
      for (float y = 30; y < 400; y += 1) {
        const Pixel px = At(p, {x, y});
        ASSERT_TRUE(px.r > 40 && px.r > 2 * px.g && px.r > 2 * px.b)
            << "yaw " << yaw << " at (" << x << ", " << y << "): " << int(px.r) << " " << int(px.g) << " " << int(px.b);
      }
  }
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
