// The pictures made in code (ui_sprites.hpp) in the window: each is its shape, not its rectangle:
// a point on the shape shows the image's colour, a point of the square beside the shape shows
// what lies beneath.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/desktop/render_plan.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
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
      {sprites::kArrow, {0, 0.3f}, {0, -0.7f}},          // the head; the notch at its back
  };
  constexpr Color kBright{0.9f, 0.9f, 0.9f, 1};
  constexpr float kSide = 140;
  GameObject* canvas = MakeCanvas("Canvas");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Wider than tall: a picture keeps its proportions in the middle square.
    const Vector2 centre{100 + 180 * static_cast<float>(i), 360};
    MakePanel(cases[i].sprite, canvas, centre, {kSide + 30, kSide}, kBright)->sprite = cases[i].sprite;
  }
  Frame(2);
  const desktop::Picture p = Shot();
  SavePicture(p, "ui_pictures.png");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Vector2 centre{100 + 180 * static_cast<float>(i), 360};
    const auto at = [&](Vector2 u) {
      const Vector2 px = PixelOf(centre + u * (kSide / 2));
      return p.At(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    EXPECT_TRUE(Near(at(cases[i].on), kBright, 30)) << cases[i].sprite << " is missing on its shape";
    EXPECT_TRUE(Near(at(cases[i].off), desktop::kNoCameraColour)) << cases[i].sprite << " fills its square";
  }
}

// A text with a Shadow has a dark copy of itself beside it, moved by the shadow's distance; the
// same text without one has none. White on a pale panel, as the HUD's texts over a pale sky.
TEST_F(UiPictures, AShadowedTextHasItsDarkCopyBesideIt) {
  StartBareRun();
  GameObject* canvas = MakeCanvas("Canvas");
  constexpr Color kPale{0.8f, 0.8f, 0.85f, 1};
  MakePanel("Back", canvas, {640, 360}, {1280, 720}, kPale);
  for (bool shadowed : {false, true}) {
    auto* text = MakeElement(shadowed ? "Shadowed" : "Plain", canvas, {shadowed ? 900.0f : 380.0f, 360}, {400, 120})
                     ->AddComponent<Text>();
    text->text = "HEALTH";
    text->fontSize = 60;
    text->color = Color::white;
    text->alignment = TextAnchor::MiddleCenter;
    if (!shadowed) continue;
    auto* shadow = text->gameObject().AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 1};
    shadow->effectDistance = {4, -4};
  }
  Frame(2);
  const desktop::Picture p = Shot();
  auto darkIn = [&](float left) {
    int dark = 0;
    for (int y = 300; y < 420; ++y)
      for (int x = static_cast<int>(left); x < static_cast<int>(left) + 400; ++x) {
        const desktop::Picture::Pixel px = p.At(x, y);
        dark += px.r < 60 && px.g < 60 && px.b < 60 ? 1 : 0;
      }
    return dark;
  };
  EXPECT_EQ(darkIn(180), 0) << "a text without a shadow has none";
  EXPECT_GT(darkIn(700), 400) << "the shadow's dark copy is missing";
}

}  // namespace
