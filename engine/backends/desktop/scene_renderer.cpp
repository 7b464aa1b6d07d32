/*
 * Draws a frame with OpenGL: gathers the enabled renderers, particle systems and sky once, fills
 * the sun's shadow map for the first camera, then gives each camera a pass of its own. A pass
 * sorts the meshes in view into instanced batches, single solid ones and see-through ones, and
 * draws solids, sky, see-through meshes and particles in that order, because the later ones are
 * tested against the depth the solids wrote. The lists and batches are members that are refilled
 * for each use. Blending, depth writing and the program in use carry over from step to step, so
 * the steps cannot be reordered freely.
 */
#include "engine/backends/desktop/scene_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/desktop/gpu_meshes.hpp"
#include "engine/backends/desktop/mesh_batches.hpp"
#include "engine/backends/desktop/scene_shaders.hpp"
#include "engine/backends/desktop/shadow_map.hpp"
#include "engine/backends/desktop/textured_pass.hpp"
#include "engine/backends/desktop/view_frustum.hpp"
#include "engine/core/game_object.hpp"
#include "engine/media/camera.hpp"
#include "engine/media/light.hpp"
#include "engine/media/mesh_renderer.hpp"
#include "engine/media/particle_system.hpp"
#include "engine/media/sky.hpp"

namespace engine::desktop {
namespace {

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Left-handed, with depth from -1 to 1. An orthographic size is half the height: size 50 at aspect
// 2 shows 200 by 100 units. Near is held to half of far, so the range cannot collapse; PassFor
// already keeps far at twice near or more.
glm::mat4 Projection(const Camera& c, float aspect, float farClip) {
  const float nearClip = std::min(c.nearClipPlane, farClip * 0.5f);
  if (c.orthographic) {
    const float h = c.orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(c.fieldOfView), aspect, nearClip, farClip);
}

// Solid meshes drawn one by one go nearest first, so that what they hide is not shaded; the large
// ones (ground, roads: this wide or more) go after everything else, smallest first.
constexpr float kLargeAcross = 60, kLargeFirst = 1e6f;
// The sort key for solid meshes. Small ones use the distance to the nearest point of their box (0
// with the eye inside it), large ones a million plus their width: a fence 30 units away gets 30,
// ground 200 wide gets 1000200. DrawSolidMeshes splits the list at kLargeFirst, so distances have
// to stay below that.
float DrawingOrder(const Bounds& b, const Vector3& eye) {
  const float across = std::max(b.size.x, b.size.z);
  if (across >= kLargeAcross) return kLargeFirst + across;
  return Distance(glm::clamp(eye, b.min(), b.max()), eye);
}

void SetMatrix(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void SetVector(GLint at, const Vector3& v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const GpuMeshes& meshes, std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer(meshes));
  for (bool shadowed : {false, true})
    for (bool instanced : {false, true}) {
      // Index 0 holds the program without shadows and 1 the one with them; the passes pick by the
      // same `shadowed ? 1 : 0`.
      auto& program = (instanced ? r->instanced_ : r->mesh_)[shadowed ? 1 : 0];
      const std::string name = std::string(shadowed ? "shadowed " : "") + (instanced ? "instanced mesh" : "mesh");
      program = ShaderProgram::Build(name, shaders::LitVertex(shaders::kMeshVertexBody, shadowed, instanced).c_str(),
                                     shaders::LitFragment(shaders::kMeshFragment, shadowed).c_str(), error);
      if (!program) return nullptr;
    }
  r->sky_ = ShaderProgram::Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (r->sky_)
    r->particles_ = ShaderProgram::Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error);
  if (r->particles_) r->textured_ = TexturedPass::Create(error);
  if (r->textured_) r->shadows_ = ShadowMap::Create(error);
  // Each step above is skipped once one before it has failed, so a missing shadow map stands for a
  // failure anywhere in the chain.
  if (!r->shadows_) return nullptr;
  glGenVertexArrays(1, &r->particleVao_);
  glBindVertexArray(r->particleVao_);
  glGenBuffers(1, &r->particleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, r->particleBuffer_);
  // The attributes read ParticlePoint in place, as 3 floats of position, 4 of colour and 1 of
  // size; a change to that struct must be matched here.
  constexpr GLsizei stride = sizeof(ParticlePoint);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticlePoint, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticlePoint, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticlePoint, size)));
  glBindVertexArray(0);
  return r;
}

SceneRenderer::SceneRenderer(const GpuMeshes& meshes) : meshes_(meshes) {}

// The GL context that made these objects must still be current here.
SceneRenderer::~SceneRenderer() {
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
}

