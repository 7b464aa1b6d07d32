#pragma once
// OpenGL for the desktop renderer: 3.3 core through libepoxy (OpenGL ES 3 on phones later).
#include <epoxy/gl.h>
