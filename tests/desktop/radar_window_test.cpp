// The radar in the window: a round face in a light ring in the HUD's corner, the player's arrow in
// its middle, the enemies' blips on it, and the scene left showing in the corners of its square.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/game_manager_script.hpp"
#include "game/level/goal_marker.hpp"
#include "game/opponents/radar.hpp"
#include "game/opponents/radar_screen.hpp"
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

// The next point due north at the N's own distance puts its yellow blip right under the N: the
// letter still reads: light, inside a dark edge, over the blip.
TEST_F(RadarWindow, TheNorthMarkReadsOverTheYellowBlipUnderIt) {
  StartGame();
  ASSERT_TRUE(engine().LoadSceneNow("1"));
  Frame(2);
  GameObject::Find("HintOk")->GetComponent<Button>()->Click();
  Frame(10);
  auto* marker = FindObjectOfType<game::GoalMarker>();
  auto* radar = FindObjectOfType<game::Radar>();
  auto* screen = FindObjectOfType<game::RadarScreen>();
  auto* gm = FindObjectOfType<game::GameManagerScript>();
  ASSERT_TRUE(marker && radar && screen && gm && gm->Vehicle);
  Vector3 point;
  ASSERT_TRUE(marker->NamesPoint(point));
  const float north = glm::length(screen->RadarNorth->anchoredPosition);  // the N's distance on the face
  GameObject& car = *gm->Vehicle;
  for (int i = 0; i < 3; ++i) {  // the point named may move on as the car is put back
    const Vector3 at = point - Vector3{0, 0, radar->switchDistance * north / screen->rimRadius};
    car.transform.SetPositionAndRotation({at.x, car.transform.position().y, at.z}, Quaternion{1, 0, 0, 0});
    car.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Frame(2);
    ASSERT_TRUE(marker->NamesPoint(point));
  }
  GameObject* blip = GameObject::Find("NextPointBlip");
  ASSERT_TRUE(blip && blip->activeInHierarchy());
  const UiRect n = CanvasRect(screen->RadarNorth->gameObject());
  const UiRect b = CanvasRect(*blip);
  ASSERT_LT(glm::length(n.center() - b.center()), 4.0f) << "the blip is not under the N";
  const desktop::Picture p = Shot();
  SavePicture(p, "radar_north_over_blip.png");
  int light = 0, dark = 0;
  const Vector2 from = PixelOf({b.x, b.y + b.height}), to = PixelOf({b.x + b.width, b.y});
  for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x)
    for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y) {
      const auto c = p.At(x, y);
      light += c.r > 215 && c.g > 215 && c.b > 215;  // lighter than the yellow blip
      dark += Brightness(c) < 150;
    }
  EXPECT_GT(light, 10) << "no letter lighter than the blip";
  EXPECT_GT(dark, 10) << "no dark edge round the letter";
}

}  // namespace
