#include "engine/backends/desktop/drawable_size.hpp"

// Xlib's macros (None, Bool, Status ...) stay inside this file.
#if defined(__linux__) && !defined(__ANDROID__) && !defined(MD_GLES)
#include <epoxy/glx.h>
#define MD_HAS_GLX 1
#endif

namespace engine::desktop {

std::optional<glm::ivec2> ServerDrawableSize() {
#ifdef MD_HAS_GLX
  // Only a context made through GLX has a GLX drawable (the caller asks only on X11).
  if (!glXGetCurrentContext()) return std::nullopt;
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable) return std::nullopt;
  unsigned width = 0, height = 0;
  glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
  glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
  if (width == 0 || height == 0) return std::nullopt;
  return glm::ivec2{static_cast<int>(width), static_cast<int>(height)};
#else
  return std::nullopt;
#endif
}

}  // namespace engine::desktop
