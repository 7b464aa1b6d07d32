#pragma once
// GLSL bodies of the UI pass: one rectangle per draw, in window pixels, optionally turned about a
// point, plain, textured (text) or cut to a radial fill; optionally an ellipse.
namespace engine::desktop::shaders {

inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec2 uViewport;
uniform vec4 uRect;
uniform vec2 uPivot;
uniform float uAngle;
uniform vec4 uUv;
out vec2 vLocal;
out vec2 vUv;
void main() {
  vec2 p = uRect.xy + aCorner * uRect.zw - uPivot;
  float c = cos(uAngle);
  float s = sin(uAngle);
  p = vec2(c * p.x - s * p.y, s * p.x + c * p.y) + uPivot;
  vLocal = aCorner;
  vUv = mix(uUv.xy, uUv.zw, aCorner);
  gl_Position = vec4(p / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform int uShape;
uniform vec3 uRadial;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uShape == 1) {
    vec2 d = vLocal * 2.0 - 1.0;
    if (dot(d, d) > 1.0) discard;
  }
  if (uMode == 1) c.a *= texture(uTexture, vUv).a;
  if (uMode == 2) {
    vec2 d = vLocal - 0.5;
    float angle = atan(d.y, d.x);
    float start = uRadial.y < 0.5 ? -1.5707963 : (uRadial.y < 1.5 ? 0.0 : (uRadial.y < 2.5 ? 1.5707963 : 3.1415927));
    float turn = uRadial.z > 0.5 ? start - angle : angle - start;
    if (fract(turn / 6.2831853) > uRadial.x) discard;
  }
  fragColor = c;
}
)";

}  // namespace engine::desktop::shaders
