#pragma once
// The sun's shadow map: the depth of every shadow caster as the sun sees it, drawn before the
// scene and sampled by the lit passes (scene_shaders.hpp) on their own texture unit.
#include <memory>
#include <string>

#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/shader_program.hpp"
#include "engine/core/math.hpp"

namespace engine::desktop {

class ShadowMap {
 public:
  static std::unique_ptr<ShadowMap> Create(std::string& error);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map (made `size` texels square), clears it and puts the depth program in use with
  // the sun's view; the caller then draws each caster after SetModel.
  void Begin(int size, const glm::mat4& sunViewProjection);
  void SetModel(const glm::mat4& model) const;
  // Switches between the depth program of single draws (SetModel) and the one of instanced draws
  // (GpuMeshes::DrawInstances); Begin leaves the single one in use.
  void UseInstanced(bool instanced) const;
  // Restores the framebuffer that was bound before Begin (the viewport is the caller's).
  void End();
  // The map on texture unit `unit`, for the lit passes (before the first Begin, a 1 × 1 map that
  // shadows nothing).
  void Bind(int unit) const;
  // From world space to the map's texture coordinates and depth (0..1), for the lit passes.
  glm::mat4 lookup() const { return lookup_; }

 private:
  ShadowMap() = default;
  void Allocate(int size);

  std::unique_ptr<ShaderProgram> depth_, instancedDepth_;
  GLuint framebuffer_ = 0, texture_ = 0;
  GLint before_ = 0;
  int size_ = 0;
  glm::mat4 lookup_{1};
};

}  // namespace engine::desktop
