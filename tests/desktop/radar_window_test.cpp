// The radar in the window: a round face in a light ring in the HUD's corner, the player's arrow in
// its middle, the enemies' blips on it, and the scene left showing in the corners of its square.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using RadarWindow = WindowRun;

int Brightness(const desktop::Picture::Pixel& p) { return p.r + p.g + p.b; }
int Difference(const desktop::Picture::Pixel& a, const desktop::Picture::Pixel& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(RadarWindow, IsARingedRoundFaceWithThePlayersArrowAndTheEnemies) {
  StartGame();
  if (!engine().HasScene("6")) GTEST_SKIP() << "the game has no scene \"6\"";
  ASSERT_TRUE(engine().LoadSceneNow("6"));
  Frame(2);
  GameObject* start = GameObject::Find("StartLevel");
  ASSERT_NE(start, nullptr);
  start->GetComponent<Button>()->Click();  // the HUD comes after the start panel
  Frame(30);
  const UiRect r = CanvasRect(*GameObject::Find("RadarFrame"));
  const desktop::Picture p = Shot();
  SavePicture(p, "radar_level_6.png");
  const auto at = [&](float u, float v) {  // fractions of the radar's square, from its lower left
    const Vector2 px = PixelOf({r.x + u * r.width, r.y + v * r.height});
    return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  const auto arrow = at(0.5f, 0.52f), face = at(0.5f, 0.3f), ring = at(0.5f, 0.015f);
  EXPECT_GT(Brightness(arrow), Brightness(face) + 300) << "the player's white arrow on the dark face";
  EXPECT_GT(Brightness(ring), Brightness(face) + 300) << "the light ring around the face";
  EXPECT_LT(Brightness(at(0.5f, 0.44f)), Brightness(face) + 60) << "the arrow is a head, not a block";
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
