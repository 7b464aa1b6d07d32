#pragma once
// A fuel gauge placeholder: it holds an image reference and does nothing with it.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Image;
}

namespace game {

class FuelBarScript : public engine::Component {
 private:
  engine::Handle<engine::Image> fuelImage;
};

}  // namespace game
