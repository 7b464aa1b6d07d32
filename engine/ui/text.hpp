#pragma once
// A label. Drawn in the game's TrueType font inside its RectTransform's rectangle.
#include <string>

#include "engine/core/component.hpp"
#include "engine/media/color.hpp"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Component {
 public:
  std::string text;
  int fontSize = 14;
  Color color{0.196f, 0.196f, 0.196f, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
};

}  // namespace engine
