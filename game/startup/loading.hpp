#pragma once
// Decides how the menu comes up each time the menu scene opens: after the splash with its
// disclaimer on the first opening of a run (3 s, then a 2 s fade), straight at the garage when
// the player asked for the next level, straight at the main menu when the player came back from
// a level, and otherwise after a 1 s cover. Then it asks the menu controller to restore the menu.
// The splash background is the Image on this component's own object. Waits count game time.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class loading : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Mainmenu;    // the root carrying the menu controller
  engine::Handle<engine::GameObject> fadePanel;   // its PlayUIAnim toggles the cover
  engine::Handle<engine::GameObject> disclaimer;  // has a child named "Text"

  void Start() override;

 private:
  engine::Routine st();
  void PlayFade();
  void HideSplashBackground();
};

}  // namespace game
