#pragma once
// The sprite names the window draws as pictures made in code (Image::sprite): each fills the
// largest square in the middle of its rectangle, in the image's colour, with darker and lighter
// shades of it for rims and marks. Other names draw a plain rectangle (or an ellipse for round ones).
namespace engine::sprites {

inline constexpr const char* kCoin = "coin";      // a coin with a rim and a stamped bar
inline constexpr const char* kStar = "star";      // a five-pointed star with a darker rim
inline constexpr const char* kLock = "lock";      // a padlock with a keyhole
inline constexpr const char* kPause = "pause";    // two upright bars
inline constexpr const char* kReset = "reset";    // a round arrow
inline constexpr const char* kMirror = "mirror";  // a rear-view mirror on its stalk
inline constexpr const char* kArrow = "arrow";    // an arrow head pointing up, notched at its back

}  // namespace engine::sprites
