#pragma once
// A vehicle shows its damage: below `belowShare` of its starting health (HealthScript on the same
// object) the intact body (`NotDestroyedObjects`) is drawn darker, scorched, by `darkening`; a
// repair above it brings the paint back.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/media/color.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class DamageLook : public engine::Component {
 public:
  float belowShare = 0.5f;
  float darkening = 0.5f;  // the paint's brightness while damaged

  bool showing() const { return showing_; }

  void Update() override;

 private:
  void Show(bool damaged);
  struct Painted {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Color color;
  };
  std::vector<Painted> painted_;
  bool showing_ = false;
};

}  // namespace game
