#pragma once
// GLSL bodies of the 3D passes (see ShaderPrelude for the version line).
#include <string>

namespace engine::desktop::shaders {

// Lit, fogged meshes in the renderer's colour times the vertex colour (built with LitVertex). With
// MD_INSTANCED, each copy of an instanced draw brings its own matrices and colour
// (GpuMeshes::DrawInstances).
inline constexpr const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
#ifdef MD_INSTANCED
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aTint;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
#ifdef MD_INSTANCED
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 normal = aNormalMatrix * aNormal;
  vColor = aColor * aTint;
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = uNormalMatrix * aNormal;
  vColor = aColor;
#endif
  PassLight(world.xyz, normal);
  gl_Position = uViewProjection * world;
}
)";

// The vertex side of the light, the sun's shadows and the fog, for a lit pass's vertex body placed
// after it, which calls PassLight with the vertex's world position and normal. The light on a
// surface (from the sky and the sun) is worked out at the corners and carried across to the
// pixels, as are the shadow map's coordinates (the sun's view is orthographic, so they are affine
// in the world's): a software renderer would otherwise spend a normalisation and a matrix product
// on every pixel. The distance for the fog is measured at each pixel: across a large triangle seen
// from above, the corners' distances would fog its middle too much.
inline constexpr const char* kLightVertex = R"(
uniform vec3 uLightDirection;
uniform vec3 uEye;
out vec2 vLight;  // how much of the sky's light and of the sun's falls on the surface
out vec3 vFromEye;
#ifdef MD_SHADOWED
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
out vec3 vShadow;
#endif
void PassLight(vec3 world, vec3 normal) {
  vec3 n = dot(normal, normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
  vLight = vec2(0.6 + 0.4 * n.y, max(dot(n, -uLightDirection), 0.0));
  vFromEye = world - uEye;
#ifdef MD_SHADOWED
  // Lifted off the surface along its normal, so that a face does not shadow itself.
  vShadow = (uShadowMatrix * vec4(world + n * (1.5 * uShadowTexel), 1.0)).xyz;
#endif
}
)";

// A lit pass's whole vertex body: the light's vertex side, with or without the sun's shadows, then
// `body`.
inline std::string LitVertex(const char* body, bool shadowed, bool instanced = false) {
  return std::string(shadowed ? "#define MD_SHADOWED\n" : "") + (instanced ? "#define MD_INSTANCED\n" : "") +
         kLightVertex + body;
}

// The sun's light, its shadows and the distance fog, shared by the lit passes: a fragment body
// placed after this one calls LitAndFogged with its surface colour (see LitFragment), lit and
// fogged by what the vertex side passes (kLightVertex). Shadows come from the sun's depth map
// (shadow_map.hpp), one lookup that the sampler compares and filters over 2 × 2 texels (a soft edge
// a texel wide; four lookups cost a software renderer a quarter of the frame), fading out towards
// the rim of the ground the map covers. Programs built without MD_SHADOWED do no lookups at all (a
// software renderer pays for both sides of a branch).
inline constexpr const char* kLitAndFogged = R"(
in vec2 vLight;
in vec3 vFromEye;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;
#ifdef MD_SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;
float Sunlit() {
  vec3 p = vShadow;
  vec2 rim = abs(p.xy - 0.5) * 2.0;
  float outside = smoothstep(0.85, 1.0, max(rim.x, rim.y));
  if (outside >= 1.0 || p.z >= 1.0) return 1.0;
  return mix(texture(uShadowMap, p), 1.0, outside);
}
#else
float Sunlit() { return 1.0; }
#endif
vec4 LitAndFogged(vec4 base) {
  vec3 lit = base.rgb * (uAmbient * vLight.x + uLightColor * (vLight.y * Sunlit()));
  float fog = clamp((length(vFromEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  return vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// A lit pass's whole fragment body: the shared light and fog, with or without the sun's shadows,
// then `body`.
inline std::string LitFragment(const char* body, bool shadowed) {
  return std::string(shadowed ? "#define MD_SHADOWED\n" : "") + kLitAndFogged + body;
}

inline constexpr const char* kMeshFragment = R"(
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = LitAndFogged(uColor * vColor); }
)";

// The sky behind everything (drawn after the solid meshes, where they left the depth at its
// farthest): zenith to horizon above, a haze below the horizon.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);  // at the far end of the depth range, behind everything drawn
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  float up = normalize(vRay).y;
  // One power for either half: a software renderer works out both sides of a choice.
  bool above = up >= 0.0;
  float along = pow(abs(up), above ? 0.6 : 0.4);
  fragColor = vec4(mix(uHorizon, above ? uZenith : uGround, along), 1.0);
}
)";

// Particles as round points that fade towards their rim.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;
uniform float uPerspective;
out vec4 vColor;
void main() {
  vec4 clip = uViewProjection * vec4(aPosition, 1.0);
  gl_Position = clip;
  float depth = uPerspective > 0.5 ? max(clip.w, 0.01) : 1.0;
  gl_PointSize = clamp(aSize * uPixelsPerUnit / depth, 1.0, 128.0);
  vColor = aColor;
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 d = gl_PointCoord * 2.0 - 1.0;
  float r = dot(d, d);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r));
}
)";

}  // namespace engine::desktop::shaders
