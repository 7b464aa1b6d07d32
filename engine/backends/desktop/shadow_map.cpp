/*
 * Renders shadow casters into a depth texture from the sun's view and offers it to later passes
 * for comparison. A frame runs Begin, then SetModel and draws, with UseInstanced switching
 * programs in between, then End; after that Bind and lookup() serve the lit passes. Begin and End
 * share before_, the framebuffer to return to, so the pairs must not be nested.
 */
#include "engine/backends/desktop/shadow_map.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace engine::desktop {
namespace {

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// The same for instanced draws: each copy's model matrix is an attribute (GpuMeshes::DrawInstances).
inline constexpr const char* kInstancedDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// Empty because there is no colour to write; the depth is stored without the shader's help.
inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

}  // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create(std::string& error) {
  std::unique_ptr<ShadowMap> map(new ShadowMap());
  map->depth_ = ShaderProgram::Build("shadow depth", kDepthVertex, kDepthFragment, error);
  if (map->depth_)
    map->instancedDepth_ = ShaderProgram::Build("instanced shadow depth", kInstancedDepthVertex, kDepthFragment, error);
  // One test covers both programs: the instanced one is not built when the first fails, and
  // `error` keeps the message of the one that did.
  if (!map->instancedDepth_) return nullptr;
  glGenFramebuffers(1, &map->framebuffer_);
  glGenTextures(1, &map->texture_);
  // Gives the texture storage, so that Bind has something valid to offer before any shadow pass
  // has run.
  map->Allocate(1);
  // Depth 1 everywhere: nothing stands between the sun and any surface.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &map->before_);
  glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(map->before_));
  return map;
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void ShadowMap::Allocate(int size) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Compared in the sampler and filtered: each lookup is already a 2 × 2 blend of lit and shaded.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup gives 1 (lit) where the surface's depth is at most the stored one, otherwise 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  GLint before = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &before);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, OpenGL 3.3 would call the framebuffer incomplete if a draw or read
  // buffer still named one.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
  size_ = size;
}

void ShadowMap::Begin(int size, const glm::mat4& sunViewProjection) {
  if (size != size_) Allocate(size);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &before_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size, size);
  // Clearing obeys the scissor box and the depth mask, so both are set first; otherwise old depths
  // could survive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  // Pushed away from the sun by the slope too, so that lit faces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  // The single-draw program comes last and so stays in use, as SetModel expects.
  for (const auto* program : {instancedDepth_.get(), depth_.get()}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(sunViewProjection));
  }
  // Maps clip space from -1..1 to 0..1 by halving and adding 0.5: -1 becomes 0, 0 becomes 0.5, 1
  // stays 1. The columns are written one after another, so the offsets come last.
  const glm::mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
  lookup_ = toTexture * sunViewProjection;
}

void ShadowMap::SetModel(const glm::mat4& model) const {
  // Writes to the program in use, so after instanced draws UseInstanced(false) has to come first.
  glUniformMatrix4fv(depth_->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
}

void ShadowMap::UseInstanced(bool instanced) const { (instanced ? instancedDepth_ : depth_)->Use(); }

void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Scissoring is on after this, whatever it was before Begin.
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before_));
}

void ShadowMap::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Back to unit 0, so that later texture binds do not replace the map on its own unit.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::desktop
