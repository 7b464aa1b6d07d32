#pragma once
// A linked GLSL program. Shader bodies are written in the part of GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 share; the version line (and ES's precision) is put in front per platform.
#include <map>
#include <memory>
#include <string>

#include "engine/backends/desktop/gl.hpp"

namespace engine::desktop {

// "#version 330 core" on the desktop; "#version 300 es" with a float precision on phones.
const char* ShaderPrelude();

class ShaderProgram {
 public:
  // nullptr and a message naming the program when a stage does not compile or link.
  static std::unique_ptr<ShaderProgram> Build(const std::string& name, const char* vertexBody, const char* fragmentBody,
                                              std::string& error);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const;  // -1 for a uniform the compiler removed

 private:
  explicit ShaderProgram(GLuint program) : program_(program) {}
  GLuint program_;
  mutable std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace engine::desktop
