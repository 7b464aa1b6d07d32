#pragma once
// A drop shadow under the texts of its object: the same text again in `effectColor`, moved by
// `effectDistance` canvas units (x right, y up), drawn first. For texts over the 3D view, which
// must read on a pale sky as on dark tarmac. Every Shadow of the object is drawn, in the order
// added: several moved round the text make a dark outline.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

}  // namespace engine