void SceneRenderer::Draw(int width, int height, const QualityProfile& profile) {
  meshesDrawn_ = 0;
  // Raw pointers, gathered afresh each frame. Layers and the active state are left to the passes,
  // since each camera shows its own layers.
  renderers_.clear();
  for (MeshRenderer* m : FindObjectsOfType<MeshRenderer>())
    if (m->enabled() && m->color.a > 0) renderers_.push_back(m);
  look_ = Sky::Current();
  effects_.clear();
  for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
    if (p->enabled()) effects_.push_back(p);

  // glClear ignores the viewport, so the scissor box is what keeps a camera's clear inside its own
  // rectangle.
  glEnable(GL_SCISSOR_TEST);
  const auto cameras = CamerasToDraw();
  shadowed_ = nullptr;
  // There is one map a frame, fitted to the camera drawn first. The others compare unequal to
  // `shadowed_` in PassFor and draw without shadows.
  if (!cameras.empty() && profile.shadowMapSize > 0 && DrawShadows(*cameras.front(), profile))
    shadowed_ = cameras.front();
  if (cameras.empty()) {
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glClearColor(kNoCameraColour.r, kNoCameraColour.g, kNoCameraColour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) DrawCamera(*camera, width, height, profile);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  customMeshes_.Sweep();
}

namespace {

// Used for both the shadow map and the shading, so that the two agree on the direction, with or
// without a light in the scene.
Vector3 SunDirection(const Light* light) {
  return light ? glm::normalize(light->direction()) : glm::normalize(Vector3{-0.3f, -1, 0.45f});
}

}  // namespace

// Returns false before touching the map when the camera gets no shadows. It borrows `batches_`,
// which SortMeshes clears again before the camera's own pass.
bool SceneRenderer::DrawShadows(const Camera& camera, const QualityProfile& profile) {
  if (camera.orthographic) return false;  // the radar's map from above
  const glm::mat4 sun = SunViewProjection(SunDirection(Light::main()), camera.transform().position(),
                                          camera.transform().forward(), profile.shadowRadius, profile.shadowMapSize);
  const ViewFrustum seen(sun);
  shadows_->Begin(profile.shadowMapSize, sun);
  batches_.Clear();
  for (const MeshRenderer* m : renderers_) {
    const GameObject& o = m->gameObject();
    if (!m->castShadows || m->color.a < 1 || !o.activeInHierarchy() || !camera.ShowsLayer(o.layer)) continue;
    // Tested against the sun's box and not the camera's view, because something out of sight can
    // still throw its shadow into it.
    if (!seen.MayShow(m->worldBounds())) continue;
    const glm::mat4 model = m->transform().localToWorldMatrix();
    if (m->customMesh) {
      shadows_->SetModel(model);
      // The sun's view has no perspective: its texels are its pixels.
      const float texelsPerUnit = static_cast<float>(profile.shadowMapSize) / (2 * profile.shadowRadius);
      // A map of 2048 texels with radius 64 has 2048 / 128 = 16 texels to a unit.
      customMeshes_.Draw(m->customMesh, model, seen, {camera.transform().position(), texelsPerUnit, false});
    } else {
      batches_.Add(m->mesh, MeshDetail::Far, model, m->color);  // a shadow's outline needs no more facets
    }
  }
  // Only now, after the loop: the custom meshes in it are drawn one at a time with SetModel.
  shadows_->UseInstanced(true);
  batches_.Draw(meshes_, false);
  shadows_->End();
  // The width of a texel in the world: radius 64 on 2048 texels gives 128 / 2048 = 0.0625 units.
  shadowTexel_ = 2 * profile.shadowRadius / static_cast<float>(profile.shadowMapSize);
  return true;
}

// What one camera's pass needs to know of its view, worked out once.
struct SceneRenderer::CameraPass {
  // Borrowed, so a pass must not outlive its camera.
  const Camera& camera;
  int pixelsHigh = 0;
  // The far plane after the quality level's view distance has cut it.
  float farClip = 0;
  glm::mat4 viewProjection{1};
  Vector3 eye{0};
  bool sky = false;
  Vector3 fogColor{0};
  // Pixels a unit covers: anywhere in an orthographic view, but at distance 1 in a perspective
  // one, where users divide by the distance. At 90 degrees and 1080 pixels high it is 1080 / (2 ×
  // tan 45°) = 540.
  float pixelsPerUnit = 0;
  ViewFrustum frustum{glm::mat4(1)};
  bool shadowed = false;
};

namespace {

// The camera's rectangle in pixels, fitted to the screen's shape; false when nothing of it shows.
bool CameraViewport(const Camera& camera, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  const ViewportRect r = FitToScreen(camera.rect, static_cast<float>(width) / static_cast<float>(std::max(1, height)));
  // Both edges are rounded, rather than one edge and the width, so that rectangles sharing an edge
  // meet exactly: at 0.5 of 1001 pixels both put it at 501.
  x0 = std::clamp(static_cast<int>(std::lround(r.x * width)), 0, width);
  y0 = std::clamp(static_cast<int>(std::lround(r.y * height)), 0, height);
  x1 = std::clamp(static_cast<int>(std::lround((r.x + r.width) * width)), 0, width);
  y1 = std::clamp(static_cast<int>(std::lround((r.y + r.height) * height)), 0, height);
  // A rectangle wholly off the screen clamps to no width or height. DrawCamera then skips it, so
  // the aspect ratio is never worked out from a height of 0.
  return x1 > x0 && y1 > y0;
}

void ClearForCamera(const Camera& camera) {
  // glClear obeys the depth mask: with writing off, the old depth would stay.
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // The colour stays as it is: DrawSky paints wherever no solid mesh landed, and without a sky
    // the earlier cameras' picture shows through.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

}  // namespace

// Round shapes this few pixels across lose nothing a player sees with half the facets around
// (and a quarter in all), and a third below the next.
MeshDetail SceneRenderer::DetailFor(const Bounds& b, const CameraPass& pass) {
  constexpr float kFarBelowPixels = 48, kTinyBelowPixels = 16;
  // Distance says nothing about size in an orthographic view, so the pixel estimate below would
  // mislead.
  if (pass.camera.orthographic) return MeshDetail::Near;
  // The middle of the three sides is the width across the round (a trunk's thickness, a wheel's
  // height, a ball's width), whichever way the shape lies.
  const float across = std::max(std::min(b.size.x, b.size.y), std::min(std::max(b.size.x, b.size.y), b.size.z));
  // That trunk, 10 units away at 540 pixels per unit, covers 0.4 × 540 / 10 = 21.6 pixels and gets
  // Far; at 20 units it covers 10.8 and gets Tiny. The floor on the distance avoids dividing by
  // zero with the eye at the centre.
  const float pixels = across * pass.pixelsPerUnit / std::max(Distance(b.center, pass.eye), 1e-3f);
  return pixels < kTinyBelowPixels ? MeshDetail::Tiny : pixels < kFarBelowPixels ? MeshDetail::Far : MeshDetail::Near;
}

void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, const QualityProfile& profile) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!CameraViewport(camera, width, height, x0, y0, x1, y1)) return;
  glViewport(x0, y0, x1 - x0, y1 - y0);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  const CameraPass pass = PassFor(camera, x1 - x0, y1 - y0, profile);
  ClearForCamera(camera);
  SortMeshes(pass);
  SetSceneUniforms(pass, profile);
  DrawSolidMeshes(pass);
  if (pass.sky) DrawSky(pass);
  DrawSeeThrough(pass);
  // Particles rely on the blending and the disabled depth writing that DrawSeeThrough leaves
  // behind, which it sets even when it has no meshes to draw.
  points_.clear();
  for (const ParticleSystem* p : effects_)
    if (camera.ShowsLayer(p->gameObject().layer)) AppendParticlePoints(*p, points_);
  DrawParticles(pass.viewProjection, pass.pixelsPerUnit, !camera.orthographic);
  // Turned back on for whatever draws next, which needs to write depth.
  glDepthMask(GL_TRUE);
}

