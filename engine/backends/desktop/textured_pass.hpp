#pragma once
// Meshes whose material has a main texture: the flat pass's light and fog, with the picture laid
// on each face from the object's own coordinates (across the two axes of the face's main
// direction), repeated mainTextureScale times and shifted by mainTextureOffset, tinted by the
// colour and the mesh's vertex colours. The pictures are made in code on first use: "water",
// "conveyor", "clouds", "stripes", "asphalt", "road" (asphalt with edge lines and a dashed centre
// line along the picture's v), "grass", "dirt", "concrete", "metal"; any other name draws as the
// plain colour.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/shader_program.hpp"

namespace engine {
class MeshRenderer;
}

namespace engine::desktop {

class TexturedPass {
 public:
  static std::unique_ptr<TexturedPass> Create(std::string& error);
  ~TexturedPass();

  // The program with or without the sun's shadows, for the frame's uniforms (the same names as
  // the flat pass).
  ShaderProgram& program(bool shadowed) const { return *programs_[shadowed ? 1 : 0]; }
  // With `program` (one of the two) in use: binds the renderer's picture and its offset and scale.
  void Prepare(const ShaderProgram& program, const MeshRenderer& renderer);

 private:
  GLuint TextureFor(const std::string& name);

  std::array<std::unique_ptr<ShaderProgram>, 2> programs_;  // without, with shadows
  std::map<std::string, GLuint> textures_;
};

}  // namespace engine::desktop
