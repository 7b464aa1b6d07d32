#include "engine/backends/desktop/textured_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/media/mesh_renderer.hpp"

namespace engine::desktop {
namespace {

constexpr int kSize = 64;  // every picture is 64 × 64 and tiles without a seam
constexpr float kTau = 6.2831853f;

inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vLocalNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vLocal = aPosition;
  vLocalNormal = aNormal;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
in vec3 vLocalNormal;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
  vec3 a = abs(vLocalNormal);
  vec2 across = a.y >= a.x && a.y >= a.z ? vLocal.xz : (a.x >= a.z ? vLocal.zy : vLocal.xy);
  vec4 texel = texture(uTexture, (across + 0.5) * uTextureScale + fract(uTextureOffset));
  vec4 base = uColor * texel;
  vec3 n = dot(vNormal, vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  float skyward = 0.6 + 0.4 * n.y;
  vec3 lit = base.rgb * (uAmbient * skyward + uLightColor * diffuse);
  float distance = length(vWorld - uEye);
  float fog = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// Brightness and cover (alpha) of one texel, u and v in 0..1; whole frequencies keep the seams.
struct Texel {
  float light = 1, cover = 1;
};

Texel Water(float u, float v) {
  const float ripple = std::sin(kTau * (3 * u + 0.5f * std::sin(kTau * 2 * v))) * std::sin(kTau * 2 * v + 1);
  return {0.78f + 0.22f * ripple, 1};
}

Texel Conveyor(float u, float v) {
  const bool slat = std::fmod(v * 8, 1.0f) < 0.18f;  // eight slats along the belt
  const bool rim = u < 0.06f || u > 0.94f;
  return {slat ? 0.35f : rim ? 0.55f : 0.9f, 1};
}

Texel Clouds(float u, float v) {
  const float puff = std::sin(kTau * u) * std::sin(kTau * v) + 0.6f * std::sin(kTau * (2 * u + v) + 1.3f) +
                     0.35f * std::sin(kTau * (3 * v - 2 * u) + 0.4f);
  const float cover = std::clamp((puff - 0.1f) * 1.4f, 0.0f, 1.0f);
  return {1, cover};
}

Texel Stripes(float u, float v) { return {std::fmod(u + v, 0.5f) < 0.25f ? 1.0f : 0.25f, 1}; }

}  // namespace

std::unique_ptr<TexturedPass> TexturedPass::Create(std::string& error) {
  auto program = ShaderProgram::Build("textured mesh", kVertex, kFragment, error);
  if (!program) return nullptr;
  std::unique_ptr<TexturedPass> pass(new TexturedPass());
  pass->program_ = std::move(program);
  return pass;
}

TexturedPass::~TexturedPass() {
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
}

GLuint TexturedPass::TextureFor(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Texel (*paint)(float, float) = name == "water"      ? Water
                                 : name == "conveyor" ? Conveyor
                                 : name == "clouds"   ? Clouds
                                 : name == "stripes"  ? Stripes
                                                      : nullptr;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
  for (int y = 0; paint && y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Texel t = paint((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(t.light, 0.0f, 1.0f) * 255));
      p[3] = static_cast<std::uint8_t>(std::lround(t.cover * 255));
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  textures_[name] = texture;
  return texture;
}

void TexturedPass::Prepare(const MeshRenderer& renderer) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureFor(renderer.mainTexture));
  glUniform1i(program_->Uniform("uTexture"), 0);
  glUniform2f(program_->Uniform("uTextureOffset"), renderer.mainTextureOffset.x, renderer.mainTextureOffset.y);
  glUniform2f(program_->Uniform("uTextureScale"), renderer.mainTextureScale.x, renderer.mainTextureScale.y);
}

}  // namespace engine::desktop
