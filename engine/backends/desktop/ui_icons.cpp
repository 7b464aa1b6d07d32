/*
 * Turns a sprite name into a shape: an exact match with a named picture wins, then a word found
 * inside the name, and Rectangle is the answer for the rest.
 */
#include "engine/backends/desktop/ui_icons.hpp"

#include <utility>

#include "engine/ui/ui_sprites.hpp"

namespace engine::desktop {

UiShape ShapeOfSprite(const std::string& sprite) {
  if (sprite.empty()) return UiShape::Rectangle;
  static const std::pair<const char*, UiShape> kPictures[] = {
      {sprites::kCoin, UiShape::Coin},   {sprites::kStar, UiShape::Star},   {sprites::kLock, UiShape::Lock},
      {sprites::kPause, UiShape::Pause}, {sprites::kReset, UiShape::Reset}, {sprites::kMirror, UiShape::Mirror},
      {sprites::kArrow, UiShape::Arrow},
  };
  for (const auto& [name, shape] : kPictures)
    if (sprite == name) return shape;
  // Matches anywhere in the name and by case: "door_knob_2" gives Ellipse, "Knob" does not.
  for (const char* word : {"circle", "round", "knob", "dot", "ring"})
    if (sprite.find(word) != std::string::npos) return UiShape::Ellipse;
  return UiShape::Rectangle;
}

}  // namespace engine::desktop
