#pragma once
// A lock shown on a control while it cannot be used (a level tile not unlocked yet): the menu
// unlocks tiles by making them interactable, and the lock follows without being told.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class LockBadge : public engine::Component {
 public:
  engine::Handle<engine::Button> control;
  engine::Handle<engine::Image> lock;

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace game
