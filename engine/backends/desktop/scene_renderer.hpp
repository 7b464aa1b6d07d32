#pragma once
// Draws the 3D scene: for every camera to draw (render_plan.hpp), in its viewport, its clear colour
// if it has one, then every enabled MeshRenderer on an active object of a layer the camera shows
// (its built-in mesh, many of a kind in one draw: mesh_batches.hpp, or its mesh made in code, with
// its vertex colours), lit by the main Light and shadowed where the quality has shadows
// (shadow_map.hpp, for the first camera, around it) and fogged towards the horizon (textured
// materials: textured_pass.hpp); the sky (sky.hpp) where no solid mesh was drawn; see-through
// colours after the solid ones, far to near; then the particle effects. Objects outside the view
// or beyond the quality's view distance are skipped.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/desktop/custom_meshes.hpp"
#include "engine/backends/desktop/gl.hpp"
#include "engine/backends/desktop/mesh_batches.hpp"
#include "engine/backends/desktop/particle_points.hpp"
#include "engine/backends/desktop/render_plan.hpp"
#include "engine/backends/desktop/shader_program.hpp"
#include "engine/media/sky.hpp"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace engine::desktop {

class GpuMeshes;
class ShadowMap;
class TexturedPass;

class SceneRenderer {
 public:
  static std::unique_ptr<SceneRenderer> Create(const GpuMeshes& meshes, std::string& error);
  ~SceneRenderer();

  // Into the bound framebuffer of `width` × `height` pixels.
  void Draw(int width, int height, const QualityProfile& profile);
  int meshesDrawn() const { return meshesDrawn_; }
  std::size_t customMeshesOnGpu() const { return customMeshes_.count(); }

 private:
  struct CameraPass;
  explicit SceneRenderer(const GpuMeshes& meshes);
  // One camera's pass, in its viewport: clear, sort what it sees, light, draw the solid meshes,
  // the sky, the see-through meshes, the particles.
  void DrawCamera(const Camera& camera, int width, int height, const QualityProfile& profile);
  CameraPass PassFor(const Camera& camera, int pixelsWide, int pixelsHigh, const QualityProfile& profile) const;
  static MeshDetail DetailFor(const Bounds& bounds, const CameraPass& pass);
  void SortMeshes(const CameraPass& pass);
  void SetSceneUniforms(const CameraPass& pass, const QualityProfile& profile);
  ShaderProgram& FlatProgram(const CameraPass& pass, bool seeThrough) const;
  ShaderProgram& PicturedProgram(const CameraPass& pass, bool seeThrough) const;
  void DrawMesh(const MeshRenderer& mesh, const CameraPass& pass, bool seeThrough);
  void DrawSolidMeshes(const CameraPass& pass);
  void DrawSky(const CameraPass& pass);
  void DrawSeeThrough(const CameraPass& pass);
  // The sun's depth over the ground around `camera`; false when there is nothing to shadow.
  bool DrawShadows(const Camera& camera, const QualityProfile& profile);
  void DrawParticles(const glm::mat4& viewProjection, float pixelsPerUnit, bool perspective);

  const GpuMeshes& meshes_;
  CustomMeshes customMeshes_;
  std::array<std::unique_ptr<ShaderProgram>, 2> mesh_, instanced_;  // without, with shadows
  MeshBatches batches_;                                             // this pass's objects of the built-in meshes
  int batched_ = 0;                                                 // how many
  std::vector<std::pair<float, const MeshRenderer*>> solid_;        // this pass's other solid meshes, in drawing order
  std::vector<std::pair<float, const MeshRenderer*>> clear_;        // this pass's see-through meshes, far to near
  std::unique_ptr<ShaderProgram> sky_, particles_;
  std::unique_ptr<TexturedPass> textured_;  // materials with a main texture
  std::unique_ptr<ShadowMap> shadows_;
  const Camera* shadowed_ = nullptr;  // the camera this frame's shadow map was made for
  float shadowTexel_ = 0;             // its texel's size in metres
  GLuint particleVao_ = 0, particleBuffer_ = 0;
  std::vector<MeshRenderer*> renderers_;  // this frame's
  std::vector<ParticleSystem*> effects_;  // this frame's
  SkyLook look_;                          // this frame's
  std::vector<ParticlePoint> points_;     // this camera's
  int meshesDrawn_ = 0;
};

}  // namespace engine::desktop
