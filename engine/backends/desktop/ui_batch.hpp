#pragma once
// The UI's rectangles gathered into one vertex buffer and drawn together until the program, the
// texture or the clipping changes (the renderer flushes then): a software renderer spends more on
// a draw than on the pixels of a small control, and a screen has dozens of them.
#include <vector>

#include "engine/backends/desktop/gl.hpp"
#include "engine/core/math.hpp"
#include "engine/media/color.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::desktop {

struct UiQuad {
  UiRect rect;      // window pixels, bottom-left origin
  float angle = 0;  // radians, about `pivot`
  Vector2 pivot{0, 0};
  glm::vec4 uv{0, 0, 1, 1};  // texture coordinates at the rectangle's first and last corner
  Color color;
  int shape = 0;                 // ui_shaders.hpp's shapes
  glm::vec4 radial{0, 0, 0, 0};  // a radial fill: amount, origin, clockwise, 1 (0: none)
};

class UiBatch {
 public:
  UiBatch();  // needs a current GL context
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  void Add(const UiQuad& quad);
  // Draws what was added, with the program and texture in use, and starts a new batch.
  void Flush();

 private:
  std::vector<float> vertices_;
  GLuint vao_ = 0, buffer_ = 0;
};

}  // namespace engine::desktop
