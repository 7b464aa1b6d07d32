/*
 * Computes which part of an image's rectangle a straight fill leaves visible.
 */
#include "engine/ui/image.hpp"

namespace engine {

Image::Visible Image::VisibleFraction() const {
  if (type != Type::Filled) return {0, 0, 1, 1};
  const float f = fillAmount;
  switch (fillMethod) {
    // With fillAmount 0.25, origin 1 shows x from 0.75 to 1; any other origin shows 0 to 0.25.
    case FillMethod::Horizontal: return fillOrigin == 1 ? Visible{1 - f, 0, 1, 1} : Visible{0, 0, f, 1};
    case FillMethod::Vertical: return fillOrigin == 1 ? Visible{0, 1 - f, 1, 1} : Visible{0, 0, 1, f};
    case FillMethod::Radial360: break;
  }
  return {0, 0, 1, 1};
}

}  // namespace engine
