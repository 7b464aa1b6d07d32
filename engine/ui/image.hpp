#pragma once
// A coloured (optionally sprite-named) rectangle; a Filled image shows only fillAmount of itself,
// which is how the game's bars and gauges are drawn. Shown while the component is enabled.
#include <string>

#include "engine/core/component.hpp"
#include "engine/media/color.hpp"
#include "engine/ui/unit_value.hpp"

namespace engine {

class Image : public Component {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Color color = Color::white;
  std::string sprite;  // a name the renderer may know ("" draws a plain rectangle)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
  // top. Radial360: 0 starts at the bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  UnitValue fillAmount = 1.0f;
  bool raycastTarget = true;  // whether it catches the pointer (blocks what lies beneath)

  // The part of the full rectangle that a Horizontal or Vertical fill shows (the whole rectangle
  // for Simple and Radial images, whose shape the renderer cuts itself).
  struct Visible {
    float x0, y0, x1, y1;  // fractions of the full rectangle, 0..1
  };
  Visible VisibleFraction() const;
};

}  // namespace engine
