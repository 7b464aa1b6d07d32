#pragma once
// Shows one hint of a list after 3 s (real time while the game is paused): in list order, or a
// random one. A pass past the end shows nothing and sets the index back to -1, so the next
// linear pass starts again at the first hint. Each pass is one start of ShowHints by its caller;
// a pass cut short (its overlay closed) chooses nothing.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace game {

class hintLoading : public engine::Component {
 public:
  std::vector<std::string> hints;
  engine::Handle<engine::GameObject> hint_text;  // its Text shows the hint
  int hintsIndex = -1;                           // the hint last chosen
  bool isLinear = true;

  engine::Routine ShowHints();
};

}  // namespace game
