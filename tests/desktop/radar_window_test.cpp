// The radar in the window: a round picture in the HUD's corner, the player's mark in its middle,
// the enemies' blips on it, and the scene left showing in the corners of its square.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using RadarWindow = WindowRun;

int Brightness(const desktop::Picture::Pixel& p) { return p.r + p.g + p.b; }
int Difference(const desktop::Picture::Pixel& a, const desktop::Picture::Pixel& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(RadarWindow, IsARoundPictureInTheCornerWithThePlayerAndTheEnemies) {
  StartGame();
  if (!engine().HasScene("6")) GTEST_SKIP() << "the game has no scene \"6\"";
  ASSERT_TRUE(engine().LoadSceneNow("6"));
  Frame(30);
  auto* camera = GameObject::Find("RadarCamera")->GetComponent<Camera>();
  const desktop::Picture p = Shot();
  SavePicture(p, "radar_level_6.png");
  const ViewportRect r = camera->rect;
  const auto at = [&](float u, float v) {  // fractions of the radar's square, from its lower left
    return p.At(static_cast<int>((r.x + u * r.width) * static_cast<float>(p.width)),
                static_cast<int>((1 - (r.y + v * r.height)) * static_cast<float>(p.height)));
  };
  const auto centre = at(0.5f, 0.5f), face = at(0.5f, 0.3f);
  EXPECT_GT(Brightness(centre), Brightness(face) + 150) << "the player's white mark on the dark face";
  // Just inside the square's corner the scene shows as it does just outside it: the picture is round.
  EXPECT_LT(Difference(at(0.03f, 0.97f), at(-0.03f, 0.97f)), 40);
  EXPECT_GT(Difference(face, at(-0.03f, 0.3f)), 40) << "the face is not the scene";
  int reddish = 0;
  for (float u = 0.05f; u < 0.95f; u += 0.01f)
    for (float v = 0.05f; v < 0.95f; v += 0.01f) {
      const auto px = at(u, v);
      reddish += px.r > px.g + 40 && px.r > px.b + 40;
    }
  EXPECT_GT(reddish, 10) << "the enemies' red blips";
}

}  // namespace
