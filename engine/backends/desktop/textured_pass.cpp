/*
 * Paints small pictures on the CPU from formulas of u and v, and draws meshes with them laid on by
 * the shader pair below. Create builds that pair twice, without and with shadows. For each
 * renderer, Prepare fetches its picture through TextureFor, which paints and uploads it on first
 * request and keeps it by name until the pass is destroyed. The painters and the fragment shader
 * share one convention: brightness is stored halved and doubled again when drawn.
 */
#include "engine/backends/desktop/textured_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/backends/desktop/scene_shaders.hpp"
#include "engine/media/mesh_renderer.hpp"

namespace engine::desktop {
namespace {

constexpr int kSize = 128;  // every picture is 128 × 128 and tiles without a seam
constexpr float kTau = 6.2831853f;

// Position and normal also go on untransformed, so the picture sticks to the object as it moves
// and turns; only the lighting uses world space.
inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vColor = aColor;
  vLocal = aPosition;
  vLocalNormal = aNormal;
  PassLight(world.xyz, uNormalMatrix * aNormal);
  gl_Position = uViewProjection * world;
}
)";

// The largest part of the normal picks the plane: (0, 1, 0) takes x and z, and ties go to y, then
// x. Adding 0.5 maps a unit object's -0.5..0.5 to 0..1. Only the offset's fraction is used: with a
// repeating texture 7.25 looks like 0.25, and a steadily growing scroll costs no precision in the
// sum. Alpha is not doubled, as it is stored whole.
inline constexpr const char* kFragment = R"(
in vec3 vLocal;
in vec3 vLocalNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
out vec4 fragColor;
void main() {
  vec3 a = abs(vLocalNormal);
  vec2 across = a.y >= a.x && a.y >= a.z ? vLocal.xz : (a.x >= a.z ? vLocal.zy : vLocal.xy);
  vec4 texel = texture(uTexture, (across + 0.5) * uTextureScale + fract(uTextureOffset));
  texel.rgb *= 2.0;
  fragColor = LitAndFogged(uColor * vColor * texel);
}
)";

// Brightness and cover (alpha) of one texel, u and v in 0..1; whole frequencies keep the seams.
struct Texel {
  // light is useful from 0 to 2, since TextureFor halves and then clamps it. cover is not clamped
  // there, so a painter must keep it in 0..1.
  float light = 1, cover = 1;
};

// The inner sine bends the ripples sideways along v. The product stays in -1..1, which gives a
// brightness of 0.56 to 1.
Texel Water(float u, float v) {
  const float ripple = std::sin(kTau * (3 * u + 0.5f * std::sin(kTau * 2 * v))) * std::sin(kTau * 2 * v + 1);
  return {0.78f + 0.22f * ripple, 1};
}

Texel Conveyor(float u, float v) {
  // Each slat period is 128 / 8 = 16 texels, of which the first 3 are dark. Slats win over the rim
  // where they meet.
  const bool slat = std::fmod(v * 8, 1.0f) < 0.18f;  // eight slats along the belt
  const bool rim = u < 0.06f || u > 0.94f;
  return {slat ? 0.35f : rim ? 0.55f : 0.9f, 1};
}

Texel Clouds(float u, float v) {
  const float puff = std::sin(kTau * u) * std::sin(kTau * v) + 0.6f * std::sin(kTau * (2 * u + v) + 1.3f) +
                     0.35f * std::sin(kTau * (3 * v - 2 * u) + 0.4f);
  // Sums up to 0.1 are clear sky; from about 0.81 (0.1 + 1 / 1.4) the cloud is opaque.
  const float cover = std::clamp((puff - 0.1f) * 1.4f, 0.0f, 1.0f);
  return {1, cover};
}

Texel Plain(float, float) { return {}; }

// Diagonal bands: u + v = 0.2 is bright, 0.3 dark. The period of 0.5 fits twice into the picture,
// so the bands meet at its edges.
Texel Stripes(float u, float v) { return {std::fmod(u + v, 0.5f) < 0.25f ? 1.0f : 0.25f, 1}; }

// Smooth noise that tiles: a lattice of `cells` × `cells` random values, wrapped at the edges.
float Lattice(int x, int y, int cells, unsigned seed) {
  // Unsigned, so the hash wraps instead of overflowing (same bits as before).
  const auto cx = static_cast<unsigned>((x % cells + cells) % cells);
  // The second modulo brings negatives into range: with 4 cells, -1 becomes 3 and 4 becomes 0.
  // Smooth asks for the point after the last cell, and this wrap makes it the first one again.
  const auto cy = static_cast<unsigned>((y % cells + cells) % cells);
  unsigned n = (cx * 73856093u ^ cy * 19349663u) ^ seed;
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xFFFFu) / 65535.0f;
}