SceneRenderer::CameraPass SceneRenderer::PassFor(const Camera& camera, int pixelsWide, int pixelsHigh,
                                                 const QualityProfile& profile) const {
  CameraPass pass{camera};
  pass.pixelsHigh = pixelsHigh;
  // The shorter of the camera's far plane and the view distance, but at least twice the near
  // plane: near 0.3, far 5000 and a view of 1000 give 1000.
  pass.farClip = std::max(camera.nearClipPlane * 2, std::min(camera.farClipPlane, profile.viewDistance));
  const float aspect = static_cast<float>(pixelsWide) / static_cast<float>(pixelsHigh);
  pass.viewProjection = Projection(camera, aspect, pass.farClip) * camera.viewMatrix();
  pass.eye = camera.transform().position();
  pass.sky = camera.clearFlags == Camera::ClearFlags::Skybox;
  // Fog takes the colour of what lies behind the scene, so that distant things fade into it.
  pass.fogColor = pass.sky ? Rgb(look_.fog) : Rgb(camera.backgroundColor);
  pass.pixelsPerUnit = camera.orthographic
                           ? static_cast<float>(pixelsHigh) / (2 * camera.orthographicSize)
                           : static_cast<float>(pixelsHigh) / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  pass.frustum = ViewFrustum(pass.viewProjection);
  // Compared by address, since the map was fitted to that one camera.
  pass.shadowed = &camera == shadowed_;
  return pass;
}

