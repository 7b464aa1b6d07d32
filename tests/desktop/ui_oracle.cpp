/*
 * Replays the UI's painting at one point. It walks the canvases and their objects in draw order,
 * carrying a running colour, the name of the object that last changed it and a flag for doubt. The
 * doubt is not final: an opaque image drawn later hides what lies beneath and clears it. The grid
 * function repeats this walk at the middle of each cell and keeps the points that end with a
 * colour and no doubt.
 */
#include "tests/desktop/ui_oracle.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tree.hpp"

using namespace engine;

namespace desktop_testing {
namespace {

constexpr float kEdgeMargin = 3.0f;  // canvas units

// Measures to the four edge lines without checking that p lies between their ends, so callers
// first make sure r contains p.
bool NearEdge(const UiRect& r, Vector2 p) {
  return std::fabs(p.x - r.x) < kEdgeMargin || std::fabs(p.x - (r.x + r.width)) < kEdgeMargin ||
         std::fabs(p.y - r.y) < kEdgeMargin || std::fabs(p.y - (r.y + r.height)) < kEdgeMargin;
}

// The fill method counts only when the type is not Simple: a Simple image passes even with
// Radial360 set.
bool Plain(const Image& image) {
  if (!image.sprite.empty() || UiRotation(image.gameObject()) != 0) return false;
  return image.type == Image::Type::Simple || image.fillMethod != Image::FillMethod::Radial360;
}

// Treats `under` as opaque, so the result is too: 0.2 under 1.0 at alpha 0.5 gives 0.6.
Color Blend(const Color& under, const Color& over) {
  const float a = over.a;
  return {under.r * (1 - a) + over.r * a, under.g * (1 - a) + over.g * a, under.b * (1 - a) + over.b * a, 1};
}

bool InScrollArea(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<ScrollRect>()) return true;
  return false;
}

}  // namespace

std::optional<UiExpectation> ExpectedUiAt(Vector2 fraction, std::optional<Color> backdrop) {
  std::optional<Color> known = backdrop;
  bool anyImage = false;
  std::string top = "(backdrop)";
  bool uncertain = false;
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    // Each canvas has its own size, so the fraction is scaled afresh for each.
    const Vector2 p = fraction * canvas->size();
    ForEachInDrawOrder(*canvas, [&](GameObject& o) {
      const UiRect r = CanvasRect(o);
      if (r.width <= 0 || r.height <= 0 || !r.Contains(p)) return;
      const float alpha = UiAlpha(o);
      if (alpha <= 0) return;
      const bool drawsSomething =
          !o.GetComponents<Image>().empty() || o.GetComponent<Text>() || o.GetComponent<Scrollbar>();
      if (!drawsSomething) return;
      // Returns before looking at the images, so even an opaque one here leaves doubt until a
      // later object covers it.
      if (NearEdge(r, p) || o.GetComponent<Button>() || o.GetComponent<Scrollbar>() || InScrollArea(o)) {
        uncertain = true;
        return;
      }
      for (const Image* image : o.GetComponents<Image>()) {
        if (!image->enabled()) continue;
        if (!Plain(*image)) {
          uncertain = true;
          continue;
        }
        const Image::Visible v = image->VisibleFraction();
        // A partly filled image covers only its visible part: with x 100, width 200 and x1 0.25 it
        // ends at 150, and a point at 160 is skipped.
        const UiRect part{r.x + v.x0 * r.width, r.y + v.y0 * r.height, (v.x1 - v.x0) * r.width,
                          (v.y1 - v.y0) * r.height};
        if (!part.Contains(p)) continue;
        if (NearEdge(part, p)) {
          uncertain = true;
          continue;
        }
        Color c = image->color;
        c.a *= alpha;
        anyImage = true;
        if (c.a >= 0.999f) {
          known = c;
          top = o.name;
          uncertain = false;  // everything beneath is hidden
        } else if (known) {
          known = Blend(*known, c);
          top = o.name;
        } else {
          uncertain = true;  // over the 3D scene: unknown
        }
      }
      // Texts draw after the object's images.
      for (const Text* t : o.GetComponents<Text>())
        if (t->enabled() && !t->text.empty()) uncertain = true;
    });
  }
  // A bare backdrop gives no expectation, even when its colour is known.
  if (!known || uncertain || !anyImage) return std::nullopt;
  return UiExpectation{fraction, *known, top};
}

std::vector<UiExpectation> ExpectedUiGrid(int columns, int rows, std::optional<Color> backdrop) {
  std::vector<UiExpectation> out;
  // Rows run from the bottom up; four columns sample at 0.125, 0.375, 0.625 and 0.875.
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      if (auto e = ExpectedUiAt({(static_cast<float>(i) + 0.5f) / static_cast<float>(columns),
                                 (static_cast<float>(j) + 0.5f) / static_cast<float>(rows)},
                                backdrop))
        out.push_back(*e);
  return out;
}

}  // namespace desktop_testing
