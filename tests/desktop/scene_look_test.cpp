// How the 3D scene looks: the sun's shadows and smooth (multisampled) edges at each quality, and
// the scene's sky and haze.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/sky.hpp"
#include "engine/services/quality_settings.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using Picture = desktop::Picture;

constexpr Color kBlock{0.9f, 0.1f, 0.1f, 1};

// A camera 30 m up looking straight down at grey ground, a sun 60° up shining north, and a block
// turned 30° floating 6 m up: its shadow falls 3.5 m north of it, above it in the picture.
class SceneLook : public WindowRun {
 protected:
  // Mesa's software renderer leaves multisampling off unless asked.
  desktop::DesktopOptions Options() const override {
    auto options = WindowRun::Options();
    options.softwareMultisample = true;
    return options;
  }
  void SetUp() override {
    WindowRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartBareRun();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform.SetPosition({0, 30, 0});
    cam->transform.SetEulerAngles({90, 0, 0});
    cam->AddComponent<Camera>()->farClipPlane = 500;
    GameObject::Create("Sun")->transform.SetEulerAngles({60, 0, 0});
    GameObject::Find("Sun")->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform.SetLocalScale({200, 1, 200});
    auto* plane = ground->AddComponent<MeshRenderer>();
    plane->mesh = PrimitiveMesh::Plane;
    plane->color = Color::grey;
    plane->castShadows = false;
    GameObject* block = GameObject::Create("Block");
    block->transform.SetPosition({0, 6, 0});
    block->transform.SetEulerAngles({0, 30, 0});
    block->transform.SetLocalScale({2, 2, 2});
    this->block = block->AddComponent<MeshRenderer>();
    this->block->color = kBlock;
    Frame(2);
  }

  // The ground under the block's shadow and lit ground beside it, as one brightness each.
  static int Brightness(const Picture::Pixel& p) { return p.r + p.g + p.b; }
  int ShadowSpot(const Picture& p) { return Brightness(p.At(640, 291)); }
  int LitGround(const Picture& p) { return Brightness(p.At(840, 291)); }

  MeshRenderer* block = nullptr;
};

}  // namespace

TEST_F(SceneLook, ABlockShadowsTheGroundAtHighQualityOnly) {
  QualitySettings::SetQualityLevel(1);
  const Picture high = Shot();
  SavePicture(high, "shadow_high.png");
  EXPECT_LT(ShadowSpot(high), LitGround(high) * 3 / 4) << "the block's shadow darkens the ground";
  QualitySettings::SetQualityLevel(0);
  const Picture low = Shot();
  EXPECT_NEAR(ShadowSpot(low), LitGround(low), 6) << "no shadows at low quality";
}

TEST_F(SceneLook, OnlySolidCastersThrowShadows) {
  QualitySettings::SetQualityLevel(1);
  struct Case {
    const char* what;
    bool casts;
    float alpha;
    bool shadowed;
  };
  for (const Case& c : {Case{"a solid caster", true, 1, true}, Case{"castShadows off", false, 1, false},
                        Case{"see-through", true, 0.5f, false}}) {
    block->castShadows = c.casts;
    block->color.a = c.alpha;
    const Picture p = Shot();
    EXPECT_EQ(ShadowSpot(p) < LitGround(p) * 3 / 4, c.shadowed) << c.what;
  }
}

TEST_F(SceneLook, HighQualitySmoothsTheEdgesOfShapesWhereTheContextCan) {
  QualitySettings::SetQualityLevel(1);
  const Picture high = Shot();
  SavePicture(high, "edges_high.png");
  if (frontend().sceneSamples() == 1) GTEST_SKIP() << "this GL context offers no multisampling";
  // Along the rows through the block, the pixel where its turned edge crosses the ground blends
  // the two colours: neither the block's nor the ground's.
  const Picture::Pixel inside = high.At(640, 360), ground = high.At(900, 360);
  auto blended = [&](const Picture::Pixel& p) {
    auto between = [](int v, int a, int b) { return v > std::min(a, b) + 8 && v < std::max(a, b) - 8; };
    return between(p.r, inside.r, ground.r) || between(p.g, inside.g, ground.g);
  };
  int rows = 0, blendedRows = 0;
  for (int y = 345; y < 375; ++y) {
    int x = 640;
    while (x < 760 && std::abs(Brightness(high.At(x, y)) - Brightness(inside)) < 12) ++x;
    if (x == 640 || x == 760) continue;
    ++rows;
    blendedRows += blended(high.At(x, y));
  }
  ASSERT_GT(rows, 20);
  EXPECT_GT(blendedRows, rows / 2);
  QualitySettings::SetQualityLevel(0);
  Shot();
  EXPECT_EQ(frontend().sceneSamples(), 1) << "no multisampling at low quality";
}

TEST_F(SceneLook, TheScenesSkyColoursTheSkyAndItsHazeHidesFarThings) {
  GameObject::Find("Main Camera")->transform.SetEulerAngles({0, 0, 0});  // level, looking north
  GameObject* far = GameObject::Create("FarBlock");
  far->transform.SetPosition({0, 30, 300});
  far->transform.SetLocalScale({60, 60, 60});
  far->AddComponent<MeshRenderer>()->color = kBlock;
  const Picture clear = Shot();
  EXPECT_GT(clear.At(640, 360).r, 150) << "without a Sky, no haze this near: the block shows";
  auto* sky = GameObject::Find("Sun")->AddComponent<Sky>();
  sky->look.zenith = {0.8f, 0.1f, 0.8f, 1};
  sky->look.fog = {0.1f, 0.7f, 0.2f, 1};
  sky->look.fogDistance = 200;
  const Picture dressed = Shot();
  SavePicture(dressed, "sky.png");
  EXPECT_TRUE(Near(dressed.At(640, 360), sky->look.fog)) << "the block 300 m off is lost in the haze";
  const Picture::Pixel top = dressed.At(640, 2);
  EXPECT_GT(top.r, 2 * top.g) << "the zenith's colour at the top";
  EXPECT_GT(top.b, 2 * top.g);
}