// The meshes in view: built-in solid ones into the batches, other solid ones in drawing order,
// see-through ones far to near.
void SceneRenderer::SortMeshes(const CameraPass& pass) {
  clear_.clear();
  solid_.clear();
  batches_.Clear();
  batched_ = 0;
  for (const MeshRenderer* m : renderers_) {
    const GameObject& o = m->gameObject();
    if (!o.activeInHierarchy() || !pass.camera.ShowsLayer(o.layer)) continue;
    const Bounds b = m->worldBounds();
    if (!pass.frustum.MayShow(b)) continue;
    // Tested first, so that see-through built-in meshes also land here: they must be drawn in
    // order of distance, which a batch gathered by kind cannot keep.
    if (m->color.a < 1) {
      clear_.emplace_back(Distance(b.center, pass.eye), m);
    } else if (!m->customMesh && m->mainTexture.empty()) {
      batches_.Add(m->mesh, DetailFor(b, pass), m->transform().localToWorldMatrix(), m->color);
      ++batched_;
    } else {
      solid_.emplace_back(DrawingOrder(b, pass.eye), m);
    }
  }
  // Blending lays each mesh over what is already there, so the farthest has to come first. The
  // order goes by box centres.
  std::sort(clear_.begin(), clear_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::sort(solid_.begin(), solid_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {
constexpr int kShadowUnit = 1;  // unit 0 is the material's picture
}  // namespace

// See-through meshes (zones, gates) take no shadows: on them a shadow hardly shows, and one the
// car drives through covers the whole view.
ShaderProgram& SceneRenderer::FlatProgram(const CameraPass& pass, bool seeThrough) const {
  return *mesh_[pass.shadowed && !seeThrough ? 1 : 0];
}
ShaderProgram& SceneRenderer::PicturedProgram(const CameraPass& pass, bool seeThrough) const {
  return textured_->program(pass.shadowed && !seeThrough);
}

void SceneRenderer::SetSceneUniforms(const CameraPass& pass, const QualityProfile& profile) {
  const Light* light = Light::main();
  const Vector3 lightDirection = SunDirection(light);
  const Vector3 lightColor = light ? Rgb(light->color) * light->intensity : Vector3{1, 0.97f, 0.9f};
  const Vector3 ambient = light ? Rgb(light->ambient) : Vector3{0.38f, 0.4f, 0.45f};
  const FogRange fog = FogFor(profile, pass.farClip, pass.sky ? look_.fogDistance : 0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // thin meshes (the plane) are seen from both sides
  shadows_->Bind(kShadowUnit);
  // In a pass without shadows these are the same programs as the solid ones further down the list,
  // and are simply set twice.
  ShaderProgram& clearFlat = FlatProgram(pass, true);
  ShaderProgram& clearPictured = PicturedProgram(pass, true);
  for (ShaderProgram* program : {&clearPictured, &clearFlat, instanced_[pass.shadowed ? 1 : 0].get(),
                                 &PicturedProgram(pass, false), &FlatProgram(pass, false)}) {
    // glUniform calls write to the program in use, so this has to come before the values.
    program->Use();
    SetMatrix(program->Uniform("uViewProjection"), pass.viewProjection);
    SetVector(program->Uniform("uLightDirection"), lightDirection);
    SetVector(program->Uniform("uLightColor"), lightColor);
    SetVector(program->Uniform("uAmbient"), ambient);
    SetVector(program->Uniform("uEye"), pass.eye);
    SetVector(program->Uniform("uFogColor"), pass.fogColor);
    glUniform2f(program->Uniform("uFog"), fog.start, fog.end);
    // The programs skipped here are the variants built without shadows.
    if (!pass.shadowed || program == &clearFlat || program == &clearPictured) continue;
    glUniform1i(program->Uniform("uShadowMap"), kShadowUnit);
    SetMatrix(program->Uniform("uShadowMatrix"), shadows_->lookup());
    glUniform1f(program->Uniform("uShadowTexel"), shadowTexel_);
  }
}

// Expects the flat program for this `seeThrough` to be in use already, and leaves it in use: only
// a textured mesh switches programs, and it switches back at the end. Callers can therefore draw a
// run of meshes after a single Use.
void SceneRenderer::DrawMesh(const MeshRenderer& m, const CameraPass& pass, bool seeThrough) {
  const ShaderProgram& plain = FlatProgram(pass, seeThrough);
  const bool textured = !m.mainTexture.empty();
  const ShaderProgram& program = textured ? PicturedProgram(pass, seeThrough) : plain;
  if (textured) {
    program.Use();
    textured_->Prepare(program, m);
  }
  const glm::mat4 matrix = m.transform().localToWorldMatrix();
  SetMatrix(program.Uniform("uModel"), matrix);
  glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(NormalMatrix(matrix)));
  glUniform4f(program.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
  // Meshes without their own colours read white at the colour attribute.
  if (!m.customMesh || m.customMesh->colors.empty()) glVertexAttrib4f(2, 1, 1, 1, 1);
  if (m.customMesh)
    customMeshes_.Draw(m.customMesh, matrix, pass.frustum, {pass.eye, pass.pixelsPerUnit, !pass.camera.orthographic});
  else
    meshes_.Draw(m.mesh, DetailFor(m.worldBounds(), pass));
  if (textured) plain.Use();
  ++meshesDrawn_;
}

// Near things first: what they hide is then not shaded. The batches (the scenery standing on the
// ground) come before the large meshes (ground, roads), which contain the eye or reach it.
void SceneRenderer::DrawSolidMeshes(const CameraPass& pass) {
  glDisable(GL_BLEND);
  FlatProgram(pass, false).Use();
  // The list is sorted by key, so the first one at kLargeFirst or above starts the large meshes,
  // and everything after it is large too.
  auto ground = std::find_if(solid_.begin(), solid_.end(), [](const auto& s) { return s.first >= kLargeFirst; });
  for (auto it = solid_.begin(); it != ground; ++it) DrawMesh(*it->second, pass, false);
  ShaderProgram& instanced = *instanced_[pass.shadowed ? 1 : 0];
  instanced.Use();
  // Colours went into the batches object by object, so the uniform stays plain white.
  glUniform4f(instanced.Uniform("uColor"), 1, 1, 1, 1);
  glVertexAttrib4f(2, 1, 1, 1, 1);
  batches_.Draw(meshes_, true);
  // Counts the objects in the batches, not the draw calls.
  meshesDrawn_ += batched_;
  // The batches leave the instanced program in use, while DrawMesh counts on the flat one.
  FlatProgram(pass, false).Use();
  for (auto it = ground; it != solid_.end(); ++it) DrawMesh(*it->second, pass, false);
}

// The sky where nothing solid was drawn, at the far end of the depth range.
void SceneRenderer::DrawSky(const CameraPass& pass) {
  // Stays off for the rest of the pass; DrawCamera turns it on again at the end.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  sky_->Use();
  SetMatrix(sky_->Uniform("uInverseViewProjection"), glm::inverse(pass.viewProjection));
  SetVector(sky_->Uniform("uZenith"), Rgb(look_.zenith));
  SetVector(sky_->Uniform("uHorizon"), Rgb(look_.horizon));
  SetVector(sky_->Uniform("uGround"), Rgb(look_.groundHaze));
  meshes_.DrawFullScreenTriangle();
}

void SceneRenderer::DrawSeeThrough(const CameraPass& pass) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Set here as well, since a camera without a sky never runs DrawSky. Solid meshes still hide
  // see-through ones by the depth test, but see-through ones do not cut out each other or the
  // particles behind them.
  glDepthMask(GL_FALSE);
  FlatProgram(pass, true).Use();
  for (const auto& [distance, m] : clear_) DrawMesh(*m, pass, true);
}

void SceneRenderer::DrawParticles(const glm::mat4& viewProjection, float pixelsPerUnit, bool perspective) {
  // Points are refilled for each camera, and an empty list needs no upload or draw.
  if (points_.empty()) return;
  particles_->Use();
  SetMatrix(particles_->Uniform("uViewProjection"), viewProjection);
  glUniform1f(particles_->Uniform("uPixelsPerUnit"), pixelsPerUnit);
  glUniform1f(particles_->Uniform("uPerspective"), perspective ? 1.0f : 0.0f);
#ifdef GL_PROGRAM_POINT_SIZE
  // Desktop GL ignores a point size set in the vertex shader unless this is enabled; OpenGL ES has
  // no such switch, hence the #ifdef.
  glEnable(GL_PROGRAM_POINT_SIZE);
#endif
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  // Replaces the whole buffer instead of writing into it, so the driver need not wait for an
  // earlier camera's draw that still reads the old points.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points_.size() * sizeof(ParticlePoint)), points_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points_.size()));
}

}  // namespace engine::desktop
