/*
 * Compiles a vertex and a fragment body behind a common prelude, links them and hands out the
 * result as an owning object. Build either returns a usable program or frees what it made and
 * explains the failure in `error`. Building, using and destroying a program all need the GL
 * context current.
 */
#include "engine/backends/desktop/shader_program.hpp"

#include <vector>

namespace engine::desktop {
namespace {

std::string Log(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed character, so that an object without a log yields an empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const char* body, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version line ahead of any other code, so bodies must not carry one of their
  // own.
  const char* parts[] = {ShaderPrelude(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + Log(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

const char* ShaderPrelude() {
#if defined(__ANDROID__) || defined(MD_GLES)
  return "#version 300 es\nprecision highp float;\n";
#else
  return "#version 330 core\n";
#endif
}

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& name, const char* vertexBody,
                                                    const char* fragmentBody, std::string& error) {
  std::string why;
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, why);
  // Skipped once the vertex stage has failed, which keeps that stage's message in `why`.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentBody, why) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    error = "the " + name + " shader: " + why;
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Only marks the shaders: being attached, they live until the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "the " + name + " shader: " + Log(program, true);
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::Uniform(const char* name) const {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  // A location of -1 is remembered too, so an absent uniform is not looked up again.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::desktop
