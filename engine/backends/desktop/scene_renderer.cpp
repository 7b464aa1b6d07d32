/*
 * Draws one frame of the 3D scene with OpenGL. Draw collects the frame's renderers, effects and
 * sky once, lets DrawShadows fill the sun's depth map for the first camera, then runs DrawCamera
 * for each camera over the same lists. Within a camera the order is small solids, batches, large
 * solids, sky, see-through meshes, particles, and each stage relies on the depth and blend state
 * left by the one before. The batches and particle points are scratch storage that is refilled for
 * each pass. Create builds all the programs and buffers beforehand, and needs a current GL
 * context, as do drawing and destruction.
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

// Left-handed, with depth from -1 to 1, which the sky shader also assumes when it unprojects its
// near and far points. The near plane is held to half the far one, so the two cannot meet for a
// positive far distance: near 0.3 with far 0.5 becomes 0.25.
glm::mat4 Projection(const Camera& c, float aspect, float farClip) {
  const float nearClip = std::min(c.nearClipPlane, farClip * 0.5f);
  if (c.orthographic) {
    const float h = c.orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(c.fieldOfView), aspect, nearClip, farClip);
}

// Beyond this the ground's patches are drawn with their far kind (a level's 4 m cells are then a
// few pixels tall, and the two kinds' pictures differ in a few dozen pixels).
constexpr float kFarGround = 80;

// Solid meshes drawn one by one go nearest first, so that what they hide is not shaded; the large
// ones (ground, roads: this wide or more) go after everything else, smallest first.
constexpr float kLargeAcross = 60, kLargeFirst = 1e6f;
// The sort key for solid meshes. A box 5 m ahead gives 5, one that contains the eye gives 0, and
// ground 200 m wide gives 1000200. DrawCamera splits the sorted list at kLargeFirst, so ordinary
// distances must stay below it. Only the horizontal sides count as width; a tall, narrow tower is
// still sorted by distance.
float DrawingOrder(const Bounds& b, const Vector3& eye) {
  const float across = std::max(b.size.x, b.size.z);
  if (across >= kLargeAcross) return kLargeFirst + across;
  return Distance(glm::clamp(eye, b.min(), b.max()), eye);
}

// Both setters write to the program in use, so Use must come first. GL_FALSE fits because glm
// already stores matrices by columns, as GL expects.
void SetMatrix(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void SetVector(GLint at, const Vector3& v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

// Returns null with `error` passed to the step that failed. Giving up halfway is fine for the
// destructor: the buffer and vertex array names are still 0 then, and GL ignores 0 when deleting.
std::unique_ptr<SceneRenderer> SceneRenderer::Create(const GpuMeshes& meshes, std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer(meshes));
  for (bool shadowed : {false, true})
    for (bool instanced : {false, true}) {
      auto& program = (instanced ? r->instanced_ : r->mesh_)[shadowed ? 1 : 0];
      const std::string name = std::string(shadowed ? "shadowed " : "") + (instanced ? "instanced mesh" : "mesh");
      // The shader strings are temporaries that live until the end of this statement, so their
      // c_str() pointers must not be kept beyond the Build call.
      program = ShaderProgram::Build(name, shaders::LitVertex(shaders::kMeshVertexBody, shadowed, instanced).c_str(),
                                     shaders::LitFragment(shaders::kMeshFragment, shadowed).c_str(), error);
      if (!program) return nullptr;
    }
  // From here each step runs only if the one before succeeded. A null `shadows_` at the end
  // therefore stands for a failure anywhere in the chain, and no later step runs to replace the
  // first error.
  r->sky_ = ShaderProgram::Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (r->sky_)
    r->particles_ = ShaderProgram::Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error);
  if (r->particles_) r->textured_ = TexturedPass::Create(error);
  if (r->textured_) r->shadows_ = ShadowMap::Create(error);
  if (!r->shadows_) return nullptr;
  glGenVertexArrays(1, &r->particleVao_);
  // The vertex array must be bound before the attributes are described, since it records them
  // together with the buffer bound at each call. Locations 0, 1 and 2 match the inputs of
  // kParticleVertex. The buffer gets its contents in DrawParticles.
  glBindVertexArray(r->particleVao_);
  glGenBuffers(1, &r->particleBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, r->particleBuffer_);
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

// Only a reference is kept, so the meshes must outlive the renderer.
SceneRenderer::SceneRenderer(const GpuMeshes& meshes) : meshes_(meshes) {}

SceneRenderer::~SceneRenderer() {
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
}

void SceneRenderer::Draw(int width, int height, const QualityProfile& profile) {
  meshesDrawn_ = 0;
  renderers_.clear();
  // Drops what no camera can show: disabled or fully transparent renderers. Active state and layer
  // are left to each pass, because the layer test depends on the camera.
  for (MeshRenderer* m : FindObjectsOfType<MeshRenderer>())
    if (m->enabled() && m->color.a > 0) renderers_.push_back(m);
  look_ = Sky::Current();
  effects_.clear();
  for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
    if (p->enabled()) effects_.push_back(p);

  // glClear ignores the viewport but obeys the scissor box. Without this test, a second camera's
  // clear would wipe the first camera's picture.
  glEnable(GL_SCISSOR_TEST);
  const auto cameras = CamerasToDraw();
  // Reset each frame, so that a camera from an earlier frame is not matched against a shadow map
  // that was not drawn this time.
  shadowed_ = nullptr;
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

// The direction in which the light travels, at unit length because the shader takes its dot
// product without normalising. The shadow pass and the lighting both call this, so shadows fall
// away from the lit sides, also with the slanting default used when there is no light.
Vector3 SunDirection(const Light* light) {
  return light ? glm::normalize(light->direction()) : glm::normalize(Vector3{-0.3f, -1, 0.45f});
}

}  // namespace

bool SceneRenderer::DrawShadows(const Camera& camera, const QualityProfile& profile) {
  if (camera.orthographic) return false;  // the radar's map from above
  const glm::mat4 sun = SunViewProjection(SunDirection(Light::main()), camera.transform().position(),
                                          camera.transform().forward(), profile.shadowRadius, profile.shadowMapSize);
  // Culling uses the sun's volume, not the camera's view: an object off screen can still throw its
  // shadow into the picture.
  const ViewFrustum seen(sun);
  shadows_->Begin(profile.shadowMapSize, sun);
  batches_.Clear();
  for (const MeshRenderer* m : renderers_) {
    const GameObject& o = m->gameObject();
    if (!m->castShadows || m->color.a < 1 || !o.activeInHierarchy() || !camera.ShowsLayer(o.layer)) continue;
    if (!seen.MayShow(m->worldBounds())) continue;
    const glm::mat4 model = m->transform().localToWorldMatrix();
    // Meshes made in code are drawn at once, while built-in ones are only collected. That is why
    // the switch to instanced drawing waits until after the loop.
    if (m->customMesh) {
      shadows_->SetModel(model);
      customMeshes_.Draw(m->customMesh, model, seen, camera.transform().position(), kFarGround);
    } else {
      batches_.Add(m->mesh, MeshDetail::Far, model, m->color);  // a shadow's outline needs no more facets
    }
  }
  shadows_->UseInstanced(true);
  batches_.Draw(meshes_, false);
  shadows_->End();
  // Metres per texel: a radius of 60 m on a 2048 map gives 120 / 2048, about 0.059 m. The vertex
  // shader lifts its lookup point 1.5 such texels off the surface.
  shadowTexel_ = 2 * profile.shadowRadius / static_cast<float>(profile.shadowMapSize);
  return true;
}

void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, const QualityProfile& profile) {
  const ViewportRect r = FitToScreen(camera.rect, static_cast<float>(width) / static_cast<float>(std::max(1, height)));
  // The edges are rounded, not the sizes, so viewports that share an edge meet exactly. On 801
  // pixels an edge at 0.5 is 400.5 and rounds to 401 for both neighbours, leaving no gap or
  // overlap.
  const int x0 = std::clamp(static_cast<int>(std::lround(r.x * width)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::lround(r.y * height)), 0, height);
  const int x1 = std::clamp(static_cast<int>(std::lround((r.x + r.width) * width)), 0, width);
  const int y1 = std::clamp(static_cast<int>(std::lround((r.y + r.height) * height)), 0, height);
  // An empty viewport has nothing to draw, and going on with y1 equal to y0 would divide by zero
  // in the aspect ratio.
  if (x1 <= x0 || y1 <= y0) return;
  glViewport(x0, y0, x1 - x0, y1 - y0);
  glScissor(x0, y0, x1 - x0, y1 - y0);

  // The nearer of the camera's far plane and the quality's view distance, but at least twice the
  // near plane. With near 0.3, far 1000 and a view distance of 400 this is 400; with near 300 it
  // is 600.
  const float farClip = std::max(camera.nearClipPlane * 2, std::min(camera.farClipPlane, profile.viewDistance));
  const float aspect = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
  const glm::mat4 viewProjection = Projection(camera, aspect, farClip) * camera.viewMatrix();
  const Vector3 eye = camera.transform().position();
  const bool sky = camera.clearFlags == Camera::ClearFlags::Skybox;
  const SkyLook& look = look_;
  // Without a sky, distant meshes fade into the camera's background colour.
  const Vector3 fogColor = sky ? Rgb(look.fog) : Rgb(camera.backgroundColor);

  // A depth clear has no effect while depth writes are off, so they must be on before either clear
  // below.
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // The colour is left alone here. A skybox camera paints its uncovered pixels later; other
    // modes keep what earlier cameras drew.
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const ViewFrustum frustum(viewProjection);
  std::vector<std::pair<float, const MeshRenderer*>> clear;  // see-through, by distance
  std::vector<std::pair<float, const MeshRenderer*>> solid;  // drawn one by one, in drawing order
  // Screen pixels per world unit: at any distance for an orthographic camera, at distance 1 for a
  // perspective one. With 720 pixels, a size of 10 gives 36 and a 60 degree view gives about 624.
  const float pixelsPerUnit = camera.orthographic
                                  ? static_cast<float>(y1 - y0) / (2 * camera.orthographicSize)
                                  : static_cast<float>(y1 - y0) / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  // Round shapes this few pixels across lose nothing a player sees with half the facets around
  // (and a quarter in all), and a third below the next.
  constexpr float kFarBelowPixels = 48, kTinyBelowPixels = 16;
  // A wheel of 0.3 x 0.7 x 0.7 m measures 0.7 across. At 624 pixels per unit it covers about 22
  // pixels from 20 m, so Far, and about 15 from 30 m, so Tiny. The small floor on the distance
  // avoids dividing by zero when the eye is at the centre.
  auto detail = [&](const Bounds& b) {
    if (camera.orthographic) return MeshDetail::Near;
    // The middle of the three sides is the width across the round (a trunk's thickness, a
    // wheel's height, a ball's width), whichever way the shape lies.
    const float across = std::max(std::min(b.size.x, b.size.y), std::min(std::max(b.size.x, b.size.y), b.size.z));
    const float pixels = across * pixelsPerUnit / std::max(Distance(b.center, eye), 1e-3f);
    return pixels < kTinyBelowPixels ? MeshDetail::Tiny : pixels < kFarBelowPixels ? MeshDetail::Far : MeshDetail::Near;
  };
  // The batches may still hold the shadow pass's objects or the previous camera's.
  batches_.Clear();
  int batched = 0;
  for (const MeshRenderer* m : renderers_) {
    const GameObject& o = m->gameObject();
    if (!o.activeInHierarchy() || !camera.ShowsLayer(o.layer)) continue;
    const Bounds b = m->worldBounds();
    if (!frustum.MayShow(b)) continue;
    // See-through meshes must be sorted, so they are never batched. An opaque built-in mesh
    // without a picture joins a batch; a mesh made in code or one with a texture is drawn by
    // itself.
    if (m->color.a < 1) {
      clear.emplace_back(Distance(b.center, eye), m);
    } else if (!m->customMesh && m->mainTexture.empty()) {
      batches_.Add(m->mesh, detail(b), m->transform().localToWorldMatrix(), m->color);
      ++batched;
    } else {
      solid.emplace_back(DrawingOrder(b, eye), m);
    }
  }
  // Blending depends on order: a nearer pane has to be mixed over what is already behind it, hence
  // farthest first.
  std::sort(clear.begin(), clear.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::sort(solid.begin(), solid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const Light* light = Light::main();
  const Vector3 lightDirection = SunDirection(light);
  const Vector3 lightColor = light ? Rgb(light->color) * light->intensity : Vector3{1, 0.97f, 0.9f};
  const Vector3 ambient = light ? Rgb(light->ambient) : Vector3{0.38f, 0.4f, 0.45f};
  const FogRange fog = FogFor(profile, farClip, sky ? look.fogDistance : 0);

  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at depth 1, exactly the value the depth clear leaves. A strict GL_LESS would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);        // thin meshes (the plane) are seen from both sides
  constexpr int kShadowUnit = 1;  // unit 0 is the material's picture
  shadows_->Bind(kShadowUnit);
  // The map covers the ground around one camera only, so the others use the unshadowed programs.
  const bool shadowed = &camera == shadowed_;
  ShaderProgram& flat = *mesh_[shadowed ? 1 : 0];
  ShaderProgram& instanced = *instanced_[shadowed ? 1 : 0];
  ShaderProgram& pictured = textured_->program(shadowed);
  // See-through meshes (zones, gates) take no shadows: on them a shadow hardly shows, and one the
  // car drives through covers the whole view.
  ShaderProgram& clearFlat = *mesh_[0];
  ShaderProgram& clearPictured = textured_->program(false);
  // Uniforms belong to a program, so each one needs its own copy of the camera and light values.
  // `flat` comes last on purpose: it is then the program in use when the first solid meshes are
  // drawn.
  for (const ShaderProgram* program : {&clearPictured, &clearFlat, &instanced, &pictured, &flat}) {
    program->Use();
    SetMatrix(program->Uniform("uViewProjection"), viewProjection);
    SetVector(program->Uniform("uLightDirection"), lightDirection);
    SetVector(program->Uniform("uLightColor"), lightColor);
    SetVector(program->Uniform("uAmbient"), ambient);
    SetVector(program->Uniform("uEye"), eye);
    SetVector(program->Uniform("uFogColor"), fogColor);
    glUniform2f(program->Uniform("uFog"), fog.start, fog.end);
    // Programs built without shadows do not declare these three uniforms.
    if (!shadowed || program == &clearFlat || program == &clearPictured) continue;
    glUniform1i(program->Uniform("uShadowMap"), kShadowUnit);
    SetMatrix(program->Uniform("uShadowMatrix"), shadows_->lookup());
    glUniform1f(program->Uniform("uShadowTexel"), shadowTexel_);
  }
  // Expects `plain` to be in use on entry and leaves it in use. Only a textured mesh switches
  // programs, and it switches back at the end, so a run of plain meshes costs no program changes.
  auto draw = [&](const MeshRenderer& m, const ShaderProgram& plain, const ShaderProgram& withTexture) {
    const bool textured = !m.mainTexture.empty();
    const ShaderProgram& program = textured ? withTexture : plain;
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
      customMeshes_.Draw(m.customMesh, matrix, frustum, eye, kFarGround);
    else
      meshes_.Draw(m.mesh, detail(m.worldBounds()));
    if (textured) plain.Use();
    ++meshesDrawn_;
  };
  // The previous camera finished with blending on.
  glDisable(GL_BLEND);
  // Near things first: what they hide is then not shaded. The batches (the scenery standing on
  // the ground) come before the large meshes (ground, roads), which contain the eye or reach it.
  auto ground = std::find_if(solid.begin(), solid.end(), [](const auto& s) { return s.first >= kLargeFirst; });
  for (auto it = solid.begin(); it != ground; ++it) draw(*it->second, flat, pictured);
  instanced.Use();
  // The final colour is the uniform times the vertex colour times the copy's tint. The first two
  // are set to white so that the tint alone decides.
  glUniform4f(instanced.Uniform("uColor"), 1, 1, 1, 1);
  glVertexAttrib4f(2, 1, 1, 1, 1);
  batches_.Draw(meshes_, true);
  // Batched objects bypass `draw`, which counts the others one by one.
  meshesDrawn_ += batched;
  // The instanced program is still in use, and `draw` does not select the plain one itself.
  flat.Use();
  for (auto it = ground; it != solid.end(); ++it) draw(*it->second, flat, pictured);

  // The sky where nothing solid was drawn, at the far end of the depth range.
  if (sky) {
    // The sky is tested against depth but does not write it, so the depth of the solid meshes
    // stays as it was for the see-through ones.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_->Use();
    SetMatrix(sky_->Uniform("uInverseViewProjection"), glm::inverse(viewProjection));
    SetVector(sky_->Uniform("uZenith"), Rgb(look.zenith));
    SetVector(sky_->Uniform("uHorizon"), Rgb(look.horizon));
    SetVector(sky_->Uniform("uGround"), Rgb(look.groundHaze));
    meshes_.DrawFullScreenTriangle();
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are hidden by solid ones but do not hide each other, so overlapping panes
  // all contribute.
  glDepthMask(GL_FALSE);
  clearFlat.Use();
  for (const auto& [distance, m] : clear) draw(*m, clearFlat, clearPictured);

  // Gathered anew for each camera, as layers differ. The particles then use the blending and the
  // read-only depth set above.
  points_.clear();
  for (const ParticleSystem* p : effects_)
    if (camera.ShowsLayer(p->gameObject().layer)) AppendParticlePoints(*p, points_);
  DrawParticles(viewProjection, pixelsPerUnit, !camera.orthographic);
  // Restores depth writes for whatever clears or draws next.
  glDepthMask(GL_TRUE);
}

// Leaves blending and depth writes to the caller. In perspective the shader divides the size by
// depth: a 0.5 m particle 10 m away at 624 pixels per unit is about 31 pixels wide, within limits
// of 1 and 128.
void SceneRenderer::DrawParticles(const glm::mat4& viewProjection, float pixelsPerUnit, bool perspective) {
  if (points_.empty()) return;
  particles_->Use();
  SetMatrix(particles_->Uniform("uViewProjection"), viewProjection);
  glUniform1f(particles_->Uniform("uPixelsPerUnit"), pixelsPerUnit);
  glUniform1f(particles_->Uniform("uPerspective"), perspective ? 1.0f : 0.0f);
#ifdef GL_PROGRAM_POINT_SIZE
  // Desktop GL ignores the shader's gl_PointSize unless this is enabled; OpenGL ES has no such
  // switch and always honours it.
  glEnable(GL_PROGRAM_POINT_SIZE);
#endif
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  // Replaces the buffer's whole storage each time, so it grows and shrinks with the number of
  // points.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points_.size() * sizeof(ParticlePoint)), points_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points_.size()));
}

}  // namespace engine::desktop
