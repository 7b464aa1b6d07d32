#include "engine/ui/canvas.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

}  // namespace engine
