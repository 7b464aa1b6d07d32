#pragma once
// A caption that names a readout (DRIFT before the drift score): its Text shows only while the
// readout's text is not empty.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Text;
}

namespace game {

class CaptionOf : public engine::Component {
 public:
  engine::Handle<engine::Text> value;

  void Start() override { Update(); }
  void Update() override;
};

}  // namespace game
