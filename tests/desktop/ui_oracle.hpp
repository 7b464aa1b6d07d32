#pragma once
// What the UI tree says a point of the window shows, worked out without the renderer, so window
// tests can compare the picture with it wherever it is certain: the colour of the top-most opaque
// image at the point, with see-through images over it blended in; with a known `backdrop` (no
// camera drawing), see-through images over the backdrop too. Uncertain (nullopt) where a text, a
// button (its tint follows the pointer), a scrollbar, a turned, radial or round image, or an
// element's edge lies at the point, or nothing but the unknown 3D scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace desktop_testing {

struct UiExpectation {
  engine::Vector2 fraction;  // of the window, y from the bottom
  engine::Color color;
  std::string object;  // the top-most opaque image's object
};

std::optional<UiExpectation> ExpectedUiAt(engine::Vector2 fraction, std::optional<engine::Color> backdrop = {});
// The certain points of a grid of `columns` × `rows` over the window.
std::vector<UiExpectation> ExpectedUiGrid(int columns, int rows, std::optional<engine::Color> backdrop = {});

}  // namespace desktop_testing
