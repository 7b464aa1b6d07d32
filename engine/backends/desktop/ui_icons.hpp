#pragma once
// Which shape the UI shader cuts an image to, by the image's sprite name.
#include <string>

namespace engine::desktop {

// The values match the UI fragment shader's uShape.
enum class UiShape : int {
  Rectangle = 0,
  Ellipse = 1,
  Coin = 2,
  Star = 3,
  Lock = 4,
  Pause = 5,
  Reset = 6,
  Mirror = 7,
  Arrow = 8
};

UiShape ShapeOfSprite(const std::string& sprite);
// Pictures keep their proportions (drawn in a square); rectangles and ellipses fill their rectangle.
inline bool IsPicture(UiShape s) { return static_cast<int>(s) >= static_cast<int>(UiShape::Coin); }

}  // namespace engine::desktop