// Blends the four lattice values around the point. With 4 cells, u = 0.3 gives x = 1.2, so cell 1
// and fx = 0.2, eased to 0.104. The easing is flat at the lattice points, which hides the creases
// plain linear blending would show. The result stays in 0..1.
float Smooth(float u, float v, int cells, unsigned seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(x0, y0, cells, seed), b = Lattice(x0 + 1, y0, cells, seed);
  const float c = Lattice(x0, y0 + 1, cells, seed), d = Lattice(x0 + 1, y0 + 1, cells, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// A few octaves: coarse patches with fine grain in them.
float Grain(float u, float v, unsigned seed) {
  // The weights add up to 1, so the result stays in 0..1, and painters subtract 0.5 to vary around
  // their base brightness. The finest layer's cells are 2 texels wide; more cells would soon be
  // lost at this picture size.
  return 0.5f * Smooth(u, v, 4, seed) + 0.3f * Smooth(u, v, 16, seed + 1) + 0.2f * Smooth(u, v, 64, seed + 2);
}

Texel Asphalt(float u, float v) { return {0.78f + 0.3f * (Grain(u, v, 11) - 0.5f), 1}; }

// Asphalt with lane markings, for a strip laid along v: solid edge lines and a dashed centre line.
Texel Road(float u, float v) {
  const bool edge = (u > 0.04f && u < 0.07f) || (u > 0.93f && u < 0.96f);
  // Four dashes per picture, each 16 texels long with a gap as long, and 4 texels wide like the
  // edge lines.
  const bool centre = std::fabs(u - 0.5f) < 0.015f && std::fmod(v * 4, 1.0f) < 0.5f;
  if (edge || centre) return {2.6f, 1};  // bright paint on the road's dark tint
  return Asphalt(u, v);
}

Texel Grass(float u, float v) {
  const float patches = Smooth(u, v, 4, 21);
  const float blades = Smooth(u, v, 64, 22);
  return {0.8f + 0.25f * (patches - 0.5f) + 0.18f * (blades - 0.5f), 1};
}

Texel Dirt(float u, float v) {
  const float clods = Grain(u, v, 31);
  // Only the noise's peaks pass 0.82, which leaves scattered bright spots. The brightest sum,
  // 1.075, still fits the halved storage.
  const float stones = Smooth(u, v, 32, 33) > 0.82f ? 0.15f : 0.0f;
  return {0.75f + 0.35f * (clods - 0.5f) + stones, 1};
}

// Concrete slabs: a faint mottle with the joints between four slabs.
Texel Concrete(float u, float v) {
  // At 128 texels each joint is a single texel wide, at 0 and 64; a smaller threshold than about
  // 0.008 would miss every texel centre.
  const bool joint = std::fmod(u * 2, 1.0f) < 0.02f || std::fmod(v * 2, 1.0f) < 0.02f;
  return {joint ? 0.6f : 0.86f + 0.16f * (Grain(u, v, 41) - 0.5f), 1};
}

Texel Metal(float u, float v) {
  const float brushed = Smooth(u * 0.25f, v, 64, 51);
  const bool seam = std::fmod(v * 2, 1.0f) < 0.03f;
  return {seam ? 0.55f : 0.85f + 0.15f * (brushed - 0.5f), 1};
}

}  // namespace

// Index 0 is built without shadows and index 1 with them, as program() expects. If either fails,
// the whole pass is given up, with Build's message in `error`.
std::unique_ptr<TexturedPass> TexturedPass::Create(std::string& error) {
  std::unique_ptr<TexturedPass> pass(new TexturedPass());
  for (bool shadowed : {false, true}) {
    auto& program = pass->programs_[shadowed ? 1 : 0];
    program = ShaderProgram::Build(shadowed ? "shadowed textured mesh" : "textured mesh",
                                   shaders::LitVertex(kVertex, shadowed).c_str(),
                                   shaders::LitFragment(kFragment, shadowed).c_str(), error);
    if (!program) return nullptr;
  }
  return pass;
}

// Needs the GL context still current.
TexturedPass::~TexturedPass() {
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
}

// On a hit nothing is bound; on a miss the new texture is left bound to the active unit, so
// callers bind the result themselves. Each unknown name gets a plain picture of its own.
GLuint TexturedPass::TextureFor(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  Texel (*paint)(float, float) = name == "water"      ? Water
                                 : name == "conveyor" ? Conveyor
                                 : name == "clouds"   ? Clouds
                                 : name == "stripes"  ? Stripes
                                 : name == "asphalt"  ? Asphalt
                                 : name == "road"     ? Road
                                 : name == "grass"    ? Grass
                                 : name == "dirt"     ? Dirt
                                 : name == "concrete" ? Concrete
                                 : name == "metal"    ? Metal
                                                      : Plain;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Sampled at texel centres, from 0.5 / 128 to 127.5 / 128, so u and v never reach 0 or 1 and
      // the first and last texels don't repeat each other.
      const Texel t = paint((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
      // Brightness above 1 (road paint) is kept in the colour's range by halving every texel; the
      // shader doubles it back.
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(t.light * 0.5f, 0.0f, 1.0f) * 255));
      p[3] = static_cast<std::uint8_t>(std::lround(t.cover * 255));
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Has to follow the upload of the base level; without the smaller levels the mipmap filter set
  // next would leave the texture incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Scales above 1 and shifted offsets lead outside 0..1, and repeating carries the picture on
  // there.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  textures_[name] = texture;
  return texture;
}

// glUniform calls act on the program in use while the locations come from `program`, so the two
// must be the same.
void TexturedPass::Prepare(const ShaderProgram& program, const MeshRenderer& renderer) {
  // Chosen before TextureFor, which may bind a new texture while uploading; otherwise that could
  // replace one on another unit, such as the shadow map.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureFor(renderer.mainTexture));
  glUniform1i(program.Uniform("uTexture"), 0);
  glUniform2f(program.Uniform("uTextureOffset"), renderer.mainTextureOffset.x, renderer.mainTextureOffset.y);
  glUniform2f(program.Uniform("uTextureScale"), renderer.mainTextureScale.x, renderer.mainTextureScale.y);
}

}  // namespace engine::desktop
