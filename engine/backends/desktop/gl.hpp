#pragma once
// OpenGL for the renderer: 3.3 core through libepoxy on the desktop, OpenGL ES 3 (WebGL2 in a
// page) where MD_GLES is set.
#ifdef MD_GLES
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
