#pragma once
// A health read-out placeholder: it finds the text on its own object when it starts and does
// nothing more.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Text;
}

namespace game {

class HPScript : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Handle<engine::Text> text;
};

}  // namespace game
