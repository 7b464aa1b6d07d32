// The pictures made in code (ui_sprites.hpp) in the window: each is its shape, not its rectangle:
// a point on the shape shows the image's colour, a point of the square beside the shape shows
// what lies beneath.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/desktop/render_plan.hpp"
#include "engine/ui/ui_sprites.hpp"
#include "tests/desktop/ui_fixture.hpp"
#include "tests/desktop/window_fixture.hpp"

using namespace engine;
using namespace desktop_testing;

namespace {

using UiPictures = WindowRun;

struct PictureCase {
  const char* sprite;
  Vector2 on, off;  // -1..1 across the picture's square, y up
};

TEST_F(UiPictures, EachIsDrawnAsItsShapeInTheImagesColour) {
  StartBareRun();
  const std::vector<PictureCase> cases = {
      {sprites::kCoin, {0.7f, 0}, {0.85f, 0.85f}},       // the coin's face; the square's corner
      {sprites::kStar, {0, 0}, {0, -0.8f}},              // the middle; between the two lower points
      {sprites::kLock, {0.5f, -0.6f}, {0, 0.4f}},        // the body; inside the shackle
      {sprites::kPause, {0.34f, 0}, {0, 0}},             // a bar; between the bars
      {sprites::kReset, {-0.6f, 0}, {0, 0}},             // the ring; its middle
      {sprites::kMirror, {0.9f, -0.14f}, {0.8f, 0.8f}},  // the frame's side; beside the stalk
  };
  constexpr Color kBright{0.9f, 0.9f, 0.9f, 1};
  constexpr float kSide = 160;
  GameObject* canvas = MakeCanvas("Canvas");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Wider than tall: a picture keeps its proportions in the middle square.
    const Vector2 centre{120 + 200 * static_cast<float>(i), 360};
    MakePanel(cases[i].sprite, canvas, centre, {kSide + 40, kSide}, kBright)->sprite = cases[i].sprite;
  }
  Frame(2);
  const desktop::Picture p = Shot();
  SavePicture(p, "ui_pictures.png");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Vector2 centre{120 + 200 * static_cast<float>(i), 360};
    const auto at = [&](Vector2 u) {
      const Vector2 px = PixelOf(centre + u * (kSide / 2));
      return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    EXPECT_TRUE(Near(at(cases[i].on), kBright, 30)) << cases[i].sprite << " is missing on its shape";
    EXPECT_TRUE(Near(at(cases[i].off), desktop::kNoCameraColour)) << cases[i].sprite << " fills its square";
  }
}

}  // namespace
