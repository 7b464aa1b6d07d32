#pragma once
// The level's on-screen driving buttons (the pedals, the steering, the tilt, the plane's stick and
// lever), all children of this object. They are for a touch screen: with the setting on auto
// (keys::OnScreenButtons) they show while the last press came from a finger, or while one of them
// is held (a mouse press on one), and fade out once a key or a gamepad button is used; before any
// press they show only on a machine with a touch screen. Faded out they still take a press where
// they stand, which brings them back. Always and never do what they say.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/media/color.hpp"

namespace engine {
class HoldButton;
class Image;
class Text;
}  // namespace engine

namespace game {

class TouchControls : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;  // real seconds from shown to gone, and back

  // How far they show, 0 gone .. 1 drawn in full.
  float shown() const { return shown_; }
  bool wanted() const;

  void Start() override;
  void Update() override;

 private:
  void Apply();

  struct Look {
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    engine::Color color;
  };
  std::vector<Look> looks_;
  std::vector<engine::Handle<engine::HoldButton>> buttons_;
  float shown_ = -1;  // not yet applied
};

}  // namespace game
